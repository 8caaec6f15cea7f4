/*
 * Checks what the action point layer does with the server's answer to its refresh: it offers the
 * recovery popup below the maximum, shows a notice at the maximum, and leaves with no popup if the
 * status is missing. The fixture loads a status of its own and installs a counting maker for the
 * recovery popup. A test adds the layer to the scene, waits for the answer, and then follows the
 * removal of the popup and of the layer around it.
 */
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "data/user/UserStatus.h"
#include "ui/CSPopup.h"
#include "popup/HealActPtPopup.h"
#include "popup/NoticeScreens.h"

namespace {

constexpr const char* kLayout = "csb/store/PopUpUselessActRecoverPopup.csb";

// Only the points and their maximum vary. statusReply(12, 30) describes a player who is 18 points
// short.
std::string statusReply(int actpt, int actptMax) {
    return R"([{"result": {"user_status": {"actpt": )" + std::to_string(actpt) + R"(, "actpt_max": )" +
           std::to_string(actptMax) + R"(, "lv": 12, "own_id": 1001}}}])";
}

class HealActPtPopupTest : public popuptest::PopupServerTest {
protected:
    void SetUp() override {
        PopupServerTest::SetUp();
        // 3 of 30 differs from the points in both successful answers, so the value read later
        // tells whether the answer reached the table.
        popuptest::load<UserStatus>(engine::ValueMap{{"1", engine::Value(engine::ValueMap{
                                                                {"actpt", engine::Value(3)},
                                                                {"actpt_max", engine::Value(30)}})}});
        // The recovery popup of the quest road, as its library installs it.
        SceneFactory::setPopupMaker(NoticeScreens::kStoryActpt, [this](const SceneArgs&) -> engine::Node* {
            // Counted before the popup is built, so the count shows how often the layer asked for
            // one.
            ++recoveryPopups;
            CSPopup* popup = CSPopup::create(kLayout, "Popup", {"CloseBtn"});
            if (popup) popup->setCloseButtonCallback("CloseBtn");
            return popup;
        });
    }
    void TearDown() override {
        UserStatus::destroyInstance();
        PopupServerTest::TearDown();
    }
    HealActPtPopup* start() {
        HealActPtPopup* layer = HealActPtPopup::create();
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        // Also ends when the layer has left the scene, so that a layer which goes without a popup
        // does not hold up the test.
        EXPECT_TRUE(waitFor([layer] { return layer->popup() != nullptr || !layer->parent(); }));
        return layer;
    }
    int recoveryPopups = 0;
};

TEST_F(HealActPtPopupTest, BelowTheMaximumItOffersTheRecoveryAndClosingRemovesTheLayer) {
    ASSERT_TRUE(server->script(HealActPtPopup::kUpdateActPtPath, statusReply(12, 30)));
    // The handle keeps the layer alive once it is out of the scene, where its parent is read at
    // the end.
    engine::Handle<HealActPtPopup> layer(start());
    ASSERT_EQ(server->received(HealActPtPopup::kUpdateActPtPath).size(), 1u);
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getActpt(), 12) << "the table is refreshed";
    EXPECT_EQ(recoveryPopups, 1);
    ASSERT_NE(layer->popup(), nullptr);
    EXPECT_EQ(layer->popup()->file(), kLayout);
    // The popup hangs under the layer, so removing the popup alone would leave an empty layer in
    // the scene.
    EXPECT_EQ(layer->popup()->parent(), layer.get());
    tapButton(layer->popup(), "CloseBtn");
    frames.stepSeconds(0.6f);
    frames.step();
    EXPECT_EQ(layer->parent(), nullptr) << "the whole layer goes";
}

TEST_F(HealActPtPopupTest, AtTheMaximumItSaysNoneIsNeededAndClosingRemovesTheLayer) {
    // The fixture answers with the points at their maximum.
    engine::Handle<HealActPtPopup> layer(start());
    const UserStatusValueEx* status = UserStatus::getOrCreate()->getValue();
    EXPECT_EQ(status->getActpt(), status->getActptMax());
    EXPECT_EQ(status->getActptMax(), 30);
    EXPECT_EQ(recoveryPopups, 0);
    ASSERT_NE(layer->popup(), nullptr);
    EXPECT_EQ(layer->popup()->file(), HealActPtPopup::kUselessFile);
    CSPopup* popup = layer->popup();
    // The notice takes itself out of the scene, and without this handle reading its parent
    // afterwards could touch a destroyed object.
    engine::Handle<CSPopup> keep(popup);
    tapButton(popup, "CloseBtn");
    frames.stepSeconds(0.6f);
    EXPECT_EQ(popup->parent(), nullptr) << "the notice removes itself";
    // The layer is given one more frame to follow its notice.
    frames.step();
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(HealActPtPopupTest, AReplyWithoutTheStatusChangesNothingAndIsReportedAsUnexpected) {
    ASSERT_TRUE(server->script(HealActPtPopup::kUpdateActPtPath, R"([{"result": {"other": 1}}])"));
    // Built by hand because start() waits for a popup or a removal, while this test has to look at
    // the state as soon as the failure is reported.
    HealActPtPopup* layer = HealActPtPopup::create();
    scene->addChild(layer);
    engine::Handle<HealActPtPopup> keep(layer);
    ASSERT_TRUE(waitFor([] { return HttpClientEx::getInstance()->reportedFailureCount() > 0; }));
    // Still the 3 from SetUp.
    EXPECT_EQ(UserStatus::getOrCreate()->getValue()->getActpt(), 3);
    EXPECT_EQ(layer->popup(), nullptr);
    frames.step(3);
    EXPECT_EQ(layer->parent(), nullptr) << "nothing to offer: the empty layer goes";
}

}  // namespace
