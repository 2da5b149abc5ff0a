#pragma once

namespace mh {

/// The advertising service: the three operations the game uses.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void initialize() = 0;
    virtual bool isInterstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;

    /// The service of this run; a null service until the app sets one.
    static AdService& current();
    static void setCurrent(AdService* service);
};

} // namespace mh
