/*
 * Checks the header bar against known player figures: what it shows when made, how its counters
 * and gauges move frame by frame, and how action points recover with the clock. A typical test
 * sets the tables, adds a header to the scene, changes a table or the clock, then steps frames and
 * reads the texts and bars back from the layout. Changing a table does not by itself tell the
 * header; announce sends the event that makes it count to the new figures. Other tests cover the
 * long-press status popup, the level gauge, the heading icons and the slide in and out.
 */
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "engine/network/HttpClient.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "frame/ActPtClock.h"
#include "frame/CountUpLabel.h"
#include "frame/GaugeTween.h"
#include "frame/Header.h"

using frametest::kNow;

namespace {

class HeaderTest : public frametest::FrameTest {
protected:
    // A negative heading picks the create overload without a heading type. The scene holds the
    // header, so a test should not use the pointer after removeFromParent.
    Header* addHeader(int heading = -1) {
        Header* header = heading < 0 ? Header::create() : Header::create(static_cast<Header::HeadingType>(heading));
        EXPECT_NE(header, nullptr);
        if (header) scene->addChild(header);
        return header;
    }
    static std::string bitmapText(Header* header, const std::string& path) {
        auto* text = header->layout()->searchChild<engine::ui::BitmapText>(path);
        return text ? text->string() : "<none>";
    }
    // Takes a layout rather than a header so that the popup can be read the same way. A missing
    // bar gives -1, which no real percentage equals.
    static float barPercent(CSLoaderEx* layout, const std::string& path) {
        auto* bar = layout->searchChild<engine::ui::LoadingBar>(path);
        return bar ? bar->percent() : -1;
    }
    static std::string text(CSLoaderEx* layout, const std::string& path) {
        auto* label = layout->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    // The listeners run before this returns: a test can read the counter's new step size straight
    // afterwards, without a frame between.
    static void announce() { engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate); }
};

// No frame is stepped here, so the first figures must be set during creation and not counted up
// from zero. The gauge is 10 of 20, and the stamp equals the clock, which leaves a full three
// minutes to the next point.
TEST_F(HeaderTest, ShowsTheFiguresAtOnceWhenItIsMade) {
    Header* header = addHeader();
    EXPECT_EQ(bitmapText(header, "base.stone_num"), "1,000");
    EXPECT_EQ(bitmapText(header, "base.game_money_num"), "5,000");
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "10");
    EXPECT_EQ(text(header->layout(), "base.actpt_max"), "20");
    EXPECT_EQ(bitmapText(header, "base.actpt_after_time"), "03:00");
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_gauge"), 50);
}

TEST_F(HeaderTest, RecoveredPointsCountUpAndThePointThatWrapsGoesIntoTheStatusRecord) {
    // 185 seconds make one whole point of 180 and 5 seconds of the next, hence 11 points and 175
    // seconds, or 02:55, to go.
    setStatus(10, 20, kNow - 185, 0, 12, 3400);
    Header* header = addHeader();
    frames.step();
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "11");
    EXPECT_EQ(bitmapText(header, "base.actpt_after_time"), "02:55");

    setNow(kNow - 185 + 359);
    frames.step();
    EXPECT_EQ(bitmapText(header, "base.actpt_after_time"), "00:01");
    // The display already says 11, but the record keeps 10: the first point was complete before
    // the header existed, so the header has not yet seen the countdown wrap.
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getActpt(), 10) << "nothing written before the wrap";

    // Two full periods of 180 seconds after the old stamp, the second point completes and the
    // countdown starts again at 03:00.
    const long wrap = kNow - 185 + 360;
    setNow(wrap);
    frames.step();
    EXPECT_EQ(bitmapText(header, "base.actpt_after_time"), "03:00");
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "12");
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    EXPECT_EQ(status->getActpt(), 12);
    // The stamp moves together with the points. If 12 were stored with the old stamp, the same 360
    // seconds would count a second time.
    EXPECT_EQ(status->getActptRecDate(), wrap);
    // hasShared is asked first, so the check does not call shared when there is no client.
    EXPECT_FALSE(engine::net::HttpClient::hasShared() && engine::net::HttpClient::shared().pendingCount() > 0)
        << "the recovery is the device's own: no request";
}

