/*
 * Reaches the transform through the owner, which must be set.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace mh {

Transform& Component::transform() const {
    return owner_->transform();
}

} // namespace mh
