#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace sdk {

// The offer-wall and banner service's stand-in: no ad is drawn and no offer is fetched. It keeps
// what the app told it (the user's id, whether the banner should show, the walls it opened) and
// answers whether offers are available: the setting "sdk.offerWallAvailable", false when unset,
// unless a test chose. Usable from any thread.
class OfferWall {
public:
    static OfferWall& shared();

    void setUserId(const std::string& id);
    void showBanner();
    void closeBanner();
    bool offersAvailable() const;
    void showOffer(const std::string& userId);

    // state
    std::string userId() const;
    bool bannerShown() const;
    // The user ids the wall was opened for, oldest first.
    std::vector<std::string> shownOffers() const;

    // Overrides the setting until reset.
    void setOffersAvailable(bool available);
    // Forgets everything told and chosen (between tests).
    void reset();

private:
    OfferWall() = default;

    mutable std::mutex mutex_;
    std::string userId_;
    bool bannerShown_ = false;
    int availability_ = -1;  // -1: as the setting says
    std::vector<std::string> shownOffers_;
};

}  // namespace sdk
