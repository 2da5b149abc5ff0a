/*
 * Puts the ears of the level on the driving camera and starts its looping music; every call adds a
 * listener and a "Music" object, so one call per scene is enough.
 */
#include "scenes/GameplaySound.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"

namespace mh::gameplay {

void drivingSound(Scene& scene, GameObject& camera) {
    camera.addComponent<AudioListener>();
    auto& music = scene.createObject("Music").addComponent<AudioSource>();
    music.clip = "drive_music";
    music.loop = true;
    music.playOnAwake = true;
    music.channel = AudioSource::Channel::Music;
    music.volume = 0.6f; // beneath the engine
}

} // namespace mh::gameplay
