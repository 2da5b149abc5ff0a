#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Tween.h"

#include <initializer_list>

namespace mh {

class Component;

/// One row of a screen's entrance animation: a field the scene sets on `owner`, its name (for
/// the error line when the scene left it empty) and when the tween starts.
struct FieldTween {
    const Ref<GameObject>& object;
    const char* field;
    float delay;
};

/// Starts `tween` with `options` (its delay taken from each row) on every field of the table,
/// in order; an empty field is reported once and skipped.
void tweenFields(const Component& owner, void (*tween)(GameObject&, const TweenOptions&),
                 const TweenOptions& options, std::initializer_list<FieldTween> rows);

} // namespace mh