TEST_F(HeaderTest, ADeviceClockBehindTheStampKeepsThePoints) {
    setStatus(10, 20, kNow + 100, 0, 12, 3400);
    Header* header = addHeader();
    // The clock runs from 100 to 61 seconds before the stamp, so the elapsed time stays negative
    // throughout and must not take points away.
    for (int i = 0; i < 40; ++i) {
        setNow(kNow + i);
        frames.step();
    }
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "10");
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getActpt(), 10);
}

TEST_F(HeaderTest, PointsOverTheMaximumShowOrangeWithAFullGaugeAndTheOverGaugeAfterIt) {
    // 50 points above a maximum of 100 fill half of the over-gauge. It still reads 0 at creation
    // and gets its value on the first frame, after the main gauge has been found full.
    setStatus(150, 100, kNow, 0, 12, 3400);
    Header* header = addHeader();
    auto* points = header->layout()->searchChild<engine::ui::BitmapText>("base.actpt_num");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->color(), engine::Color3(255, 127, 0));
    EXPECT_EQ(bitmapText(header, "base.actpt_after_time"), "--:--");
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_gauge"), 100);
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_over_gauge"), 0) << "the over-gauge waits for the gauge";
    frames.step();
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_over_gauge"), 50);

    // A further rise leaves the gauge full, so the over-gauge is not looked at again.
    setStatus(180, 100, kNow, 0, 12, 3400);
    announce();
    frames.stepSeconds(1.0f);
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "180");
    // 80 points over would be 80 percent, but the bar stays at the earlier 50.
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_over_gauge"), 50);

    // Dropping below the maximum brings back the white colour and an ordinary share, 50 of 100.
    setStatus(50, 100, kNow, 0, 12, 3400);
    announce();
    frames.stepSeconds(1.0f);
    EXPECT_EQ(points->color(), engine::Color3::white());
    EXPECT_FLOAT_EQ(barPercent(header->layout(), "base.actpt_gauge"), 50);
}

TEST_F(HeaderTest, CountersMoveAFifthOfTheWayAtLeastOneEachFrame) {
    struct Case {
        int from, to, step;
        // A fifth of 100 is 20. A fifth of 3 would round to 0 and the counter would never arrive,
        // so the step is at least 1 in the direction of travel, which gives 1 and -1.
        const char* afterOneFrame;
    } cases[] = {{1000, 1100, 20, "1,020"}, {1000, 1003, 1, "1,001"}, {1003, 1000, -1, "1,002"}};
    for (const Case& c : cases) {
        setPlayer(c.from, 5000, 250, 30, "アリス");
        Header* header = addHeader();
        // The new figures come after the header is made; set earlier, they would be shown at once
        // and there would be nothing to count.
        setPlayer(c.to, 5000, 250, 30, "アリス");
        announce();
        EXPECT_EQ(header->stoneCounter().stepSize(), c.step) << c.from << " to " << c.to;
        frames.step();
        EXPECT_EQ(bitmapText(header, "base.stone_num"), c.afterOneFrame) << c.from << " to " << c.to;
        frames.stepSeconds(0.5f);
        EXPECT_EQ(header->stoneCounter().shown(), c.to);
        // Removed last, because the header's counter is read just above. It also keeps this header
        // from hearing the next case's event.
        header->removeFromParent();
    }
}

TEST_F(HeaderTest, AnUpdateEventMakesEveryHeaderOnScreenCountToTheNewFigures) {
    Header* first = addHeader();
    Header* second = addHeader(Header::kHeadingShop);
    setPlayer(1200, 6500, 250, 30, "アリス");
    announce();
    frames.stepSeconds(1.0f);
    for (Header* header : {first, second}) {
        EXPECT_EQ(bitmapText(header, "base.stone_num"), "1,200");
        EXPECT_EQ(bitmapText(header, "base.game_money_num"), "6,500");
    }
    // A header that has left the screen no longer hears the event.
    second->removeFromParent();
    setPlayer(900, 6500, 250, 30, "アリス");
    announce();
    frames.stepSeconds(1.0f);
    EXPECT_EQ(bitmapText(first, "base.stone_num"), "900");
}

