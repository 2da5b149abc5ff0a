/*
 * Runs one tween over a table of scene fields, in table order, with shared options.
 */
#include "platform/ui/FieldTweens.h"

#include "platform/ui/SceneField.h"

namespace mh {

void tweenFields(const Component& owner, void (*tween)(GameObject&, const TweenOptions&),
                 const TweenOptions& options, std::initializer_list<FieldTween> rows) {
    for (const FieldTween& row : rows)
        if (GameObject* go = sceneField(row.object, owner, row.field)) {
            // Copied for each row, so one row's delay never reaches the next or the caller's
            // options.
            TweenOptions o = options;
            o.delay = row.delay;
            tween(*go, o);
        }
}

} // namespace mh
