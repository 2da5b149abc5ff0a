#pragma once

namespace mh {

class GameObject;
class vehicleSelection;

/// The shop's row of truck pictures (data/sprites/truck_<n>.png), one card per truck, between
/// the turntable and the lock label; a card clicked puts its truck on show.
void shopLineup(GameObject& canvas, vehicleSelection& shop);

} // namespace mh
