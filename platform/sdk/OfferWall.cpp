/*
 * Remembers what the app asked of the offer wall and answers queries from that memory. Setters log
 * first and take the mutex afterwards, so the log call runs outside the lock. Getters return
 * copies made under the same mutex.
 */
#include "sdk/OfferWall.h"

#include "engine/Log.h"
#include "engine/Settings.h"

namespace sdk {

OfferWall& OfferWall::shared() {
    static OfferWall wall;
    return wall;
}

void OfferWall::setUserId(const std::string& id) {
    engine::logf(engine::LogLevel::Info, "sdk", "offer wall user {}", id);
    std::lock_guard<std::mutex> lock(mutex_);
    userId_ = id;
}

void OfferWall::showBanner() {
    engine::Log::info("sdk", "offer wall banner shown");
    std::lock_guard<std::mutex> lock(mutex_);
    bannerShown_ = true;
}

void OfferWall::closeBanner() {
    engine::Log::info("sdk", "offer wall banner closed");
    std::lock_guard<std::mutex> lock(mutex_);
    bannerShown_ = false;
}

bool OfferWall::offersAvailable() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A choice made through setOffersAvailable() is 0 or 1 and wins over the setting, so a
        // chosen false stays false even if the flag is true. The inner block releases the mutex
        // before the settings are asked.
        if (availability_ >= 0) return availability_ == 1;
    }
    return engine::Settings::shared().flag("sdk.offerWallAvailable");
}

void OfferWall::showOffer(const std::string& userId) {
    engine::logf(engine::LogLevel::Info, "sdk", "offer wall opened for {}", userId);
    std::lock_guard<std::mutex> lock(mutex_);
    shownOffers_.push_back(userId);
}

std::string OfferWall::userId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return userId_;
}

bool OfferWall::bannerShown() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerShown_;
}

std::vector<std::string> OfferWall::shownOffers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shownOffers_;
}

void OfferWall::setOffersAvailable(bool available) {
    std::lock_guard<std::mutex> lock(mutex_);
    availability_ = available ? 1 : 0;
}

void OfferWall::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    userId_.clear();
    bannerShown_ = false;
    // Back to -1, which hands the answer to the setting again; the setting itself is not changed.
    availability_ = -1;
    shownOffers_.clear();
}

}  // namespace sdk
