/*
 * Maps scene names to the builders that fill them, for lookup by name.
 */
#include "platform/core/SceneRegistry.h"

namespace mh {

void SceneRegistry::add(std::string name, Builder builder) {
    // A second builder under the same name replaces the first.
    builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::contains(const std::string& name) const {
    return builders_.contains(name);
}

const SceneRegistry::Builder* SceneRegistry::find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

// There are no steps in between: a registered scene counts as fully loaded.
float SceneRegistry::progress(const std::string& name) const {
    return contains(name) ? 1.0f : 0.0f;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, builder] : builders_)
        out.push_back(name);
    return out;
}

} // namespace mh
