#include "EquipmentTestSupport.h"
#include "equipment/BlackSmithCharaView.h"
#include "equipment/CompletionAnimationPopup.h"
#include "equipment/CreateMiniGame.h"
#include "equipment/MakeAnimationPopup.h"
#include "equipment/MakeCheckPopup.h"
#include "equipment/MakeDetailPopup.h"
#include "equipment/MakeList.h"
#include "equipment/MakeListScene.h"
#include "equipment/MakeResultPopup.h"
#include "equipment/MakeScene.h"
#include "equipment/MakeShortenAnimePopup.h"
#include "equipment/MakeShortenCheckPopup.h"
#include "equipment/MakeStopPopup.h"
#include "engine/FileSystem.h"
#include "ui/LWFNodeEx.h"

namespace {

// The blacksmith's layouts carry the nodes its screens bind, and its movies the images they
// replace and the events the mini-game listens to.
class MakeLayoutTest : public uitest::UiFixture {};

TEST_F(MakeLayoutTest, EachBlacksmithLayoutCarriesTheNodesItsScreenBinds) {
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } layouts[] = {
        {MakeScene::kFile,
         {"MakeButton.MakeText", "MakeButton.ShorteningText", "MakeButton.CoinShortageText", "StopButton", "ReturnButton",
          "MakeEquipFrame.SelectButton.IconNode", "MakeEquipFrame.NameText", "MakeEquipFrame.KindFrame.KindText",
          "MakeEquipFrame.AtkFrame.NumText", "MakeEquipFrame.RealityIcon03", "MakeEquipFrame.SlotFrame.SlotIcon04",
          "MakeInfoFrame.SelectText", "MakeInfoFrame.CostNode.CostNumText", "MakeInfoFrame.TimeLeftNode.TimeLeftHourText",
          "MakeInfoFrame.TimeLeftNode.TimeLeftMinuteText", "MakeInfoFrame.MakingNode.DateText", "InfoFrame.Text",
          "Blacksmith.chara_node", "Blacksmith.star_node", "Blacksmith.number_node", "Blacksmith.icon_node",
          "Blacksmith.font_image", "Blacksmith.combo_image"}},
        {MakeListScene::kFile, {"SortButton", "ReturnButton", "SortKindFrame01.Text", "ListFrame.Node", "InfoFrame"}},
        {MakeList::kCellFile,
         {"EquipFrame.IconNode", "EquipFrame.NameText", "EquipFrame.RarityIcon03", "EquipFrame.KindFrame.KindText",
          "EquipFrame.AtkFrame.NumText", "EquipFrame.SlotFrame.SlotIcon04"}},
        {MakeDetailPopup::kFile,
         {"PopupFrame.TitleText", "PopupFrame.EquipFrame.ImageNode", "PopupFrame.EquipFrame.RealityIcon03",
          "PopupFrame.EquipFrame.HourText", "PopupFrame.EquipFrame.MinuteText", "PopupFrame.MaterialIcon06",
          "PopupFrame.ConsumeFrame.NumText", "PopupFrame.PossessionFrame.NumText", "CloseButton"}},
        {MakeCheckPopup::kFile, {"PopupFrame.MaterialIcon1", "PopupFrame.MaterialIcon3", "MakeButton", "CloseButton"}},
        {MakeResultPopup::kFile, {"PopupFrame.IconFrame.IconNode", "PopupFrame.NameText", "StatusButton", "EquipButton", "CloseButton"}},
        {MakeShortenCheckPopup::kFile,
         {"PopupFrame.HourText", "PopupFrame.MinuteText", "PopupFrame.ItemText", "PopupFrame.CoinText",
          "PopupFrame.CompleteText", "PopupFrame.AllUseText", "PopupFrame.ConsumeFrame.NumText",
          "PopupFrame.ConsumeFrame.StoneIcon", "PopupFrame.PossessionFrame.NumText", "PopupFrame.PossessionFrame.StoneIcon",
          "ShortenButton", "CollectivelyButton.CompletionText", "CollectivelyButton.AllUseText", "ShopButton", "CloseButton"}},
        {MakeStopPopup::kFile, {"StopButton", "CloseButton"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(loaded.get(), nullptr);
        for (const std::string& path : layout.paths) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
    }
}

TEST_F(MakeLayoutTest, TheMoviesCarryTheirImagesAndTheSmithsBlowItsWindow) {
    const struct {
        const char* file;
        std::vector<std::string> images;
    } movies[] = {
        {MakeAnimationPopup::kFile, {"graphic_icon1.png", "graphic_icon6.png"}},
        {MakeShortenAnimePopup::kFile, {"graphic_icon.png"}},
        {CompletionAnimationPopup::kFile, {"graphic_icon.png", "graphic_detail.png"}},
        {CreateMiniGame::kStarFile, {}},
        {BlackSmithCharaView::kMoviePath, {"chara.png", "graphic_weapon(ID).png"}},
    };
    for (const auto& movie : movies) {
        SCOPED_TRACE(movie.file);
        const engine::ValueMap document = qfn::JSON::decodeObjectFromString(engine::FileSystem::shared().readText(movie.file));
        ASSERT_FALSE(document.empty());
        std::vector<std::string> images;
        for (const engine::Value& image : document.at("images").asValueVector()) images.push_back(image.asString());
        for (const std::string& image : movie.images) EXPECT_NE(std::find(images.begin(), images.end(), image), images.end()) << image;
        engine::Handle<LWFNodeEx> loaded(LWFNodeEx::create(movie.file));
        EXPECT_NE(loaded.get(), nullptr);
    }
    // The smithing motion opens a window and closes it within each blow.
    const engine::ValueMap chara =
        qfn::JSON::decodeObjectFromString(engine::FileSystem::shared().readText(BlackSmithCharaView::kMoviePath));
    const engine::ValueMap& motions =
        chara.at("root").asValueMap().at("children").asValueVector().at(0).asValueMap().at("movie").asValueMap();
    const int start = motions.at("labels").asValueMap().at(BlackSmithCharaView::kLabelSmith).asInt();
    int opens = 0, closes = 0;
    for (const auto& [frame, names] : motions.at("events").asValueMap()) {
        const int at = std::stoi(frame);
        if (at < start || at >= start + 16) continue;
        for (const engine::Value& name : names.asValueVector()) {
            opens += name.asString() == BlackSmithCharaView::kEventTouchStart;
            closes += name.asString() == BlackSmithCharaView::kEventTouchEnd;
        }
    }
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
