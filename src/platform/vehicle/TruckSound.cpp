/*
 * Mixes a truck's sounds by writing volume and pitch to audio sources on the same object. addTo
 * creates one source per clip, awake finds them again by clip name, and update feeds the truck's
 * state through truckSoundLevels and copies the result to the looping layers. The knock is driven
 * separately, by a change in the ImpactSensor's count. Since kClips is indexed by Layer in both
 * addTo and awake, the two orders must stay the same.
 */
#include "platform/vehicle/TruckSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/ImpactSensor.h"
#include "platform/vehicle/Truck.h"
#include "platform/vehicle/TruckSoundLevels.h"

#include <algorithm>
#include <cmath>

namespace mh {
namespace {

// The clips of the layers, in the order of TruckSound::Layer; the last is the one-shot knock.
constexpr const char* kClips[] = {"engine", "engine_load", "skid", "mud_wheel", "splash", "crash"};

} // namespace

// Adds the sources ahead of the TruckSound, so they already exist when its awake looks for them.
// All but the knock loop from the start, silently.
TruckSound& TruckSound::addTo(GameObject& truck, bool spatial) {
    for (int i = 0; i < kLayers; ++i) {
        auto& source = truck.addComponent<AudioSource>();
        source.clip = kClips[i];
        source.loop = i != Knock;
        source.playOnAwake = i != Knock;
        source.volume = 0.0f; // the first update sets the mix
        source.spatial = spatial;
        source.nearDistance = 8.0f;
    }
    return truck.addComponent<TruckSound>();
}

// Binds each layer to the first source carrying its clip; a later duplicate is ignored, and a
// layer without a source stays empty and is skipped by update.
void TruckSound::awake() {
    for (AudioSource* s : gameObject().getComponents<AudioSource>())
        for (int i = 0; i < kLayers; ++i)
            if (!sources_[i] && s->clip == kClips[i]) sources_[i] = s;
    // Starting from the sensor's present count keeps impacts counted before this point from
    // sounding.
    if (const auto* sensor = gameObject().getComponent<ImpactSensor>())
        heardImpacts_ = sensor->impacts();
}

void TruckSound::update() {
    const Truck* truck = gameObject().getComponent<Truck>();
    if (!truck) return;
    const float dt = Time::deltaTime();
    const float throttle = std::clamp(truck->input.throttle, 0.0f, 1.0f);
    // Closes a share of the gap to the throttle: at the default 6 per second, a 0.02 s frame
    // covers 0.12 of it. The cap at 1 stops a long frame from overshooting.
    load_ += (throttle - load_) * std::min(1.0f, loadResponse * dt);

    TruckSoundInput in;
    in.rpm = truck->rpm();
    in.idleRpm = truck->settings.engine.idleRpm;
    in.maxRpm = truck->settings.engine.maxRpm;
    in.load = load_;
    in.speed = truck->speed();
    for (int i = 0; i < Truck::kWheels; ++i)
        in.wheels[static_cast<std::size_t>(i)] = truck->wheel(i);
    const TruckSoundLevels levels = truckSoundLevels(in);

    auto set = [&](Layer layer, float volume, float pitch) {
        if (AudioSource* s = sources_[layer].get()) {
            s->volume = volume;
            s->pitch = pitch;
        }
    };
    set(Idle, levels.idleVolume, levels.enginePitch);
    set(Load, levels.loadVolume, levels.enginePitch);
    set(Skid, levels.skidVolume, 1.0f);
    set(Mud, levels.mudVolume, levels.mudPitch);
    set(Water, levels.waterVolume, 1.0f);

    const auto* sensor = gameObject().getComponent<ImpactSensor>();
    if (!sensor || sensor->impacts() == heardImpacts_) return;
    // Several impacts between two updates give one knock, for the last of them. The count is taken
    // over before the source is checked, so an impact is used up even when there is nothing to
    // play it.
    heardImpacts_ = sensor->impacts();
    AudioSource* knock = sources_[Knock].get();
    if (!knock) return;
    const Impact& impact = sensor->lastImpact();
    // A crash cracks, a landing or a bump thuds; each as loud as it was hard.
    knock->clip = impact.kind == Impact::Kind::Crash ? "crash" : "thud";
    // A speed change of 4 plays at 0.4; below 1.5 the floor of 0.15 holds, and from 10 up it is
    // full volume.
    knock->volume = std::clamp(impact.speedChange / 10.0f, 0.15f, 1.0f);
    knock->pitch = 1.0f;
    knock->play();
}

} // namespace mh
