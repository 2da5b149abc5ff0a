#include "state/LoadingBar.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "state/Loading.h"
#include "state/PrefKeys.h"

#include <algorithm>
#include <string>

namespace mh {

float LoadingBar::fill(float streamingProgress, float secondsReady, float readyWait) {
    const float streamed = std::clamp(streamingProgress, 0.0f, 1.0f);
    const float waited = readyWait > 0.0f ? std::clamp(secondsReady / readyWait, 0.0f, 1.0f) : 1.0f;
    return 0.5f * streamed + 0.5f * (streamed < 1.0f ? 0.0f : waited);
}

void LoadingBar::start() {
    // Each loader shows the next tip; the game's random numbers stay for the game (a race's
    // track), so a scripted run does not change with the tips.
    static std::size_t nextTip = 0;
    if (Tip && !tips.empty()) Tip->text = tips[nextTip++ % tips.size()];
    const int chosen = Prefs::getInt(prefkeys::CurrentVehicle);
    if (Image* picture = Rider ? Rider->getComponent<Image>() : nullptr;
        picture && chosen >= 0 && chosen < truckPictures)
        picture->sprite = "truck_" + std::to_string(chosen);
}

void LoadingBar::update() {
    const float progress = Engine::current().registry().progress(Loading::levelName);
    // Counted like the loader's own wait, which starts on the first ready tick.
    if (ready_) secondsReady_ += Time::deltaTime();
    if (progress == 1.0f) ready_ = true;
    const float shown = fill(progress, secondsReady_, readyWait);
    if (Bar) Bar->fillAmount = shown;
    if (!Rider || !Bar) return;
    auto* bar = Bar->gameObject().getComponent<RectTransform>();
    if (!bar) return;
    glm::vec3 p = Rider->transform().localPosition();
    p.x = bar->gameObject().transform().localPosition().x + (shown - 0.5f) * bar->sizeDelta.x;
    Rider->transform().setLocalPosition(p);
}

} // namespace mh
