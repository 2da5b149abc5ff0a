#pragma once

#include "platform/app/DemoPlaylist.h"

#include <string>

namespace mh {

class Engine;
class GameObject;
class SceneRegistry;
struct RuntimeConfig;

/// What the run modes need from the game they run. The platform knows no scene or behaviour of
/// its own; the program's composition root hands it one of these.
class Game {
public:
    virtual ~Game() = default;

    /// Registers every scene of the game under its name.
    virtual void registerScenes(SceneRegistry& registry) const = 0;
    /// The first scene of every run.
    virtual std::string startupScene() const = 0;
    /// Sets the game's own services up for a new runtime (the store is already current).
    virtual void configure(const RuntimeConfig& config) const = 0;
    /// Fills the house advert's full-screen overlay of a windowed run.
    virtual void decorateHouseAdvert(GameObject& overlay) const = 0;
    /// Called just before a scene named on the command line replaces the start-up scene, so the
    /// start-up does not open its own next scene over it.
    virtual void skipStartup() const = 0;
    /// Readies the store so that `scene` opens at `level` with nothing waiting for the player
    /// (profile and demo runs, which drive by themselves).
    virtual void prepareProfile(const std::string& scene, int level) const {
        (void)scene;
        (void)level;
    }
    /// Presses on from what the scene shows, as a player would once they have read it: a
    /// level's help panels, say. The runs the autopilot plays (profile, demo) call it once a
    /// scene has been shown for a moment.
    virtual void pressOn(Engine& engine) const { (void)engine; }
    /// What the attract mode (--demo) plays in turn, each entry readied with prepareProfile;
    /// a game without one has nothing to show.
    virtual DemoPlaylist demoPlaylist() const { return {}; }
};

} // namespace mh
