/*
 * Loads each warehouse layout by itself and looks up the nodes listed for it by their dotted
 * paths. It builds on the plain UI fixture, so no account is played and no screen is opened. A
 * screen that binds a new node needs its path added to the table here.
 */
#include "RoomTestSupport.h"
#include "room/LandItemDetailScene.h"
#include "room/MaterialListScene.h"
#include "room/MaterialSellCheckPopup.h"
#include "room/MaterialSortPopup.h"
#include "room/WarehouseScene.h"
#include "room/WarehouseSceneTable.h"

namespace {

// Every layout the warehouse screens load is there and carries the nodes they bind, so that a
// drawing regenerated without one fails here rather than as a silent no-op on a screen.
class RoomLayoutTest : public uitest::UiFixture {};

TEST_F(RoomLayoutTest, EachLayoutCarriesTheNodesItsScreenBinds) {
    // File names come from the screens' own constants, so a renamed layout is followed here. For
    // the row cell the first and sixth icon nodes stand for the run between them.
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } layouts[] = {
        {MaterialList::kCellFile, {"icon_node01", "icon_node06"}},
        {MaterialListScene::kFile,
         {"sell_button", "sort_button", "return_button", "sort_item_frame.text", "list_frame.node", "info_frame.title",
          "info_frame.now", "info_frame.text", "info_frame.max"}},
        {MaterialSortPopup::kFile,
         {"background.rarity_button", "background.kind_button", "background.plant_button", "background.ore_button",
          "background.liquid_button", "background.relic_button", "background.crystal_button_selected", "add_button",
          "reset_button", "cancel_button"}},
        {MaterialSellCheckPopup::kFile,
         {"PopupFrame.NameText", "PopupFrame.PossessionFrame.NumText", "PopupFrame.SellFrame.NumText",
          "PopupFrame.CoinFrame.NumText", "PopupFrame.RingFrame.NumText", "PopupFrame.PlusButton",
          "PopupFrame.MinusButton", "SellButton", "CloseButton"}},
        {LandItemDetailScene::kFile,
         {"ReturnButton", "UseButton", "NameFrame.Text", "ProfileFrame.Text", "StoryFrame.Text", "ImageNode"}},
        {WarehouseScene::kFile, {"return_button", "frame"}},
        {WarehouseSceneTable::kCellFile,
         {"background.name1", "background.name2", "background.now", "background.line", "background.max"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        // The handle owns the loaded tree and lets it go at the end of each round.
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        // Fatal, because the lookups below go through the loaded node; a missing path is not, so
        // one run names all the absent nodes of a layout.
        ASSERT_NE(loaded.get(), nullptr);
        for (const std::string& path : layout.paths) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
    }
}

}  // namespace
