#pragma once

#include <string>
#include <vector>

#include "HomeTestSupport.h"
#include "data/ini/ItemUtils.h"
#include "home/LoginBonusCampaignPanel.h"
#include "home/LoginBonusMessageLayer.h"
#include "home/LoginBonusMonthPanel.h"
#include "home/LoginBonusPlayer.h"
#include "home/LoginBonusRewardPlayer.h"
#include "home/LoginBonusScene.h"
#include "home/LoginBonusSpecialPopup.h"
#include "lib/JSON.h"
#include "lwf/Movie.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"
#include "frame/HomeMenu.h"

namespace lbtest {

// The login bonus as a player of a fixture account meets it, against the local server, with the
// hub's own fixture (tables loaded, screens by name, the stone shop a recorded double).
class LoginBonusTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The real performance in the hub's services, beside the doubles the hub's fixture set.
        installHomeScreens();
    }

    static engine::ValueMap json(const std::string& text) { return qfn::JSON::decodeObjectFromString(text); }
    // A sheet entry of a perform reply.
    static std::string sheet(int day, const std::string& today, const std::string& next, const std::string& special,
                             bool receivable = false) {
        return R"({"day": )" + std::to_string(day) + R"(, "today_reward": ")" + today + R"(", "next_reward": ")" + next +
               R"(", "is_special_receivable": )" + (receivable ? "true" : "false") +
               R"(, "rewards": ["0:1000", "1:5", "8:1:2", "0:2000", "4:100", "8:2:1", "1:10"], "special_reward": )" +
               special + "}";
    }

    static std::string label(LWFNodeEx* node, const std::string& path) {
        lwf::Movie* movie = node ? node->player()->findMovie(path) : nullptr;
        return movie ? movie->currentLabel() : "<none>";
    }
    // Taps the middle of the sheet (the player's and the screen's listeners take it).
    void tapSheet() { touches.tap(200, 160); }
    // Steps until the panel is finished, tapping every half second as a player would.
    bool playThrough(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (i % 15 == 14) tapSheet();
            frames.step();
        }
        return done();
    }
    static LoginBonusPlayer* playerOn(engine::Node* parent) { return childOf<LoginBonusPlayer>(parent); }
};

}  // namespace lbtest
