/*
 * Drives the account takeover popup and the one-time password popup the way a player does: text
 * goes into the fields, buttons are tapped, and frames are stepped until the local server's reply
 * has been handled. The fixture adds each popup to the shared screen and opens it, then the tests
 * compare three things: what the popup shows, what request the server received, and what the
 * account file holds afterwards. A refused takeover must leave the account untouched, while an
 * accepted one must replace it and restart the game. Taps depend on the stepped clock, so pauses
 * between them are part of the test.
 */
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "core/HttpClientEx.h"
#include "core/LogoScene.h"
#include "core/SceneFactory.h"
#include "core/TransitionSwitchScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ui/EditBox.h"
#include "lib/JSON.h"
#include "startup/OneTimePasswordCreatePopup.h"
#include "startup/StartupScreens.h"
#include "startup/TakeoverPopup.h"
#include "support/ApiSteps.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "ui/ModalLayer.h"
#include "ui/RegistManager.h"

namespace {

using namespace startuptest;

constexpr const char* kTakeover = "/take_over/conf.php";
constexpr const char* kCreatePass = "/take_over/create_pass.php";

// Types into a field as the keyboard does, over whatever it held.
void type(engine::ui::EditBox* field, const std::string& text) {
    // An assertion here returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(field, nullptr);
    field->setText("");
    field->beginEditing();
    field->insertText(text);
    field->endEditing();
}

// Popups opened here become children of the fixture's screen, so several can be open in one test
// unless the test removes them itself.
class TakeoverPopupTest : public StartupTest {
protected:
    template <class P>
    P* openPopup() {
        // ASSERT macros need a void function, so a failed creation is recorded with EXPECT and
        // passed on as null; callers assert on the result before using it.
        P* shown = P::create();
        EXPECT_NE(shown, nullptr);
        if (!shown) return nullptr;
        screen->addChild(shown);
        shown->open();
        // The buttons slide in and become usable.
        frames.stepSeconds(0.6f);
        return shown;
    }
    void tap(CSPopup* shown, const std::string& button) { support::TouchInjector().tapNode(shown->searchChild(button)); }
    // A node that is absent counts as not shown, so a false result alone does not prove that the
    // layout has it. The layout test checks separately that these paths exist.
    bool shows(CSPopup* shown, const std::string& path) {
        engine::Node* node = shown->searchChild(path);
        return node && node->isVisible();
    }
    // The normal text and picture and their failure counterparts swap as pairs: with failed true
    // both failure nodes show and both normal ones are hidden, and the reverse otherwise.
    void expectFailureShown(TakeoverPopup* shown, bool failed) {
        EXPECT_EQ(shows(shown, "background.text"), !failed);
        EXPECT_EQ(shows(shown, "background.sprite"), !failed);
        EXPECT_EQ(shows(shown, "background.text_fail"), failed);
        EXPECT_EQ(shows(shown, "background.sprite_fail"), failed);
    }
};

TEST_F(TakeoverPopupTest, TheLayoutsCarryWhatThePopupsBind) {
    TakeoverPopup* takeover = openPopup<TakeoverPopup>();
    ASSERT_NE(takeover, nullptr);
    ASSERT_NE(takeover->idField(), nullptr);
    ASSERT_NE(takeover->passwordField(), nullptr);
    // Comparing pointers proves that the accessors return the very nodes the layout names, not
    // other edit boxes.
    EXPECT_EQ(takeover->searchChild("background.image_id.edit"), takeover->idField());
    EXPECT_EQ(takeover->searchChild("background.image_pass.edit"), takeover->passwordField());
    for (const char* path : {"background.text", "background.sprite", "background.text_fail", "background.sprite_fail",
                             "button_send", "button_close"}) {
        EXPECT_NE(takeover->searchChild(path), nullptr) << path;
    }
    expectFailureShown(takeover, false);
    OneTimePasswordCreatePopup* create = openPopup<OneTimePasswordCreatePopup>();
    ASSERT_NE(create, nullptr);
    ASSERT_NE(create->mailField(), nullptr);
    EXPECT_EQ(create->mailField()->inputMode(), engine::ui::EditBoxInputMode::EmailAddress);
    EXPECT_NE(create->searchChild("button_send"), nullptr);

    // The libraries above open them by name.
    installStartupScreens();
    EXPECT_NE(dynamic_cast<TakeoverPopup*>(SceneFactory::createPopup("takeover")), nullptr);
    EXPECT_NE(dynamic_cast<OneTimePasswordCreatePopup*>(SceneFactory::createPopup("one-time-password")), nullptr);
    // The factory is reached through static calls, so the names registered above would otherwise
    // still be there for the next test.
    SceneFactory::clear();
}

TEST_F(TakeoverPopupTest, AWrongPasswordShowsTheFailureAndAResendWithTheRightOneAdoptsTheAccount) {
    // With an account file already present, the test can tell a refused takeover, which keeps this
    // uuid, from an accepted one, which overwrites it.
    writeAccountFile("fixture-returning");
    support::RenderShots shots;
    TakeoverPopup* takeover = openPopup<TakeoverPopup>();
    ASSERT_NE(takeover, nullptr);
    type(takeover->idField(), "TK1002");
    type(takeover->passwordField(), "guessed");
    // The password never shows as typed.
    EXPECT_TRUE(takeover->passwordField()->isPasswordEnabled());
    EXPECT_EQ(takeover->passwordField()->textLabel()->text().find("guessed"), std::string::npos);
    shots.shoot(frames, "startup", "takeover_input");

    tap(takeover, "button_send");
    ModalLayer* sending = takeover->sendingLayer();
    ASSERT_NE(sending, nullptr) << "the popup cannot be touched until the reply arrives";
    // The layer is fully transparent yet visible: it is there to take the touches, not to be seen.
    EXPECT_EQ(sending->opacity(), 0);
    EXPECT_TRUE(sending->isVisible());
    ASSERT_TRUE(stepUntilIdle());
    frames.step();
    EXPECT_EQ(takeover->sendingLayer(), nullptr);
    EXPECT_EQ(takeover->parent(), screen);
    EXPECT_TRUE(takeover->isOpen());
    expectFailureShown(takeover, true);
    // The refusal changes nothing on the device: the old uuid stays in the file, and the popup
    // stays open for another try.
    EXPECT_EQ(accountFile(), "fixture-returning");
    EXPECT_TRUE(server->received(kMaster).empty()) << "nothing is loaded for a refused takeover";
    auto sentFirst = sent(kTakeover);
    EXPECT_EQ(sentFirst["id"].asString(), "TK1002");
    EXPECT_EQ(sentFirst["pass"].asString(), "guessed");
    EXPECT_EQ(sentFirst["uuid"].asString(), "fixture-returning");
    shots.shoot(frames, "startup", "takeover_failure");

    // The player corrects the password (which takes a moment) and sends again.
    type(takeover->passwordField(), "fixture-takeover-pass");
    // The button clock follows stepped frames, and a second touch within 0.5 s counts as a double
    // touch. A full second keeps this tap a separate press, however quickly the first reply came.
    frames.stepSeconds(1.0f);
    tap(takeover, "button_send");
    ASSERT_TRUE(stepUntilIdle());
    frames.step();
    // Index 1 is the second takeover request; without an index, sent() gave the first one above.
    EXPECT_EQ(sent(kTakeover, 1)["pass"].asString(), "fixture-takeover-pass");
    EXPECT_EQ(accountFile(), "fixture-takeover");
    EXPECT_EQ(RegistManager::getOrCreate()->getOwnID(), 1002);
    EXPECT_FALSE(takeover->isOpen());
    // The accepted reply closes the popup and puts a transition scene in front, so the running
    // scene is the transition and not yet the logo screen.
    auto* transition = dynamic_cast<TransitionSwitchScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->animationType(), kTransitionAnimationLoading);
    // The adopted account's tables load, and the game starts again at the logo screen.
    ASSERT_TRUE(stepUntilIdle());
    for (const auto& received : server->received(kUser)) {
        EXPECT_EQ(qfn::JSON::decodeObjectFromString(received.data)["uuid"].asString(), "fixture-takeover");
    }
    // While the transition runs, the tagged child is absent or of another type and the cast gives
    // null, so stepping goes on until the logo scene itself is found or the limit is reached.
    EXPECT_TRUE(support::ApiSteps::stepUntil(frames, [] {
        engine::Scene* running = engine::Director::shared().runningScene();
        return running && dynamic_cast<LogoScene*>(running->childByTag(SceneBase::kSceneTag)) != nullptr;
    }, 3000));
}

