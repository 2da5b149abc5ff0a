/*
 * Removes reached checkpoints and, on a destination, queues the change of scene through a delayed
 * call looked up by name.
 */
#include "play/CheckCollection.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace mh {

void CheckCollection::onGoalReached(GameObject& /*truck*/, GameObject& other) {
    Log::info("trigger name=" + other.tag());
    if (other.compareTag("Checkpoint")) Engine::current().destroy(other);
    if (other.compareTag("Checkpoint1")) Engine::current().destroy(other);
    if (other.compareTag("Destination")) {
        Log::info("Level Complete");
        Engine::current().destroy(other);
        // The name has to match the key in handlers(), which is how the delayed call finds its
        // method.
        invoke("Calltofinish", 0.5f);
    }
}

void CheckCollection::Calltofinish() {
    Engine::current().loadScene("Win");
}

const HandlerTable& CheckCollection::handlers() const {
    static const HandlerTable table{{"Calltofinish", &CheckCollection::Calltofinish}};
    return table;
}

} // namespace mh
