/*
 * Puts the frame tests on known ground: made-up rows go into the player table singletons, the
 * clock stands still, and statics that outlive a test are set back. SetUp clears the hooks first
 * and then loads default tables through load; a test calls the same setters again to change the
 * figures. Loading replaces the singleton, so a pointer taken from a table before a setter call
 * must not be used after it.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/ApplyManager.h"
#include "data/master/GameUtils.h"
#include "data/user/UserData.h"
#include "data/user/UserFriend.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Value.h"
#include "lib/DateTime.h"
#include "lib/Device.h"
#include "support/ScreenDoubles.h"
#include "ui/UiFixture.h"
#include "frame/HomeMenu.h"

namespace frametest {

// The moment the tests' clock stands at.
inline constexpr long kNow = 1712000000;

// A table JSON of one row under "1", as the server sends a user table.
inline engine::ValueMap oneRow(engine::ValueMap row) { return engine::ValueMap{{"1", engine::Value(std::move(row))}}; }

// The text holds whole seconds, so a stamp such as kNow - 185 keeps its exact second in a table
// row.
inline std::string dateText(long unixTime) { return qfn::DateTime::format("Y-m-d H:i:s", static_cast<time_t>(unixTime)); }

// Destroys the singleton before making it again, so no row of the previous table survives into the
// new one. The returned pointer is good until the next load or destroyInstance of the same T.
template <class T>
T* load(engine::ValueMap table) {
    T::destroyInstance();
    T::createInstance();
    T::_instance->initResponse(table);
    return T::_instance;
}

// The screens the frame opens, as a test installs them.
using ScreenDoubles = support::ScreenDoubles;

// A running scene, the player's tables as the frame reads them and a fixed clock; nothing of the
// frame's installed services, makers or tables outlives a test.
class FrameTest : public uitest::UiFixture {
protected:
    // A derived fixture must call this before it installs hooks of its own, because resetServices
    // empties them.
    void SetUp() override {
        UiFixture::SetUp();
        GameUtils::setFixedNow(kNow);
        SceneBase::_sceneReplaceScene = true;
        SceneFactory::clear();
        resetServices();
        engine::Application::shared().reset();
        HomeMenu::_isRunnableLoginBonus = true;
        qfn::Device::setBatteryLevel(1.0f);
        setPlayer(1000, 5000, 250, 30, "アリス");
        setStatus(10, 20, kNow, 0, 12, 3400);
        // Experience is cumulative: at level 12 with 3400 the player is 400 into the 1000 between
        // 3000 and 4000, with 600 left. Level 14 is the last row, so it has no next level to
        // measure against.
        setExpTable({{11, 3000}, {12, 3000}, {13, 4000}, {14, 6000}});
        setLandLevel(10);
        load<UserFriend>({});
        load<UserTutorial>(oneRow({{"main_step", engine::Value(7)}}));
    }
    void TearDown() override {
        // Input a menu held back must not leak into the next test.
        engine::Director::shared().eventDispatcher().setEnabled(true);
        // The base fixture goes down while the tables still exist, so a node that reads them as it
        // is removed finds them in place.
        UiFixture::TearDown();
        UserData::destroyInstance();
        UserStatus::destroyInstance();
        UserExpTableIni::destroyInstance();
        LockSettingIni::destroyInstance();
        UserFriend::destroyInstance();
        UserTutorial::destroyInstance();
        ApplyManager::destroyInstance();
        SceneFactory::clear();
        resetServices();
        engine::Application::shared().reset();
        GameUtils::setFixedNow(0);
        qfn::Device::setBatteryMonitoringEnabled(false);
    }

    static void resetServices() {
        HomeMenu::setResourceDownloadRequest({});
        HomeMenu::setUpdateTutorialLayer({});
        HomeMenu::setOpenEventMode({});
        HomeMenu::setReplaceStoryScene({});
    }

    static void setPlayer(int stones, int money, int friendPoints, int rings, const std::string& name) {
        load<UserData>(oneRow({{"real_money_point", engine::Value(stones)},
                               {"game_money", engine::Value(money)},
                               {"friend_point", engine::Value(friendPoints)},
                               {"ring_num", engine::Value(rings)},
                               {"name", engine::Value(name)}}));
    }
    // recDate is the moment at which actpt was right; the header adds a point for each 180 seconds
    // that have passed since.
    static void setStatus(int actpt, int actptMax, long recDate, int actptOver, int level, int exp) {
        load<UserStatus>(oneRow({{"actpt", engine::Value(actpt)},
                                 {"actpt_max", engine::Value(actptMax)},
                                 {"actpt_rec_date", engine::Value(dateText(recDate))},
                                 {"actpt_over", engine::Value(actptOver)},
                                 {"lv", engine::Value(level)},
                                 {"exp", engine::Value(exp)}}));
    }
    // Levels and their cumulative experience.
    static void setExpTable(const std::vector<std::pair<int, int>>& levels) {
        engine::ValueMap table{{"update_time", engine::Value(1)}};
        for (const auto& [level, exp] : levels) table[std::to_string(level)] = engine::Value(std::to_string(exp) + ",0");
        load<UserExpTableIni>(table);
    }
    static void setLandLevel(int level) {
        load<LockSettingIni>(engine::ValueMap{{"land", engine::Value(level)}, {"update_time", engine::Value(1)}});
    }
    // Pending friend applications of the given kinds, and one friendship that is not pending.
    static void setFriendRequests(const std::vector<int>& applyKinds) {
        engine::ValueMap table;
        int id = 1;
        for (int kind : applyKinds) {
            table[std::to_string(id)] = engine::Value(engine::ValueMap{{"friend_own_id", engine::Value(id)},
                                                                        {"accept_flg", engine::Value(0)},
                                                                        {"apply_kind", engine::Value(kind)}});
            ++id;
        }
        // This accepted row has kind 1 too, so a count by kind alone would come out one too high.
        // Its key stays apart from the ids counted up from 1 as long as fewer than 900 kinds are
        // passed.
        table["900"] = engine::Value(engine::ValueMap{{"friend_own_id", engine::Value(900)},
                                                      {"accept_flg", engine::Value(1)},
                                                      {"apply_kind", engine::Value(1)}});
        load<UserFriend>(table);
    }

    static void setNow(long now) { GameUtils::setFixedNow(now); }
    static bool inputEnabled() { return engine::Director::shared().eventDispatcher().isEnabled(); }

    // Call install from a test body or after SetUp, since SetUp clears SceneFactory.
    ScreenDoubles screens;
};

}  // namespace frametest
