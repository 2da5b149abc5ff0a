#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mh {

class Scene;

/// Scene names and the builders that fill them.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void add(std::string name, Builder builder);
    bool contains(const std::string& name) const;
    const Builder* find(const std::string& name) const;
    /// Streaming progress of the named scene from 0 to 1; 1 when it can be loaded. Scenes are
    /// built in code, so a known scene is ready at once and an unknown one never is.
    float progress(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Builder> builders_;
};

} // namespace mh
