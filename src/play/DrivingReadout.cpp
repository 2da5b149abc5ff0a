/*
 * Each update reads the player's truck for speed and gear, then compares the player's and the
 * opponent's straight-line distances to the destination for the gap label. Objects are found by
 * tag and cached between frames, and the last figures are kept so that a text is rebuilt only on a
 * change. Without a gap label or a player the gap part is skipped.
 */
#include "play/DrivingReadout.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/Truck.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace mh {

std::string DrivingReadout::gearLabel(int gear) {
    if (gear < 0) return "R";
    if (gear == 0) return "N";
    return std::to_string(gear);
}

// The word comes from the unrounded sign, the number from the rounded size: 11.6 gives "AHEAD 12
// m" and -4.6 gives "BEHIND 5 m".
std::string DrivingReadout::gapLabel(float gap) {
    const int metres = static_cast<int>(std::lround(std::abs(gap)));
    return (gap >= 0.0f ? "AHEAD " : "BEHIND ") + std::to_string(metres) + " m";
}

GameObject* DrivingReadout::shownWithTag(Ref<GameObject>& cache, const char* tag) {
    if (!cache || !cache->activeInHierarchy()) cache = Engine::current().findWithTag(tag);
    return cache.get();
}

void DrivingReadout::update() {
    GameObject* player = shownWithTag(player_, "Vehicle");
    const Truck* truck = player ? player->getComponent<Truck>() : nullptr;
    if (truck) {
        // The sign is dropped, so reversing reads as a positive speed; 3.6 turns metres per second
        // into km/h, so -10 shows 36.
        const int kmh = static_cast<int>(std::lround(std::abs(truck->speed()) * 3.6f));
        // Texts change only when the figure does, so a steady HUD costs nothing per frame.
        if (SpeedText && kmh != shownKmh_) SpeedText->text = std::to_string(kmh);
        if (GearText && truck->gear() != shownGear_) GearText->text = gearLabel(truck->gear());
        shownKmh_ = kmh;
        shownGear_ = truck->gear();
    }
    if (!GapText || !player) return;
    GameObject* opponent = shownWithTag(opponent_, "AI");
    GameObject* destination = shownWithTag(destination_, "Destination");
    if (!opponent || !destination) {
        // An empty text also makes the test below write the gap again once both objects are back,
        // even if the rounded figure is the same.
        GapText->text.clear();
        return;
    }
    const glm::vec3 goal = destination->transform().position();
    // Positive when the opponent has farther to go: 120 m against the player's 100 m gives 20.
    const float gap = glm::distance(opponent->transform().position(), goal) -
                      glm::distance(player->transform().position(), goal);
    const int metres = static_cast<int>(std::lround(gap));
    if (metres != shownGap_ || GapText->text.empty()) GapText->text = gapLabel(gap);
    shownGap_ = metres;
}

} // namespace mh
