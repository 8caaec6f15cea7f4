/*
 * Plays the friend application layer against a scripted server and checks the requests it sends,
 * the popup it shows and how often it reports its end. A test scripts a reply if it needs a
 * special one, calls start(), waits until the lookup has filled the profile, then taps buttons and
 * steps frames. The end callback and a touch listener below the layer write to counters in the
 * fixture, which the tests read afterwards. Replies have to be scripted before start(), because
 * the lookup belongs to the layer's start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UserFriend.h"
#include "engine/EventDispatcher.h"
#include "engine/TouchListener.h"
#include "engine/ui/Text.h"
#include "social/SocialServices.h"
#include "support/SceneQuery.h"
#include "ui/CSPopup.h"
#include "popup/FriendBattleResultApplyLayer.h"
#include "popup/FriendProfile.h"

namespace {

using Layer = FriendBattleResultApplyLayer;

// Builds an apply reply with the flag as a bare JSON number, so applyReply(-1) yields "apply_flg":
// -1. The friend table in it has two rows, under the keys "1" and "9", whatever the flag is.
std::string applyReply(int flag) {
    return R"([{"result": {"apply_flg": )" + std::to_string(flag) +
           R"(, "user_friend": {"1": {"friend_own_id": 1, "num": 10}, "9": {"friend_own_id": 2001, "accept_flg": 0, "apply_kind": 0}}}}])";
}

class FriendApplyLayerTest : public popuptest::PopupServerTest {
protected:
    void SetUp() override {
        PopupServerTest::SetUp();
        SocialServices::install();
        // The table starts empty, so rows found after the first application can only have come
        // from its reply.
        popuptest::load<UserFriend>(engine::ValueMap{});
        // The result screen under the layer.
        auto* below = engine::TouchListener::create();
        // Returning true claims the touch. The counter therefore goes up for a touch that gets
        // past the layer, and the tests expect it to stay at 0.
        below->setBeganHandler([this](engine::Touch*, engine::Event*) {
            ++screenTouches;
            return true;
        });
        engine::Director::shared().eventDispatcher().addFixedListener(below, 10);
    }
    void TearDown() override {
        // The profile maker and the friend table are static and would outlive the test, so they
        // are cleared before the base class tears down.
        FriendProfile::setMaker({});
        UserFriend::destroyInstance();
        PopupServerTest::TearDown();
    }
    // Adds a new layer to the scene and starts it for the given id. The handle keeps the layer
    // alive after it has left the scene, so a test can still ask for its parent. It holds one
    // layer at a time: the next call replaces it.
    Layer* start(unsigned int ownId = 2001) {
        Layer* layer = Layer::create();
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        // Has to be set before start(), because the end callback reads the layer through this
        // handle.
        held = layer;
        layer->start(ownId, [this] {
            ++ends;
            // Adds 1 only if the layer still has a parent when the callback runs, so 0 means that
            // it had already been removed each time.
            endsWhileLayerShown += held->parent() != nullptr;
        });
        return layer;
    }
    // Until the lookup has filled the profile.
    bool waitForProfile(Layer* layer) {
        // The profile opens before its data arrives, so an open popup is no sign of a finished
        // lookup. A missing label and an empty one both keep the wait going.
        return waitFor([layer] {
            auto* name = layer->profilePopup()->searchChild<engine::ui::Text>("Frame.Name.Text");
            return name && !name->string().empty();
        });
    }
    static std::string text(CSLoaderEx* popup, const std::string& path) {
        auto* label = popup->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    bool unexpectedErrorShown() const {
        return !support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); })
                    .empty();
    }

    engine::Handle<Layer> held;
    int ends = 0;
    int endsWhileLayerShown = 0;
    int screenTouches = 0;
};

TEST_F(FriendApplyLayerTest, TheLookupSendsTheIdAsTextAndClosingTheProfileEndsOnce) {
    Layer* layer = start();
    EXPECT_TRUE(layer->profilePopup()->isOpen()) << "open at once, still empty";
    ASSERT_TRUE(waitForProfile(layer));
    const engine::ValueMap params = sent(Layer::kFindPath);
    ASSERT_EQ(params.count("find_own_id"), 1u);
    // The type is checked apart from the value: start() takes the id as an unsigned number, but
    // the request has to carry it as a string.
    EXPECT_EQ(params.at("find_own_id").type(), engine::Value::Type::String);
    EXPECT_EQ(params.at("find_own_id").asString(), "2001");
    CSPopup* profile = layer->profilePopup();
    EXPECT_EQ(text(profile, "Frame.Name.Text"), "リリア");
    EXPECT_EQ(text(profile, "Frame.Degree.Text"), "見習い冒険者") << "the name of リリア's set title";
    EXPECT_EQ(text(profile, "Frame.Level.Num"), "24");
    EXPECT_EQ(text(profile, "Frame.FriendLv.Num"), "1") << "no bond with the player yet";
    EXPECT_EQ(text(profile, "Frame.Word.Text"), "よろしくお願いします！");
    EXPECT_EQ(profile->searchChild("Frame.Mon0")->children().size(), 2u) << "its level and the icon";
    EXPECT_TRUE(profile->searchChild("Frame.Mon2.Lv")->isVisible());

    tapButton(profile, "CloseBtn");
    touches.tapNode(profile->searchChild("CloseBtn"));  // a second tap while it closes
    // The time lets the closing run out, and the two frames after it give the layer a chance to
    // leave the scene and call back.
    frames.stepSeconds(0.6f);
    frames.step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endsWhileLayerShown, 0) << "the end callback runs after the layer is gone";
    EXPECT_EQ(layer->parent(), nullptr);
    // Closing without a tap on the apply button must send no application.
    EXPECT_TRUE(server->received(Layer::kApplyPath).empty());
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(FriendApplyLayerTest, ApplyingShowsTheOutcomeOfEachFlagAndItsCloseEndsOnce) {
    // 1 leads to the success popup and -1 to the over popup. -2, 0 and 5 share the failure popup,
    // so a flag with no popup of its own falls back to failure.
    const struct {
        int flag;
        const char* file;
    } cases[] = {{1, Layer::kSuccessFile}, {-1, Layer::kOverFile}, {-2, Layer::kFailureFile}, {0, Layer::kFailureFile},
                 {5, Layer::kFailureFile}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // Set back in each round so that the count of 1 below belongs to this flag alone.
        ends = 0;
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(Layer::kApplyPath, applyReply(c.flag)));
        Layer* layer = start();
        ASSERT_TRUE(waitForProfile(layer));
        tapButton(layer->profilePopup(), "ApplyBtn");
        ASSERT_TRUE(waitFor([layer] { return layer->outcomePopup() != nullptr; }));
        EXPECT_FALSE(layer->profilePopup()->isOpen());
        const engine::ValueMap params = sent(Layer::kApplyPath);
        ASSERT_EQ(params.count("friend_own_id"), 1u);
        EXPECT_EQ(params.at("friend_own_id").type(), engine::Value::Type::String);
        EXPECT_EQ(params.at("friend_own_id").asString(), "2001");
        EXPECT_EQ(layer->outcomePopup()->file(), c.file);
        // The reply's rows "1" and "9" give 2. The profile's own data does not add a row.
        EXPECT_EQ(UserFriend::getOrCreate()->getValueMax(), 2) << "the friend table is the reply's";
        touches.tap(10, 10);
        // This counter is not set back between rounds, so it has to stay at 0 through all five
        // flags.
        EXPECT_EQ(screenTouches, 0) << "nothing reaches the screen below";
        tapButton(layer->outcomePopup(), "CloseBtn");
        // A second tap on the closing outcome must not lead to a second end callback.
        touches.tapNode(layer->outcomePopup()->searchChild("CloseBtn"));
        frames.stepSeconds(0.6f);
        frames.step(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(layer->parent(), nullptr);
    }
}

TEST_F(FriendApplyLayerTest, TouchesNeverReachTheScreenWhileTheLookupRuns) {
    // The server holds this reply back until openGate("find"), which keeps the lookup running for
    // as long as the test needs.
    ASSERT_TRUE(server->script(Layer::kFindPath, R"([{"holdUntil": "find"}])"));
    Layer* layer = start();
    frames.stepSeconds(0.6f);
    touches.tap(10, 10);
    touches.tap(284, 160);
    EXPECT_EQ(screenTouches, 0);
    ASSERT_TRUE(server->openGate("find"));
    ASSERT_TRUE(waitForProfile(layer));
    // The same spot is tapped again with the profile filled, since the layer has to block touches
    // in both states.
    touches.tap(10, 10);
    EXPECT_EQ(screenTouches, 0);
}

TEST_F(FriendApplyLayerTest, ALookupWithoutTheRecordOrWithAnIncompleteOneIsAnUnexpectedError) {
    // Each reply fails in another way: no friend record at all, a record with only two of its
    // keys, an owner_id of "20x1" that is no number, and two avatars where the third reply lists
    // four.
    const char* replies[] = {
        R"([{"result": {"other": 1}}])",
        R"([{"result": {"friend": {"owner_id": 2001, "name": "x"}}}])",
        R"([{"result": {"friend": {"owner_id": "20x1", "name": "x", "degree": "", "login": "", "friend_lv": 1,
            "lv": 1, "is_lock": 0, "word": "", "characters": [], "avatars": [0, 0, 0, 0]}}}])",
        R"([{"result": {"friend": {"owner_id": 2001, "name": "x", "degree": "", "login": "", "friend_lv": 1,
            "lv": 1, "is_lock": 0, "word": "", "characters": [], "avatars": [0, 0]}}}])",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        ends = 0;
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(Layer::kFindPath, reply));
        Layer* layer = start();
        // The failure count is what shows that the reply has been handled, because no profile data
        // will ever arrive to wait for.
        ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->reportedFailureCount() > 0; }));
        frames.step(3);
        EXPECT_TRUE(unexpectedErrorShown());
        EXPECT_EQ(layer->profile(), nullptr);
        EXPECT_EQ(ends, 1) << "the result screen goes on";
        EXPECT_EQ(layer->parent(), nullptr);
        // The failure count lives in the client, and the wait above is content with any count over
        // 0. Without a new client the next round would go on at once with this round's failure.
        HttpClientEx::destroyInstance();
        HttpClientEx::getInstance();
        // A popup left in the scene would satisfy unexpectedErrorShown() in the next round even if
        // that round showed none.
        for (engine::Node* popup :
             support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); })) {
            popup->removeFromParent();
        }
    }
}

TEST_F(FriendApplyLayerTest, AnApplyReplyWithoutItsKeysLeavesTheFriendTableAlone) {
    ASSERT_TRUE(server->script(Layer::kApplyPath, R"([{"result": {"apply_flg": 1}}])"));
    // One row with the id 7, which the reply does not mention. If it is still there afterwards,
    // the table was neither emptied nor replaced.
    popuptest::load<UserFriend>(engine::ValueMap{{"1", engine::Value(engine::ValueMap{{"friend_own_id", engine::Value(7)}})}});
    Layer* layer = start();
    ASSERT_TRUE(waitForProfile(layer));
    tapButton(layer->profilePopup(), "ApplyBtn");
    ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->reportedFailureCount() > 0; }));
    frames.step(3);
    // The flag of 1 alone is not enough for the success popup when the friend table is missing
    // from the reply.
    EXPECT_EQ(layer->outcomePopup(), nullptr);
    EXPECT_EQ(UserFriend::getOrCreate()->getValueMax(), 1);
    EXPECT_EQ(UserFriend::getOrCreate()->getValueFromPrimaryKey(7)->friend_own_id(), 7);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(unexpectedErrorShown());
}

}  // namespace