TEST_F(HeaderTest, AReloadOfThePlayerTablesIsReadFreshWithNothingKeptFromTheOldOnes) {
    Header* header = addHeader();
    frames.step();
    // The user table load destroys the tables and makes new ones.
    UserStatus::destroyInstance();
    UserData::destroyInstance();
    // These frames run while neither table is loaded. A header that kept a pointer to the old
    // record would read a destroyed object here.
    frames.stepSeconds(0.2f);
    setPlayer(2000, 7000, 250, 30, "アリス");
    setStatus(15, 25, kNow, 0, 12, 3400);
    announce();
    frames.stepSeconds(1.0f);
    EXPECT_EQ(bitmapText(header, "base.stone_num"), "2,000");
    EXPECT_EQ(bitmapText(header, "base.actpt_num"), "15");
    EXPECT_EQ(text(header->layout(), "base.actpt_max"), "25");
}

TEST_F(HeaderTest, AHalfSecondPressOpensTheFilledStatusPopupUnlessTouchIsOff) {
    // 2 min 30 s to the next point.
    setStatus(10, 20, kNow - 30, 0, 12, 3400);
    Header* header = addHeader();
    frames.step();
    header->setTouchEnable(false);
    // The press lasts longer than the half second that opens the popup, so only the touch setting
    // can be what keeps it closed.
    touches.press(200, 302);
    frames.stepSeconds(0.7f);
    touches.release();
    EXPECT_EQ(header->statusPopup(), nullptr);

    header->setTouchEnable(true);
    touches.press(200, 302);
    frames.stepSeconds(0.4f);
    EXPECT_EQ(header->statusPopup(), nullptr) << "not before half a second";
    // Brings the press to 0.6 seconds in all, just past the limit.
    frames.stepSeconds(0.2f);
    touches.release();
    CSPopup* popup = header->statusPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->parent(), scene) << "on the screen layer, or the scene when it has none";
    EXPECT_EQ(popup->localZ(), Header::kStatusPopupZ);
    EXPECT_EQ(text(popup, "Popup.Name.Text"), "アリス");
    EXPECT_EQ(text(popup, "Popup.Lv.Frame.Num"), "12");
    EXPECT_EQ(text(popup, "Popup.ActPt.Frame.Current"), "10");
    EXPECT_EQ(text(popup, "Popup.ActPt.Frame.Max"), "20");
    EXPECT_EQ(text(popup, "Popup.Stone.Num"), "1,000個");
    EXPECT_EQ(text(popup, "Popup.Money.Num"), "5,000枚");
    EXPECT_EQ(text(popup, "Popup.FriendCoin.Num"), "250枚");
    EXPECT_EQ(text(popup, "Popup.Ring.Num"), "30個");
    // Level 13 starts at 4000, so 3400 leaves 600 to go, and 400 of 1000 fills the gauge to 40
    // percent.
    EXPECT_EQ(text(popup, "Popup.Lv.あと.AfterExp"), "600");
    EXPECT_FLOAT_EQ(barPercent(popup, "Popup.Lv.Gauge"), 40);
    frames.step();
    // Nine of the ten missing points take 3 minutes each, 27 in all. The point under way has 2 min
    // 30 s left, counted as 2 whole minutes plus 1 for the started one.
    EXPECT_EQ(text(popup, "Popup.ActPt.AfterMin"), "30") << "(20 - 10 - 1) x 3 + 2 + 1 minutes";
    EXPECT_FLOAT_EQ(barPercent(popup, "Popup.ActPt.Gauge"), 50);

    // The popup is kept and filled again for the next press.
    popup->close();
    // Lets the closing finish before the popup is opened again.
    frames.stepSeconds(0.6f);
    setPlayer(1000, 5000, 250, 30, "ボブ");
    header->openPlayerStatusInfoPopup();
    EXPECT_EQ(header->statusPopup(), popup);
    EXPECT_EQ(text(popup, "Popup.Name.Text"), "ボブ");
}

