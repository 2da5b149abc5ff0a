#pragma once

#include "platform/services/AdService.h"

namespace mh {

/// For tests and scripted runs: whether an advert is loaded is set from outside, and the
/// interstitials shown are counted.
class TestAdService final : public AdService {
public:
    void initialize() override { ++initializeCount_; }
    bool isInterstitialLoaded() const override { return loaded_; }
    void showInterstitial() override {
        if (loaded_) ++shownCount_;
    }

    void setLoaded(bool loaded) { loaded_ = loaded; }
    int shownCount() const { return shownCount_; }
    int initializeCount() const { return initializeCount_; }

private:
    bool loaded_ = false;
    int shownCount_ = 0;
    int initializeCount_ = 0;
};

} // namespace mh
