#pragma once

#include "platform/core/Engine.h"

#include <cstdint>
#include <vector>

namespace mh {

/// The components of one type on shown objects, in the engine's walk order (loaded scene, then
/// surviving objects, depth first). Gathered again only when the engine's tree has changed since
/// the last call, so a lookup made every frame costs a compare instead of a walk of the scene.
template <class T> class ShownComponents {
public:
    /// `room` for that many without growing: made with the program, a list first gathered
    /// mid-drive (a truck shown late picking its route) then allocates nothing.
    explicit ShownComponents(std::size_t room = 0) { list_.reserve(room); }

    const std::vector<T*>& of(const Engine& engine) {
        if (version_ != engine.structureVersion()) {
            list_.clear();
            engine.forEachObject(
                [list = &list_](GameObject& go) {
                    for (auto& c : go.components())
                        if (auto* t = dynamic_cast<T*>(c.get())) list->push_back(t);
                },
                false);
            version_ = engine.structureVersion();
        }
        return list_;
    }
    /// The first of them, or nullptr.
    T* first(const Engine& engine) {
        const std::vector<T*>& all = of(engine);
        return all.empty() ? nullptr : all.front();
    }

private:
    std::vector<T*> list_;
    std::uint64_t version_ = 0; // no engine's version
};

} // namespace mh