TEST_F(HeaderTest, TheTopLevelOfTheExpTableShowsNothingLeftAndFullGauges) {
    // Level 14 is the last row, so there is no next threshold to subtract from. The result must be
    // 0 left and a full gauge, not a negative number or a division by zero.
    setStatus(10, 20, kNow, 0, 14, 6000);
    Header* header = addHeader(Header::kHeadingLevelGauge);
    header->openPlayerStatusInfoPopup();
    ASSERT_NE(header->statusPopup(), nullptr);
    EXPECT_EQ(text(header->statusPopup(), "Popup.Lv.あと.AfterExp"), "0");
    EXPECT_FLOAT_EQ(barPercent(header->statusPopup(), "Popup.Lv.Gauge"), 100);
    ASSERT_NE(header->levelGaugeMovie(), nullptr);
    frames.stepSeconds(2.6f);
    // The movie starts at -10 and rises by 55 for a full level, so it ends at 45.
    EXPECT_FLOAT_EQ(header->levelGaugeMovie()->positionY(), -10 + 55.0f);
}

TEST_F(HeaderTest, TheLevelGaugeRisesWithTheShareOfTheLevelDone) {
    Header* header = addHeader(Header::kHeadingLevelGauge);
    ASSERT_NE(header->levelGaugeMovie(), nullptr);
    frames.stepSeconds(2.6f);
    // 400 of the 1,000 experience between levels 12 and 13.
    EXPECT_NEAR(header->levelGaugeMovie()->positionY(), -10 + 0.4f * 55.0f, 1e-3);
}

TEST_F(HeaderTest, HeadingButtonsOpenTheirHomeViewAndPicturesNothing) {
    screens.install({"home"});
    struct Case {
        int heading;
        int view;  // -1: a picture
    } cases[] = {{Header::kHeadingSummons, -1}, {Header::kHeadingLand, -1}, {Header::kHeadingEquipment, 2},
                 {Header::kHeadingCharacter, 1}, {Header::kHeadingHouse, 0},  {Header::kHeadingShop, 4}};
    for (const Case& c : cases) {
        screens.calls.clear();
        // Set again for each case, since opening a screen in the case before may have changed this
        // static flag.
        SceneBase::_sceneReplaceScene = true;
        Header* header = addHeader(c.heading);
        // The icon stands in the top-left corner.
        touches.tap(20, 310);
        if (c.view < 0) {
            EXPECT_TRUE(screens.calls.empty()) << c.heading;
        } else {
            ASSERT_EQ(screens.calls.size(), 1u) << c.heading;
            EXPECT_EQ(screens.calls[0].args.at("view").asInt(), c.view);
        }
        header->removeFromParent();
    }
    // A type without an icon must still give a working header, whose one child is the layout
    // itself.
    Header* plain = addHeader(7);
    EXPECT_EQ(plain->children().size(), 1u) << "types above 6 add nothing beside the layout";
}

TEST_F(HeaderTest, HeadersMadeWithoutStartViewSlideInFromAbove) {
    Header* header = Header::createWithoutStartView();
    ASSERT_NE(header, nullptr);
    scene->addChild(header);
    // Before the first frame the header already waits at the hidden offset, so it does not flash
    // in its final place.
    EXPECT_FLOAT_EQ(header->positionY(), Header::kHiddenOffset);
    frames.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(header->positionY(), 0);
    header->endView(0.2f);
    // Steps a little past the 0.2 seconds given to endView, as the header is hidden once the slide
    // has ended.
    frames.stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(header->positionY(), Header::kHiddenOffset);
    EXPECT_FALSE(header->isVisible());
}

}  // namespace
