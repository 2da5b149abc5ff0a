#pragma once

#include "platform/services/AdService.h"

namespace mh {

/// Never has an advert: every advert step does nothing.
class NullAdService final : public AdService {
public:
    void initialize() override {}
    bool isInterstitialLoaded() const override { return false; }
    void showInterstitial() override {}
};

} // namespace mh
