#pragma once

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace mh {

/// The target of a reference a scene sets up, or nullptr after one error line naming the
/// component and the field, so that a scene-setup fault is reported and the step is skipped.
template <class T>
T* sceneField(const Ref<T>& ref, const Component& owner, std::string_view field) {
    if (T* target = ref.get()) return target;
    Log::error(std::string(owner.className()) + ": the scene sets no " + std::string(field) + ".");
    return nullptr;
}

} // namespace mh
