/*
 * Tests the login bonus from its single pieces up to the whole player, and then the assets it
 * depends on. The reward flash, the month and campaign sheets and the paid leave stamp are run
 * alone, with their source data set by hand and frames stepped until they finish. The player tests
 * start from a JSON reply, which becomes a queue of entries played one after another, and watch
 * the order, the single end callback and the saved pictures. Asset checks then open the movies and
 * layouts themselves, because the code binds their labels, events and nodes by name.
 */
#include "LoginBonusTestSupport.h"

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/MainThread.h"
#include "home/LoginBonusSalariedPlayer.h"
#include "support/MovieAssets.h"

namespace {

using lbtest::LoginBonusTest;

// ---- the reward flash ----

TEST_F(LoginBonusTest, TheFlashHeadlineSaysWhetherTheRewardCameByPaidLeave) {
    // The same reward is shown both times, so the headline is the one thing the flag may change.
    const struct {
        bool salaried;
        const char* headline;
    } cases[] = {{true, "有給申請完了!!"}, {false, "本日のログインボーナス"}};
    for (const auto& c : cases) {
        LoginBonusRewardPlayer* flash = LoginBonusRewardPlayer::create();
        ASSERT_NE(flash, nullptr);
        scene->addChild(flash);
        flash->startTodayReward("0:1000", c.salaried);
        EXPECT_TRUE(flash->playing);
        // The flash marks itself as playing from the start call and clears that mark when its
        // opening segment is over; the labels are read after that point. The limit of 120 keeps a
        // stuck movie from hanging the test.
        ASSERT_TRUE(frames.stepUntil([flash] { return !flash->playing; }, 120));
        ASSERT_NE(flash->infoLabel, nullptr);
        EXPECT_EQ(flash->infoLabel->text(), c.headline);
        EXPECT_EQ(flash->nameLabel->text(), ItemUtils::GetName("0:1000"));
        // The icon is not a node but an entry in the movie's image map, which puts the item's
        // picture in the place of the one named in the movie.
        EXPECT_EQ(flash->lwfNode->imageMap().at(LoginBonusRewardPlayer::kIconImage), ItemUtils::createIconPath("0:1000"));
        flash->removeFromParent();
    }
}

// Pins down the order at the end of a flash: the movie raises its end event first, and the
// callback follows on a later update. A callback run from inside the movie's event could remove
// the flash while its movie is still being played.
TEST_F(LoginBonusTest, TheEndCallbackRunsOnceOnAnUpdateAfterTheEndEvent) {
    LoginBonusRewardPlayer* flash = LoginBonusRewardPlayer::create();
    scene->addChild(flash);
    flash->startTodayReward("1:5", false);
    // The opening segment has to be over before the closing one is started.
    ASSERT_TRUE(frames.stepUntil([flash] { return !flash->playing; }, 120));
    int calls = 0;
    bool endRaised = false;
    // The test's own handler on the movie's end event. It sees that the callback has not run yet,
    // and the callback in turn sees that the event has been raised, which fixes the order from
    // both sides.
    flash->lwfNode->setCommandEvent("end1_end", [&](lwf::Movie*, lwf::Button*) {
        endRaised = true;
        EXPECT_EQ(calls, 0) << "not during the segment";
    });
    flash->endTodayReward([&] {
        EXPECT_TRUE(endRaised);
        ++calls;
    });
    frames.step();
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(frames.stepUntil([&] { return calls > 0; }, 120));
    // Thirty more frames give a second, unwanted call the chance to appear.
    frames.step(30);
    EXPECT_EQ(calls, 1);
}

// The skip is a request that the next update carries out: after one more frame the flash has
// stopped and its root movie stands on the special segment's end frame.
TEST_F(LoginBonusTest, SkippingTheSpecialFlashEndsItAtTheNextUpdate) {
    LoginBonusRewardPlayer* flash = LoginBonusRewardPlayer::create();
    scene->addChild(flash);
    flash->startSpecialReward("image/item/mini/avatar.png");
    frames.step(3);
    // Makes sure that the flash is really under way, or the skip would have nothing to prove.
    ASSERT_TRUE(flash->playing);
    flash->skipSpecialReward();
    frames.step();
    EXPECT_FALSE(flash->playing);
    EXPECT_EQ(flash->lwfNode->player()->rootMovie()->currentFrame(), LoginBonusRewardPlayer::kSpecialEndFrame);
}

// ---- the sheets ----

TEST_F(LoginBonusTest, ACampaignOfNineRewardsFillsTheSevenDayIcons) {
    // Gives the sheet more rewards than it has day icons. The first seven fill the icons in order,
    // and the eighth and ninth must not create image names that the movie lacks.
    LoginBonusCampaignPanel* panel = LoginBonusCampaignPanel::create();
    ASSERT_NE(panel, nullptr);
    scene->addChild(panel);
    const std::vector<std::string> rewards = {"0:1", "0:2", "0:3", "1:4", "1:5", "1:6", "8:1:7", "8:2:8", "8:3:9"};
    LoginBonusPanelSource source;
    source.day = 2;
    // The same as the second entry of the list, in keeping with day 2.
    source.todayReward = "0:2";
    panel->play(source, rewards, false);
    const auto& images = panel->lwfNode->imageMap();
    for (int i = 0; i < 7; ++i) {
        // Icon names count from 1 while the list counts from 0, so rewards[0] belongs to day01.
        // The fixed "0" in the name is right because the days stop at 7.
        const std::string name = "graphic_icon_day0" + std::to_string(i + 1) + ".png";
        EXPECT_EQ(images.at(name), ItemUtils::createIconPath(rewards[i])) << name;
    }
    EXPECT_EQ(images.count("graphic_icon_day08.png"), 0u);
    // The labels are read after frames have run, so that the movie has taken up the jumps made by
    // play().
    frames.step(2);
    // The false passed to play() gives the sheet its "special" look, while the sheet's own
    // position follows the day, here "day2".
    EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.base_sheet"), "special");
    EXPECT_EQ(label(panel->lwfNode, "_root.main_mc"), "day2");
}

// The movie has places for 31 days, and a shorter month covers the ones it lacks. With 30 days the
// place of day 31 shows "non"; with 28 days the places of 29, 30 and 31 do.
TEST_F(LoginBonusTest, TheMonthSheetCoversTheDaysTheMonthLacks) {
    const struct {
        int days;
        std::vector<std::string> stamps;  // days 28 to 31
    } months[] = {{31, {"day_28", "day_29", "day_30", "day_31"}},
                  {30, {"day_28", "day_29", "day_30", "non"}},
                  {28, {"day_28", "non", "non", "non"}}};
    for (const auto& month : months) {
        SCOPED_TRACE(month.days);
        LoginBonusMonthPanel* panel = LoginBonusMonthPanel::create();
        scene->addChild(panel);
        panel->source.day = 1;
        // The arguments are the days of the month, the rewards and the paid leave days; the last
        // two may be empty.
        panel->prepare(month.days, {}, {});
        panel->show();
        frames.step(2);
        for (int day = 28; day <= 31; ++day) {
            // The list starts at day 28, so day 31 is read from index 3.
            EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.day_" + std::to_string(day) + "_stamp"), month.stamps[day - 28]);
        }
        panel->removeFromParent();
    }
}

// Showing the sheet stamps the days before today and leaves today idle for its own animation. On
// day 5 with paid leave on day 2, days 1, 3 and 4 are "got", day 2 is "yuukyuu_get" and day 5 is
// still "idle"; on day 1 there is nothing to stamp.
TEST_F(LoginBonusTest, TheDaysBeforeTodayAreStampedWithThePaidLeaveDaysMarked) {
    const struct {
        int day;
        std::vector<int> salaried;
        std::vector<std::string> stamps;  // days 1 to 5
    } cases[] = {{1, {}, {"idle", "idle", "idle", "idle", "idle"}},
                 {5, {2}, {"got", "yuukyuu_get", "got", "got", "idle"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        LoginBonusMonthPanel* panel = LoginBonusMonthPanel::create();
        scene->addChild(panel);
        panel->source.day = c.day;
        // Two rewards for a month of 31 days: the list may be shorter than the month, and day 2
        // still takes its icon from the second entry.
        panel->prepare(31, {"0:1000", "1:5"}, c.salaried);
        panel->show();
        frames.step(3);
        for (int day = 1; day <= 5; ++day) {
            EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.stamp_day" + std::to_string(day)), c.stamps[day - 1]) << day;
        }
        EXPECT_EQ(panel->lwfNode->imageMap().at("graphic_icon_day02.png"), ItemUtils::createIconPath("1:5"));
        panel->removeFromParent();
    }
}

// With no reward for today, both ways of playing return without creating a task, and the movie is
// not set going either.
TEST_F(LoginBonusTest, PlayingAMonthWithoutTodaysRewardDoesNothing) {
    LoginBonusMonthPanel* panel = LoginBonusMonthPanel::create();
    scene->addChild(panel);
    panel->source.day = 4;
    panel->prepare(31, {}, {});
    panel->play();
    panel->playSalaried();
    EXPECT_EQ(panel->task, nullptr);
    EXPECT_FALSE(panel->lwfNode->player()->isActive());
}

// The steps a month sheet walks from its stamp, tapped through: the special and tomorrow's steps
// only when they have something to show.
TEST_F(LoginBonusTest, TheMonthSheetSkipsTheSpecialAndTomorrowStepsThatHaveNothing) {
    // The first row has neither a special reward nor one for tomorrow and expects a single
    // message. The second has both and expects four: today's, the congratulation, the special
    // reward and tomorrow's.
    const struct {
        const char* special;
        const char* next;
        std::vector<std::string> messages;
    } cases[] = {
        {"", "", {"今日は「" + ItemUtils::GetName("0:1000") + "」をプレゼント！\nプレゼントから受け取ってください"}},
        {"旅人", "1:5",
         {"今日は「" + ItemUtils::GetName("0:1000") + "」をプレゼント！\nプレゼントから受け取ってください",
          "おめでとうございます！", "特別報酬「旅人」をプレゼント！\nプレゼントから受け取ってください",
          "明日は「" + ItemUtils::GetName("1:5") +
              "」をプレゼント！\n忘れずに取りに来てください\n\n※ログインボーナスは毎日5:00以降に更新されます"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        LoginBonusMonthPanel* panel = LoginBonusMonthPanel::create();
        scene->addChild(panel);
        panel->source.day = 3;
        panel->source.todayReward = "0:1000";
        panel->source.specialName = c.special;
        panel->source.nextReward = c.next;
        panel->prepare(31, {}, {});
        panel->play();
        std::vector<std::string> seen;
        int taps = 0;
        // The limit of 900 passes ends the loop if a step never finishes; the check on finished
        // below then reports it.
        for (int i = 0; i < 900 && !panel->finished; ++i) {
            if (panel->messageLayer) {
                const std::string text = panel->messageLayer->messageLabel->text();
                // A message stays up for many frames, so it is noted only when it differs from the
                // last one noted.
                if (seen.empty() || seen.back() != text) seen.push_back(text);
            }
            // A tap on every 20th pass, at i = 19, 39 and so on. The touched flag is set directly,
            // and the gap gives each step frames of its own between the taps.
            if (i % 20 == 19) {
                panel->touched = true;
                ++taps;
            }
            // The panel is updated by hand, since it stands here without the player, and the frame
            // that follows moves its movie on.
            panel->onUpdate(frames.dt());
            frames.step();
        }
        EXPECT_TRUE(panel->finished);
        // Comparing the whole list checks the order as well, and that no skipped step left an
        // empty message behind.
        EXPECT_EQ(seen, c.messages);
        panel->removeFromParent();
    }
}

// Stamping several paid leave days at once skips the reward flash and the messages: it marks the
// days, waits a second and finishes. After reset() the same sheet must be able to do it again,
// which the second round proves.
TEST_F(LoginBonusTest, SeveralPaidLeaveStampsFinishASecondLaterAndPlayAgainAfterAReset) {
    LoginBonusMonthPanel* panel = LoginBonusMonthPanel::create();
    scene->addChild(panel);
    panel->source.day = 5;
    panel->prepare(31, {}, {});
    panel->show();
    frames.step(3);  // the days before today are stamped as the sheet shows
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // First day and count: 3 and 2 stamp days 3 and 4, and day 5, today, stays idle.
        panel->playSalaried(3, 2);
        frames.step();
        EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.stamp_day3"), "yuukyuu");
        EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.stamp_day4"), "yuukyuu");
        EXPECT_EQ(label(panel->lwfNode, "_root.main_mc.stamp_day5"), "idle");
        int updates = 0;
        // The cap of 60 is twice the expected number, so a late finish shows up as a wrong count
        // and not as an endless loop.
        while (!panel->finished && updates < 60) {
            panel->onUpdate(frames.dt());
            ++updates;
        }
        EXPECT_EQ(updates, 30) << "1.0 s of frames";
        EXPECT_EQ(panel->rewardPlayer, nullptr);
        EXPECT_EQ(panel->messageLayer, nullptr);
        // Clears the finished mark; with it still set, the loop of the next round would end before
        // its first update.
        panel->reset();
        EXPECT_FALSE(panel->finished);
    }
}

// ---- the player ----

TEST_F(LoginBonusTest, TheQueueFollowsTheReplyAndRunnableStopsItBeforeTheMonth) {
    const std::string month = R"("month": )" + sheet(4, "0:1000", "1:5", "\"1:50\"") +
                              R"(, "salaried_days": [2], "show_popup": false)";
    const std::string monthEntry = R"("month": {"day": 4, "today_reward": "0:1000", "next_reward": "", "is_special_receivable": false, "rewards": [], "special_reward": "1:50", "salaried_days": [2], "show_popup": false})";
    // The expected modes are 0 for the newbie sheet, 1 for a campaign and 2 for the month. A false
    // "runnable" drops the month and keeps the entries before it, so the first reply gives 0 and
    // 1, and a reply with the month alone gives no player. Without that key the month is played.
    const struct {
        std::string reply;
        std::vector<int> modes;  // empty: no player
    } cases[] = {
        {"{\"newbie\": " + sheet(1, "0:1", "0:2", "1") + ", \"campaign\": [" + sheet(2, "1:1", "", "\"1:1\"") +
             "], \"runnable\": false, " + monthEntry + "}",
         {0, 1}},
        {"{\"runnable\": false, " + monthEntry + "}", {}},
        {"{\"campaign\": [" + sheet(2, "1:1", "", "\"1:1\"") + ", " + sheet(3, "1:1", "", "\"1:1\"") + "], " +
             monthEntry + "}",
         {1, 1, 2}},
        // An entry that lacks a key it needs is left out.
        {R"({"campaign": [{"day": 2, "rewards": []}], )" + monthEntry + "}", {2}},
        {"{}", {}},
    };
    (void)month;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        LoginBonusPlayer* player = LoginBonusPlayer::create(json(c.reply));
        // An empty queue yields a null player, so callers of create() have to test the result
        // before using it.
        if (c.modes.empty()) {
            EXPECT_EQ(player, nullptr);
            continue;
        }
        ASSERT_NE(player, nullptr);
        // Only the modes are compared, in queue order: newbie, then the campaigns as they stand in
        // the reply, then the month.
        std::vector<int> modes;
        for (const auto& entry : player->performedData()) modes.push_back(entry.mode);
        EXPECT_EQ(modes, c.modes);
    }
    LoginBonusPlayer* player = LoginBonusPlayer::create(json("{" + monthEntry + "}"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->salariedDays(), std::vector<int>{2});
    // A special reward given as an item code takes its name from the item tables.
    EXPECT_EQ(player->performedData()[0].specialName, ItemUtils::GetName("1:50"));
}

// Plays a queue of three entries to its end and records which panel is up. It expects each entry
// once and in order, a single end callback, and a player that has left its parent.
TEST_F(LoginBonusTest, TwoCampaignsAndAMonthPlayInOrderEachAfterTheLastFinished) {
    const std::string reply = "{\"campaign\": [" + sheet(2, "1:1", "0:100", "\"1:1\"") + ", " +
                              sheet(3, "1:2", "", "\"1:1\"") + R"(], "month": {"day": 4, "today_reward": "0:1000", "next_reward": "", "is_special_receivable": false, "rewards": [], "special_reward": "1:50", "salaried_days": [], "show_popup": false}})";
    LoginBonusPlayer* player = LoginBonusPlayer::create(json(reply));
    ASSERT_NE(player, nullptr);
    int ended = 0;
    player->endCallback = [&] { ++ended; };
    scene->addChild(player);
    player->playAnimation();
    std::vector<std::string> order;
    // Run again and again while the player plays. Between two entries no panel may exist, which
    // gives an empty name and is skipped, and a panel that stays up is noted once.
    auto note = [&] {
        std::string now = player->campaignPanel() ? "campaign " + std::to_string(player->campaignPanel()->source.day)
                          : player->monthPanel() ? "month" : "";
        if (!now.empty() && (order.empty() || order.back() != now)) order.push_back(now);
        // The panel of a campaign must be gone before that of the month is made.
        if (player->campaignPanel()) EXPECT_EQ(player->monthPanel(), nullptr);
        return ended > 0;
    };
    // The player takes itself out of the scene when it ends; without this handle the checks on it
    // below could read a freed object.
    engine::Handle<LoginBonusPlayer> held(player);
    ASSERT_TRUE(playThrough(note, 3000));
    EXPECT_EQ(order, (std::vector<std::string>{"campaign 2", "campaign 3", "month"}));
    // Leaves time for a second end callback, which must not come.
    frames.step(20);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(player->parent(), nullptr) << "faded out and gone";
}

// A month entry without "today_reward" still makes a player, but its sheet is only shown: no stamp
// task starts and it does not finish by itself. The skip button is then the way out, and it ends
// the player without a fade.
TEST_F(LoginBonusTest, AMonthWithNothingTodayIsOnlyShownAndTheSkipButtonEndsItOnceAtOnce) {
    LoginBonusPlayer* player = LoginBonusPlayer::create(json(
        R"({"month": {"day": 4, "rewards": ["0:1000"], "special_reward": "1:50", "salaried_days": [], "show_popup": false}})"));
    ASSERT_NE(player, nullptr);
    engine::Handle<LoginBonusPlayer> held(player);
    int ended = 0;
    player->endCallback = [&] { ++ended; };
    scene->addChild(player);
    player->playAnimation();
    // The condition is never true, so this runs to its limit of 150 on purpose and its result is
    // not used. It shows that the sheet is still waiting after that time.
    playThrough([] { return false; }, 150);
    ASSERT_NE(player->monthPanel(), nullptr);
    EXPECT_EQ(player->monthPanel()->task, nullptr) << "shown, not stamped";
    EXPECT_FALSE(player->monthPanel()->finished);
    EXPECT_EQ(label(player->monthPanel()->lwfNode, "_root"), "start");
    touches.tapNode(player->skipButton());
    // The second tap comes before a frame has passed, while the player may still be in the scene;
    // the end callback must still run once.
    touches.tapNode(player->skipButton());
    frames.step();
    EXPECT_EQ(ended, 1);
    // Gone after a single frame, which leaves no time for a fade.
    EXPECT_EQ(player->parent(), nullptr) << "no fade";
    frames.step(20);
    EXPECT_EQ(ended, 1);
}

// The skip button can still be tapped while the player fades out after its last entry. The end has
// already begun by then, so the tap must not report it again.
TEST_F(LoginBonusTest, ASkipDuringTheClosingFadeDoesNotEndItAgain) {
    LoginBonusPlayer* player = LoginBonusPlayer::create(json("{\"campaign\": [" + sheet(1, "1:1", "", "\"1:1\"") + "]}"));
    ASSERT_NE(player, nullptr);
    engine::Handle<LoginBonusPlayer> held(player);
    int ended = 0;
    player->endCallback = [&] { ++ended; };
    scene->addChild(player);
    player->playAnimation();
    // With one entry in the queue, an index of 1 and no panel mean that the entry is done and the
    // player is closing.
    ASSERT_TRUE(playThrough([player] { return !player->campaignPanel() && player->performIndex() == 1; }));
    touches.tapNode(player->skipButton());
    frames.step(20);
    EXPECT_EQ(ended, 1);
}

// Both cases ask for the popup in the reply and differ only in the special reward. The bare number
// 1 is a set and opens the popup; the quoted item code "1:50" has none, so its stamp starts
// without waiting.
TEST_F(LoginBonusTest, TheSetPopupOpensASecondAfterTheSheetAndTheStampWaitsForItsClose) {
    const struct {
        const char* special;
        bool popup;
    } cases[] = {{"1", true}, {"\"1:50\"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.special);
        LoginBonusPlayer* player = LoginBonusPlayer::create(json(
            std::string(R"({"month": {"day": 4, "today_reward": "0:1000", "next_reward": "", "is_special_receivable": true, "rewards": [], "salaried_days": [], "show_popup": true, "special_reward": )") +
            c.special + "}}"));
        ASSERT_NE(player, nullptr);
        engine::Handle<LoginBonusPlayer> held(player);
        scene->addChild(player);
        player->playAnimation();
        // Frames run at 30 to the second, so 28 is just short of the popup's second and the 3 that
        // follow pass it.
        frames.step(28);
        EXPECT_EQ(childOf<LoginBonusSpecialPopup>(player), nullptr);
        // The expectation turns with the case: with a popup to come there must be no task yet,
        // without one the task must already exist.
        EXPECT_EQ(player->monthPanel()->task == nullptr, c.popup) << "the stamp waits only for a popup";
        frames.step(3);
        LoginBonusSpecialPopup* popup = childOf<LoginBonusSpecialPopup>(player);
        EXPECT_EQ(popup != nullptr, c.popup);
        if (popup) {
            settle(0.8f);
            // The popup has finished opening and the stamp is still held back; it is the close
            // that releases it, not the time.
            EXPECT_EQ(player->monthPanel()->task, nullptr);
            tap(popup, "CloseBtn");
            settle(0.8f);
            EXPECT_NE(player->monthPanel()->task, nullptr) << "stamping after the close";
        }
        // Removed so that the next case does not share the scene with a player that is still
        // running.
        player->removeFromParent();
    }
}

// Follows the picture files of set rewards from saving to deletion. The queue holds a set, an item
// and a set; the pictures are called 1.png and 3.png because the number is the entry's place in
// the queue and the item uses up number 2.
TEST_F(LoginBonusTest, SavedSetPicturesAreNumberedByPushOrderAndGoWithThePlayer) {
    const std::string reply = "{\"newbie\": " + sheet(1, "0:1", "", "1") + ", \"campaign\": [" +
                              sheet(2, "1:1", "", "\"1:1\"") + ", " + sheet(3, "1:1", "", "1") + "]}";
    std::vector<std::string> files;
    {
        LoginBonusPlayer* player = LoginBonusPlayer::create(json(reply));
        ASSERT_NE(player, nullptr);
        engine::Handle<LoginBonusPlayer> held(player);
        // Counts the item's number too, so it is 3 although two files are written.
        EXPECT_EQ(player->savedImageCount(), 3);
        // An entry is marked as saved in a callback that runs with the frames, so the marks cannot
        // be read straight after create().
        frames.step(2);
        for (const auto& entry : player->performedData()) {
            if (entry.specialImageSaved) files.push_back(entry.specialImagePath);
        }
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(std::filesystem::path(files[0]).filename(), "1.png");
        EXPECT_EQ(std::filesystem::path(files[1]).filename(), "3.png");
        // The name of a set, where the reward is given as a number, does not come from an item
        // code.
        EXPECT_EQ(player->performedData()[0].specialName, "旅人");
        for (const auto& file : files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    // The handle went with the block above and the player was never in a scene, so nothing holds
    // it now; its pictures must go with it.
    frames.step(2);
    for (const auto& file : files) EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

// Covers a player that dies between the writing of its picture and the callback for it. Nobody is
// left to own the file, so the callback has to delete it.
TEST_F(LoginBonusTest, ASaveThatFinishesAfterThePlayerIsGoneDeletesItsFile) {
    {
        // No frame is stepped inside this block, which keeps the callback waiting until the player
        // is gone.
        LoginBonusPlayer* player = LoginBonusPlayer::create(json("{\"campaign\": [" + sheet(2, "1:1", "", "1") + "]}"));
        ASSERT_NE(player, nullptr);
        engine::Handle<LoginBonusPlayer> held(player);
    }
    const std::string file = engine::FileSystem::shared().writePath("1.png");
    EXPECT_TRUE(std::filesystem::exists(file)) << "written, its callback still queued";
    frames.step(2);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace

namespace {

// Every movie and layout the login bonus names, with the labels, events, instances, images and
// nodes its code binds.
TEST(LoginBonusAssetsTest, TheMoviesAndLayoutsCarryWhatTheCodeBinds) {
    // The movies are read straight from the source tree, with no scene or player, so a plain TEST
    // is enough.
    const std::string root = std::string(MIVY_SOURCE_DIR) + "/assets/";
    // Labels, events and instances are looked up in the root movie, images in the movie as a
    // whole. An empty list means that nothing of that kind is checked for the movie.
    const struct {
        const char* file;
        std::vector<std::string> labels, events, instances, images;
    } movies[] = {
        {LoginBonusMonthPanel::kFile, {"start", "end"}, {"date_select"},
         {"main_mc", "base_sheet", "title", "stamp_base", "stamp_day1", "stamp_day31", "day_28_stamp", "day_31_stamp"},
         {"graphic_icon_day01.png", "graphic_icon_day31.png", "graphic_number_icon.png"}},
        {LoginBonusCampaignPanel::kFile, {"start", "end"}, {}, {"main_mc", "base_sheet", "title", "stamp_base"},
         {"graphic_icon_day01.png", "graphic_icon_day07.png", "graphic_icon_special.png"}},
        {LoginBonusSalariedPlayer::kFile, {"start0", "result1", "result2"}, {"start0_end", "result1_end", "result2_end"},
         {}, {}},
        {LoginBonusRewardPlayer::kFile, {"start1", "end1", "start3", "end3", "start4", "end4", "start0", "end0"},
         {"start1_end", "end1_end", "start3_end", "end3_end", "mission_name_in", "item_name_in"}, {"next"},
         {"graphic_icon_special.png"}},
    };
    for (const auto& m : movies) {
        SCOPED_TRACE(m.file);
        support::MovieAssets movie(root + m.file);
        // Reported with the loader's own error; the lookups after it need a loaded movie.
        ASSERT_TRUE(movie.loaded()) << movie.error();
        for (const auto& l : m.labels) EXPECT_TRUE(support::MovieAssets::hasLabel(movie.root(), l)) << l;
        const auto events = support::MovieAssets::events(movie.root());
        for (const auto& e : m.events) EXPECT_EQ(events.count(e), 1u) << e;
        for (const auto& i : m.instances) EXPECT_NE(support::MovieAssets::instance(movie.root(), i), nullptr) << i;
        for (const auto& i : m.images) EXPECT_TRUE(movie.hasImage(i)) << i;
    }
    support::MovieAssets reward(root + LoginBonusRewardPlayer::kFile);
    // Skipping the special flash leaves the root movie on this frame, so the movie has to be at
    // least that long.
    EXPECT_GE(reward.root().frames, LoginBonusRewardPlayer::kSpecialEndFrame);
    support::MovieAssets month(root + LoginBonusMonthPanel::kFile);
    const lwf::MovieData* sheet = support::MovieAssets::instance(month.root(), "main_mc");
    ASSERT_NE(sheet, nullptr);
    const auto sheetEvents = support::MovieAssets::events(*sheet);
    // The sheet goes to the label of today's date and waits for that day's end event, so each of
    // the 31 days needs both.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(*sheet, "day" + std::to_string(day))) << day;
        EXPECT_EQ(sheetEvents.count("day" + std::to_string(day) + "_end"), 1u) << day;
    }
    const lwf::MovieData* title = support::MovieAssets::instance(*sheet, "title");
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(support::MovieAssets::hasLabel(*title, "month_" + std::to_string(n)));
    const lwf::MovieData* stamp = support::MovieAssets::instance(*sheet, "stamp_day5");
    // One day's stamp stands for the others here; these are the three looks a stamped day can
    // take.
    for (const char* l : {"got", "yuukyuu", "yuukyuu_get"}) EXPECT_TRUE(support::MovieAssets::hasLabel(*stamp, l)) << l;
    // A day at the end of the month needs two looks: its own, and "non" for a month that lacks it.
    for (const char* l : {"day_30", "non"}) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(*support::MovieAssets::instance(*sheet, "day_30_stamp"), l)) << l;
    }
    support::MovieAssets week(root + LoginBonusCampaignPanel::kFile);
    const lwf::MovieData* weekSheet = support::MovieAssets::instance(week.root(), "main_mc");
    // The campaign sheet covers a week, so end events are needed for days 1 to 7.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(support::MovieAssets::events(*weekSheet).count("day" + std::to_string(day) + "_end"), 1u);
    for (const char* l : {"newbie", "special"}) EXPECT_TRUE(support::MovieAssets::hasLabel(*support::MovieAssets::instance(*weekSheet, "title"), l));
}

// Adds nothing to its base; it gives the layout test a suite name of its own and the engine set-up
// that building real nodes needs.
class LoginBonusLayoutTest : public uitest::UiFixture {};

TEST_F(LoginBonusLayoutTest, TheLayoutsCarryTheNodesTheCodeBinds) {
    // The names are paths with dots: "Popup.Info.Days" is looked for inside "Popup.Info", so
    // moving a node to another parent in the layout fails here just as renaming it does.
    const struct {
        const char* file;
        std::vector<std::string> nodes;
    } layouts[] = {
        {LoginBonusScene::kLayoutFile, {"SalariedBtn", "AllSalariedBtn", "InfoBtn", "ReturnBtn"}},
        {LoginBonusScene::kConfirmFile,
         {"Popup.Info", "Popup.Info.Days", "Popup.Msg", "Popup.Use.Num", "Popup.Use.Icon", "Popup.Have.Num",
          "Popup.Have.Icon", "ExecuteBtn", "CancelBtn"}},
        {LoginBonusScene::kPurchaseFile, {"Popup.Use.Num", "Popup.Have.Num", "PurchaseBtn", "CancelBtn"}},
        {LoginBonusScene::kNotLoginFile, {"Popup.Msg", "CloseBtn"}},
        {LoginBonusScene::kInfoFile, {"Popup", "CloseBtn"}},
        {LoginBonusSpecialPopup::kFile,
         {"Popup.Avatar", "Popup.Frame.MagicPt", "Popup.Frame.ChantPt", "Popup.Frame.IntePt", "Popup.Frame.SkillVal",
          "Popup.Icon0", "Popup.Icon3", "CloseBtn"}},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.file);
        // The node is not added to a scene, so the handle is what keeps it alive while its
        // children are looked up.
        engine::Handle<CSLoaderEx> layout(CSLoaderEx::createNode(l.file));
        ASSERT_NE(layout.get(), nullptr);
        for (const auto& path : l.nodes) EXPECT_NE(layout->searchChild(path), nullptr) << path;
    }
}

}  // namespace

namespace {

using lbtest::LoginBonusTest;

// Two things can end the stamp animation, a tap and the movie's last frame. Both are brought into
// one frame here, and the end callback must still run once.
TEST_F(LoginBonusTest, TheStampAnimationEndsOnceWhenATapAndItsEndFallInOneFrame) {
    LoginBonusSalariedPlayer* stamp = LoginBonusSalariedPlayer::create();
    ASSERT_NE(stamp, nullptr);
    int ended = 0;
    stamp->endCallback = [&] { ++ended; };
    scene->addChild(stamp);
    stamp->play();
    frames.step(2);
    // The result's last frame is entered in the frame of the tap.
    stamp->lwfNode->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, 59);
    // Sent before the next frame is stepped, so the tap and the movie's end are handled together.
    touches.tap(200, 160);
    // More than the one frame needed, so that a second callback arriving a little later would be
    // counted as well.
    frames.step(3);
    EXPECT_EQ(ended, 1);
}

}  // namespace
