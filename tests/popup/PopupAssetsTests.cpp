/*
 * Checks the asset files behind the popups without opening the popups themselves: the received
 * list's template row, the labels and instances of the reward movie, and the names the test screen
 * accepts. The names and paths are looked up as strings, so a renamed node or label in an asset
 * shows up here as a failed check. Nothing is added to a scene and no frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestSupport.h"
#include "debug/DebugScreens.h"
#include "debug/PopupTestScene.h"
#include "debug/TestPullDown.h"
#include "debug/TestSortPopUp.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "lwf/Player.h"
#include "ui/CSLoaderEx.h"
#include "ui/FlashRewardBase.h"
#include "ui/LWFNodeEx.h"
#include "popup/CharaOverPopup.h"
#include "popup/ConfirmGameEndPopup.h"
#include "popup/FriendBattleResultApplyLayer.h"
#include "popup/HealActPtPopup.h"
#include "popup/LevelMaxPopup.h"
#include "popup/PopUpAvatarMax.h"
#include "popup/PopUpEquipmentMax.h"
#include "popup/ReceivedListPopup.h"
#include "popup/StoryResumePopup.h"

namespace {

// The layouts and movies the popups name carry the rows and events they bind (the nodes they
// bind by path are checked wherever a popup is built).
class PopupAssetsTest : public popuptest::PopupTest {
protected:
    // Loads a layout and returns it in a handle, which is what keeps it alive, since it gets no
    // parent.
    engine::Handle<CSLoaderEx> layout(const std::string& file) {
        engine::Handle<CSLoaderEx> node(CSLoaderEx::createNode(file));
        EXPECT_NE(node.get(), nullptr) << file;
        return node;
    }
};

TEST_F(PopupAssetsTest, TheReceivedListHasItsTemplateRow) {
    engine::Handle<CSLoaderEx> received = layout(ReceivedListPopup::kFile);
    auto* list = received->searchChild<engine::ui::ListView>("Popup.List");
    ASSERT_NE(list, nullptr);
    // Asserted before the row is read, because index 0 of an empty list would be out of range.
    ASSERT_EQ(list->listItems().size(), 1u) << "one row, the template";
    engine::Node* row = list->listItems()[0];
    // The three parts are looked up by name and type together, so a node with the right name but
    // another type also fails.
    EXPECT_NE(row->childByName<engine::ui::ImageView>("Icon"), nullptr);
    EXPECT_NE(row->childByName<engine::ui::Text>("Name"), nullptr);
    EXPECT_NE(row->childByName<engine::ui::Text>("Num"), nullptr);
}

TEST_F(PopupAssetsTest, TheRewardMovieHasTheLabelsInstancesAndEventsTheAnimationBinds) {
    engine::Handle<LWFNodeEx> movie(LWFNodeEx::create(FlashRewardBase::kFilePath));
    ASSERT_NE(movie.get(), nullptr);
    lwf::Player* player = movie->player();
    // Two sets of start, loop and end, numbered 0 and 1, all on the root timeline.
    for (const char* label : {"start0", "loop0", "end0", "start1", "loop1", "end1"}) {
        EXPECT_TRUE(player->rootMovie()->data().labels.count(label)) << label;
    }
    for (const char* instance : {"_root.icon", "_root.letter", "_root.next"}) {
        EXPECT_NE(player->findMovie(instance), nullptr) << instance;
    }
    // These labels belong to the timelines of the inner instances, not to the root, so each is
    // looked up in its own movie's data.
    EXPECT_TRUE(player->findMovie("_root.icon")->data().labels.count("icon_reload"));
    EXPECT_TRUE(player->findMovie("_root.letter")->data().labels.count("next"));
    EXPECT_TRUE(player->findMovie("_root.next")->data().labels.count("non"));
    // The icon's picture is reached through this name in the image map, so the movie has to
    // contain it.
    EXPECT_EQ(movie->imageMap().count(FlashRewardBase::kIconTexture), 1u);
}

TEST_F(PopupAssetsTest, TheTestScreenOpensEveryPopupByNameAndNoOther) {
    // Has to come first: the factory knows "test-popup" only once the debug screens are installed.
    installDebugScreens();
    // The comparison covers the order of the names as well as the names.
    EXPECT_EQ(SceneFactory::argumentNames("test-popup"), (std::vector<std::string>{"popup", "argument"}));
    // The names come from the test scene's own list, so a popup added there is checked here
    // without a change to this test.
    for (const std::string& name : PopupTestScene::popupNames()) {
        engine::Handle<engine::Scene> scene(SceneFactory::createScene("test-popup", SceneArgs{{"popup", engine::Value(name)}}));
        EXPECT_NE(scene.get(), nullptr) << name;
    }
    // An unknown name is refused before a frame runs, so the command line can say so.
    EXPECT_EQ(SceneFactory::createScene("test-popup", SceneArgs{{"popup", engine::Value("no-such-popup")}}), nullptr);
    // Leaving out the popup argument is refused in the same way as an unknown name.
    EXPECT_EQ(SceneFactory::createScene("test-popup"), nullptr);
}

}  // namespace
