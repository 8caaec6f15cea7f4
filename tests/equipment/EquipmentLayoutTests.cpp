/*
 * Builds the layouts of the equipment box, the card screens and their popups one after another and
 * looks up nodes in each by dotted path. The file names come from the list, scene and popup
 * classes, so the table follows a renamed layout, while the node paths are written out here and
 * have to be kept in step with what the screens bind. No scene is opened and no account is played:
 * the loader alone builds each layout.
 */
#include "EquipmentTestSupport.h"
#include "equipment/CardDetailScene.h"
#include "equipment/CardListScene.h"
#include "equipment/CardSellCheckPopup.h"
#include "equipment/CardSortPopup.h"
#include "equipment/EquipDetailScene.h"
#include "equipment/EquipListScene.h"
#include "equipment/EquipSortPopup.h"

namespace {

// Every layout the equipment screens load is there and carries the nodes they bind, so that a
// drawing regenerated without one fails here rather than as a silent no-op on a screen.
class EquipmentLayoutTest : public uitest::UiFixture {};

TEST_F(EquipmentLayoutTest, EachLayoutCarriesTheNodesItsScreenBinds) {
    const struct {
        const char* file;
        // A path names one child per step, so "background.critical_button.text" also needs the two
        // nodes above the text to be there; a parent needs no entry of its own.
        std::vector<std::string> paths;
    } layouts[] = {
        {EquipList::kCellFile, {"IconNode01", "IconNode06"}},
        {EquipListScene::kFile,
         {"SellButton", "SortButton", "ReturnButton", "equip_return_button", "RemoveButton", "InfoFrame.NowNumText",
          "InfoFrame.MaxNumText", "SortItemFrame.Text", "ListFrame.Node"}},
        {EquipSortPopup::kFile,
         {"background.rarity_button", "background.date_button_selected", "background.critical_button.text",
          "add_button", "reset_button", "cancel_button"}},
        {EquipDetailScene::kFile,
         {"LockButton.LockText", "LockButton.locked_img", "LockButton.LockedText", "LockButton.Icon",
          "SlotButton.SlotText", "SlotButton.StatusText", "DetailButton.DetailText", "DetailButton.StatusText",
          "ReturnButton", "ImageNode", "NameFrame.NameText", "RarityIcon03", "SlotIcon04", "Frame.KindFrame.KindText",
          "Frame.LevelFrame.LevelText", "StatusFrame.Status06.Text", "SpStatusFrame.Text", "SlotFrame04.CardNameText",
          "SlotFrame04.StatusFrame.Text", "SlotFrame04.KindIcon04", "SlotFrame04.CardBack.Illust", "ProfileFrame.Text",
          "StoryFrame.Text"}},
        {CardList::kCellFile,
         {"CardFrame.NameText", "CardFrame.StatusFrame.Text", "CardFrame.NumFrame.NumText",
          "CardFrame.KindFrame.KindText", "CardFrame.CardBack.Illust", "SettingFrame"}},
        {CardListScene::kFile,
         {"SellButton", "SortButton", "ReturnButton", "RemoveButton", "ListFrame.ListNode", "InfoFrame.NowNumText",
          "SortItemFrame.Text"}},
        {CardSortPopup::kFile,
         {"background.attack_button", "background.composite_button_selected", "add_button", "reset_button",
          "cancel_button"}},
        {CardDetailScene::kFile, {"ReturnButton", "NameFrame.Text", "StatusFrame.Text", "StoryFrame.Text", "CardBack.Illust"}},
        {CardSellCheckPopup::kFile,
         {"PopupFrame.NameText", "PopupFrame.PossessionFrame.NumText", "PopupFrame.SellFrame.NumText",
          "PopupFrame.CoinFrame.NumText", "PopupFrame.RingFrame.NumText", "PopupFrame.PlusButton",
          "PopupFrame.MinusButton", "SellButton", "CloseButton"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        // A layout that does not load ends the whole test, since the lookups below would go
        // through a null pointer; the rows after it are then not looked at.
        ASSERT_NE(loaded.get(), nullptr);
        // A missing node is recorded and the loop goes on, so one run names all the listed paths
        // that a layout lacks.
        for (const std::string& path : layout.paths) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
    }
}

}  // namespace
