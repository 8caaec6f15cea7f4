/*
 * Checks the name entry of a new player: an empty name is refused with an error, a typed one is
 * sent, and the server's answer decides what is stored. The fixture registers a new device and
 * loads its tables before opening the screen, because the name belongs to an account that must
 * already exist. An accepted name leads to the home scene and on to the request that closes this
 * tutorial step.
 */
#include "StartRoadTestSupport.h"
#include "core/ErrorMessagePopup.h"
#include "data/user/UserData.h"
#include "engine/ui/EditBox.h"
#include "home/HomeScene.h"
#include "road/TutorialInputNameScene.h"
#include "support/TouchInjector.h"

namespace {

using namespace roadtest;

class NameEntryTest : public RoadTest {
protected:
    // A new device registered as the start road registers it, its tables loaded, on the name entry.
    TutorialInputNameScene* openNameEntry() {
        useAccount("");
        EXPECT_TRUE(RegistManager::getOrCreate()->registConfRequest());
        // Two conditions, because a quiet client alone does not say that the user tables have been
        // loaded. The records are then cleared so the registration does not mix with what the
        // screen sends.
        EXPECT_TRUE(stepUntil([] { return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle &&
                                          DataBaseManager::getOrCreate()->UserInitIsEnd(); }));
        EXPECT_TRUE(server->clearRecords());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene<TutorialInputNameScene>(kTransitionAnimationLoading);
        EXPECT_TRUE(waitFor<TutorialInputNameScene>());
        settle(0.8f);
        return running<TutorialInputNameScene>();
    }
};

TEST_F(NameEntryTest, AnEmptyNamesErrorShowsAndTheNameStaysAskable) {
    TutorialInputNameScene* screen = openNameEntry();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->nameField(), nullptr);
    shots.shoot(frames, "startup", "input-name");
    touches.tapNode(screen->popup()->searchChild("AcceptBtn"));
    ErrorMessagePopup* error = nullptr;
    // The error popup is added as a child of the screen, next to the name popup, which has to stay
    // open beneath it.
    ASSERT_TRUE(stepUntil([&] {
        for (engine::Node* child : screen->children()) {
            if (auto* found = dynamic_cast<ErrorMessagePopup*>(child)) error = found;
        }
        return error != nullptr;
    }));
    settle(0.8f);
    EXPECT_TRUE(screen->popup()->isOpen());
    EXPECT_EQ(text(error, "background.text"), "名前を入力してください");
    shots.shoot(frames, "startup", "input-name-error");
    error->removeFromParent();

    screen->nameField()->setText("アルト");
    // Cleared after the refused attempt, so the single name request counted below is the one for
    // the typed name.
    ASSERT_TRUE(server->clearRecords());
    touches.tapNode(screen->popup()->searchChild("AcceptBtn"));
    ASSERT_TRUE(stepUntil([] { return pending().screen != nullptr || running<HomeScene>() != nullptr; }));
    // The wait can end with the home scene still pending or already running. The curtain
    // transition can be read in the first case alone, so it is checked there.
    if (Pending next = pending(); next.screen) {
        EXPECT_NE(dynamic_cast<HomeScene*>(next.screen), nullptr);
        EXPECT_EQ(next.type, kTransitionAnimationCurtain);
    }
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "アルト");
    auto sent = server->received(kSetName);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].data.find("アルト"), std::string::npos);
    // The step's request follows the name's, and main_step is read after the client falls idle so
    // that the reply has been taken in.
    ASSERT_TRUE(stepUntil([] { return !server->received(UserTutorial::kClearInputNamePath).empty() &&
                                      HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle; }));
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 2);
}

TEST_F(NameEntryTest, TheStoredNameIsTheOneInTheReply) {
    TutorialInputNameScene* screen = openNameEntry();
    ASSERT_NE(screen, nullptr);
    // The scripted reply differs from the typed text on purpose: with equal names the test could
    // not tell which of the two was stored.
    ASSERT_TRUE(server->script(kSetName, R"([{"result": {"name": "サーバの名前"}}])"));
    screen->nameField()->setText("typed");
    touches.tapNode(screen->popup()->searchChild("AcceptBtn"));
    ASSERT_TRUE(stepUntil([] { return pending().screen != nullptr || running<HomeScene>() != nullptr; }));
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "サーバの名前");
}

}  // namespace
