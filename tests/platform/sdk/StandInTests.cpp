#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/OfferWall.h"

namespace {

TEST(OfferWall, OffersAreAvailableAsTheSettingSaysUntilChosen) {
    auto& settings = engine::Settings::shared();
    const bool configured = settings.flag("sdk.offerWallAvailable");
    sdk::OfferWall& wall = sdk::OfferWall::shared();
    wall.reset();
    EXPECT_EQ(wall.offersAvailable(), configured);
    wall.setOffersAvailable(!configured);
    EXPECT_EQ(wall.offersAvailable(), !configured);
    wall.reset();
    EXPECT_EQ(wall.offersAvailable(), configured);
}

TEST(AnalyticsLog, ReportsAreKeptInOrderPerService) {
    sdk::AnalyticsLog& log = sdk::AnalyticsLog::shared();
    log.clear();
    log.trackEvent("A", "first");
    log.trackPurchase("B", "item", 120.0, "JPY", 2);
    log.trackEvent("A", "second");
    ASSERT_EQ(log.reports().size(), 3u);
    auto a = log.reports("A");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].event, "first");
    EXPECT_EQ(a[1].event, "second");
    EXPECT_EQ(log.reports("B").at(0), (sdk::AnalyticsLog::Report{"B", "", "item", 120.0, "JPY", 2}));
    log.clear();
    EXPECT_TRUE(log.reports().empty());
}

}  // namespace
