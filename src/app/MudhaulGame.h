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
    std::pair<std::string, int> demoLevel() const override { return {"CarrerMode", 1}; }
};

} // namespace mh
