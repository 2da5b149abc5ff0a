#pragma once

#include "platform/services/AdService.h"

#include <functional>

namespace mh {

class GameObject;

/// Our own interstitial: once initialised it always has one, and showing it puts a closable
/// full-screen overlay over whatever scene comes next.
class HouseAdService final : public AdService {
public:
    /// Builds the overlay's look (the UI layer supplies it); without one the overlay is bare.
    using OverlayDecorator = std::function<void(GameObject& overlay)>;

    void initialize() override { initialized_ = true; }
    bool isInterstitialLoaded() const override { return initialized_; }
    void showInterstitial() override;

    void setOverlayDecorator(OverlayDecorator decorator) { decorator_ = std::move(decorator); }
    int shownCount() const { return shownCount_; }

    static constexpr const char* kOverlayName = "HouseInterstitial";

private:
    bool initialized_ = false;
    int shownCount_ = 0;
    OverlayDecorator decorator_;
};

} // namespace mh
