#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace mh {

/// The loader's bar and tip. The bar shows the real road to the next screen: the target's
/// streaming progress, then the loader's wait after it is ready, so it is full exactly when the
/// target opens. A truck rides on the bar's front edge.
class LoadingBar : public Behaviour {
    MH_COMPONENT(LoadingBar)

    /// Horizontal fill image.
    Ref<Image> Bar;
    /// Moved along the bar with its fill; optional.
    Ref<GameObject> Rider;
    /// How many trucks have a picture "truck_<n>": the rider wears the chosen truck's when
    /// there is one, else keeps its own.
    int truckPictures = 0;
    Ref<Text> Tip;
    std::vector<std::string> tips;
    /// How long the loader waits once the target is ready (the loader's own wait).
    float readyWait = 2.0f;

    void start() override;
    void update() override;

    /// 0..1: half for streaming, half for the wait after it.
    static float fill(float streamingProgress, float secondsReady, float readyWait);

private:
    float secondsReady_ = 0.0f;
    bool ready_ = false;
};

} // namespace mh
