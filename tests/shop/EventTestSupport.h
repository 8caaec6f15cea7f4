#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/master/GameUtils.h"
#include "lib/JSON.h"
#include "quest/EventManager.h"
#include "quest/StoryManager.h"
#include "shop/ShopScreens.h"
#include "support/SceneQuery.h"
#include "support/ScreenTest.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/CSTableView.h"

namespace eventtest {

// The event screens as the player of the account "events" meets them, against the local server:
// every table loaded as the start road loads them, the screens opened through SceneFactory as
// the home, the story maps and --screen open them, and the story map's own screens recorded by
// doubles.
class EventScreenTest : public support::ScreenTest {
protected:
    static constexpr const char* kUpdateCheck = "/user/update_check.php";
    static constexpr int kStarfall = 6901;      // the point event (its period and its event)
    static constexpr int kForest = 6902;        // no points
    static constexpr int kIce = 6903;           // planned, no row of the player's
    static constexpr int kSummer = 6904;        // planned, asked for

    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installShopScreens();
        makers.install({"continent-select", "area-select", "title"});
        recordSounds();
        EventManager::getOrCreate()->reset();
        StoryManager::getOrCreate()->reset();
        play("events");
    }
    void TearDown() override {
        GameUtils::setFixedNow(0);
        EventManager::getOrCreate()->reset();
        ScreenTest::TearDown();
    }

    // What the game sent to a path, in order.
    std::vector<engine::ValueMap> sent(const std::string& path) {
        std::vector<engine::ValueMap> out;
        for (const auto& request : server->received(path)) out.push_back(qfn::JSON::decodeObjectFromString(request.data));
        return out;
    }
    // The paths the game sent, in order.
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& request : server->received()) out.push_back(request.path);
        return out;
    }
    // Answers the unexpected-error popup (its way out leads to the title double).
    void answerErrorPopup() {
        auto popups = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); });
        ASSERT_FALSE(popups.empty());
        tap(dynamic_cast<CSPopup*>(popups.front()), "button_title");
    }
    std::string shoot(const std::string& name) { return shootIn("shop", name); }
};

}  // namespace eventtest
