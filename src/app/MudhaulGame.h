#pragma once

#include "platform/app/Game.h"

namespace mh {

/// Mudhaul wired into the platform: its scene catalogue, the reward clock's sources, the house
/// advert's face.
class MudhaulGame final : public Game {
public:
    void registerScenes(SceneRegistry& registry) const override;
    std::string startupScene() const override;
    void configure(const RuntimeConfig& config) const override;
    void decorateHouseAdvert(GameObject& overlay) const override;
    void skipStartup() const override;
    void prepareProfile(const std::string& scene, int level) const override;
    void pressOn(Engine& engine) const override;
    /// Each career level in turn, each followed by a race on a track of its own and a while of
    /// free roam.
    DemoPlaylist demoPlaylist() const override;
};

} // namespace mh