TEST_F(TakeoverPopupTest, ASendThatFailsLetsThePopupBeTouchedAgain) {
    TakeoverPopup* takeover = openPopup<TakeoverPopup>();
    ASSERT_NE(takeover, nullptr);
    // Answering the update popup starts over on a new screen, and the popup goes with the old one.
    engine::Handle<TakeoverPopup> kept(takeover);
    // The scripted reply carries an error code in place of a takeover result, which leads to the
    // update popup answered below.
    ASSERT_TRUE(server->script(kTakeover, R"([{"code": 5}])"));
    type(takeover->idField(), "TK1002");
    tap(takeover, "button_send");
    // Checked before the failure arrives, so that the null at the end shows the layer was removed
    // and not that it never existed.
    ASSERT_NE(takeover->sendingLayer(), nullptr);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UpdatePopup"));
    EXPECT_EQ(takeover->sendingLayer(), nullptr);
}

TEST_F(TakeoverPopupTest, TheOneTimePasswordPopupSendsTheMailAndClosesAtOnce) {
    support::RenderShots shots;
    // The empty address is sent as it stands: the popup neither refuses it nor waits for something
    // to be typed.
    for (const char* mail : {"player@example.com", ""}) {
        SCOPED_TRACE(mail);
        // sent() without an index looks at the first request to a path, so each round starts from
        // a reset server to read its own mail.
        ASSERT_TRUE(server->reset());
        OneTimePasswordCreatePopup* create = openPopup<OneTimePasswordCreatePopup>();
        ASSERT_NE(create, nullptr);
        type(create->mailField(), mail);
        if (*mail) shots.shoot(frames, "startup", "one_time_password");
        tap(create, "button_send");
        EXPECT_FALSE(create->isOpen()) << "it does not wait for the reply";
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(sent(kCreatePass)["mail"].asString(), mail);
        // The next round opens another popup on the same screen, so this one is taken off first.
        create->removeFromParent();
    }
}

}  // namespace
