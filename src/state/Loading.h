#pragma once

#include "platform/core/Behaviour.h"

#include <string>

namespace mh {

/// The loader scene's behaviour: opens `levelName` 2 s after it is ready.
class Loading : public Behaviour {
    MH_COMPONENT(Loading)

    /// The scene the loader opens; set by every handler that goes through the loader.
    static std::string levelName;

    void update() override;

    /// Sets the target and opens the loader scene.
    static void open(const std::string& target);

private:
    Task loadAfterWait();
};

} // namespace mh
