/*
 * Loads each layout the friend screens name and looks up, by dotted path, the nodes listed for it,
 * so that a renamed or missing node is reported here with its layout and path. One table drives
 * the check: a row holds a file and four path lists, which differ only in the type the lookup asks
 * for. No screen is opened and no reply from a server is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/FriendFindProfileScene.h"
#include "social/FriendFindScene.h"
#include "social/FriendListProfileScene.h"
#include "social/FriendListScene.h"
#include "social/FriendPendingScene.h"
#include "social/FriendScene.h"
#include "social/FriendSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiFixture.h"

namespace {

// Every layout the friend screens name carries the nodes they bind, of the kind they bind.
class FriendAssetsTest : public uitest::UiFixture {};


TEST_F(FriendAssetsTest, EveryLayoutHasTheNodesTheScreensBind) {
    // Shared by the four layouts that show a player's profile. The rows use it as their `nodes`
    // list, so these paths are checked for presence only, not for type.
    const std::vector<std::string> profile = {"Frame.Degree.Text", "Frame.Name.Text", "Frame.Level.Num",
                                              "Frame.FriendLv.Num", "Frame.Word.Text", "Frame.Mon0.Lv.Num",
                                              "Frame.Avatar.Stage"};
    // Rows are filled by position: file, nodes, buttons, texts, numbers. An empty list needs its
    // {} to keep the later ones in place, and a path in the wrong list is looked up as the wrong
    // type.
    const struct {
        const char* file;
        std::vector<std::string> nodes;
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
        std::vector<std::string> numbers;
    } layouts[] = {
        {FriendScene::kLayoutFile, {"PendingBtn.Badge"}, {"ReturnBtn", "ListBtn", "PendingBtn", "FindBtn"}, {},
         {"PendingBtn.Num"}},
        {FriendListScene::kLayoutFile, {"Frame"}, {"ReturnBtn"}, {"BG.Info.Num", "Frame.Text"}, {}},
        {FriendSceneUtils::kCellFile, {"Frame.Lock", "Frame.Icon", "Frame.Mon0.Lv", "Frame.Mon2.Lv"}, {},
         {"Frame.Name.Text", "Frame.Degree.Text", "Frame.Login.Text", "Frame.FriendLv.Text"},
         {"Frame.Lv.Num", "Frame.Mon0.Lv.Num", "Frame.Mon2.Lv.Num"}},
        {FriendListProfileScene::kLayoutFile, profile, {"Buttons.Return", "Buttons.Favorite", "Buttons.Delete"},
         {"Buttons.Favorite.Text"}, {}},
        {FriendListProfileScene::kConfirmDeleteFile, {"Popup"}, {"DeleteBtn", "CloseBtn"}, {}, {}},
        {FriendPendingScene::kLayoutFile, {"Frame", "Buttons"},
         {"Buttons.Return", "Buttons.Change", "Buttons.RejectAll"}, {"BG.Info.Num", "Frame.Text", "Buttons.Change.Text"},
         {}},
        {FriendPendingScene::kScoutPopupFile, profile, {"CancelBtn", "CloseBtn"}, {}, {}},
        {FriendPendingScene::kOfferPopupFile, profile, {"ApproveBtn", "RejectBtn", "CloseBtn"}, {}, {}},
        {FriendPendingScene::kFailurePopupFile, {"Popup"}, {"CloseBtn"}, {}, {}},
        {FriendPendingScene::kRejectAllPopupFile, {"Popup"}, {"RejectBtn", "CloseBtn"}, {}, {}},
        {FriendFindScene::kLayoutFile, {"Frame.Input.Edit"}, {"ReturnBtn", "FindBtn"}, {"BG.Info.Num"}, {}},
        {FriendFindScene::kNotFoundFile, {"Popup"}, {"CloseBtn"}, {}, {}},
        {FriendFindProfileScene::kLayoutFile, profile, {"Buttons.Return", "Buttons.Request"}, {}, {}},
        {FriendFindProfileScene::kSuccessFile, {"Popup"}, {"CloseBtn"}, {}, {}},
        {FriendFindProfileScene::kFailureFile, {"Popup"}, {"CloseBtn"}, {}, {}},
    };
    for (const auto& layout : layouts) {
        // The expectations are shared by all rows, so the trace is what names the layout in a
        // failure.
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        // A layout that does not load ends the whole test, since the lookups below go through it;
        // a missing path is only an EXPECT, so one run reports all of them.
        ASSERT_NE(loaded.get(), nullptr);
        for (const std::string& path : layout.nodes) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
        for (const std::string& path : layout.buttons) {
            EXPECT_NE(loaded->searchChild<engine::ui::Button>(path), nullptr) << path;
        }
        for (const std::string& path : layout.texts) EXPECT_NE(loaded->searchChild<engine::ui::Text>(path), nullptr) << path;
        for (const std::string& path : layout.numbers) {
            EXPECT_NE(loaded->searchChild<engine::ui::BitmapText>(path), nullptr) << path;
        }
    }
}

}  // namespace
