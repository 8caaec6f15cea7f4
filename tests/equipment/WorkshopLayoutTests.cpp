#include "EquipmentTestSupport.h"
#include "equipment/EquipSellCheckPopup.h"
#include "equipment/EquipSellListScene.h"
#include "equipment/RefiningAnimationPopup.h"
#include "equipment/RefiningCheckPopup.h"
#include "equipment/RefiningResultPopup.h"
#include "equipment/RefiningScene.h"
#include "equipment/SlotEnchantAnimationPopup.h"
#include "equipment/SlotEnchantCheckPopup.h"
#include "equipment/SlotEnchantScene.h"
#include "engine/FileSystem.h"
#include "support/MovieAssets.h"

namespace {

// Every layout and movie of the sale, refining and slot enchanting is there and carries what the
// screens bind, so that a drawing regenerated without one fails here rather than as a silent no-op.
class WorkshopLayoutTest : public uitest::UiFixture {};

TEST_F(WorkshopLayoutTest, EachLayoutCarriesTheNodesItsScreenBinds) {
    const std::vector<std::string> workScreen = {
        "ReturnButton", "InfoFrame.Text", "EquipSelectFrame.SelectFrame.NameText",
        "EquipSelectFrame.SelectFrame.SelectButton.IconNode", "EquipFrame.IconNode", "EquipFrame.RarityIcon01",
        "EquipFrame.RarityIcon03", "EquipFrame.RefiningFrame.NumText", "EquipFrame.AtkFrame.NumText",
        "EquipFrame.CostFrame.NumText", "EquipFrame.SlotFrame.SlotIcon01", "EquipFrame.SlotFrame.SlotIcon04"};
    auto with = [](std::vector<std::string> paths, const std::string& button) {
        paths.push_back(button);
        return paths;
    };
    const struct {
        const char* file;
        std::vector<std::string> paths;
    } layouts[] = {
        {EquipSellListScene::kFile,
         {"SellButton", "SortButton", "ReturnButton", "ListFrame", "InfoFrame.NowNumText", "InfoFrame.MaxNumText",
          "SortItemFrame.Text", "CoinFrame.NumNode", "RingFrame.NumNode"}},
        {EquipSellCheckPopup::kFile,
         {"PopupFrame.icon01", "PopupFrame.icon10", "PopupFrame.CoinFrame.NumText", "PopupFrame.RingFrame.NumText",
          "PopupFrame.RarityText", "SellButton", "CloseButton"}},
        {RefiningScene::kFile, with(workScreen, "RefiningButton")},
        {SlotEnchantScene::kFile, with(workScreen, "EnchantButton")},
        {RefiningCheckPopup::kFile,
         {"PopupFrame.PossessionFrame.NumText", "PopupFrame.PossessionFrame.CoinIcon", "PopupFrame.ConsumeFrame.NumText",
          "PopupFrame.ConsumeFrame.CoinIcon", "PopupFrame.RefiningFrame.NowRefiningText",
          "PopupFrame.RefiningFrame.NextRefiningText", "RefiningButton.Text", "RefiningButton.NoneText", "CloseButton"}},
        {RefiningResultPopup::kFile,
         {"PopupFrame.SuccessText", "PopupFrame.FailureText", "PopupFrame.EquipNameText", "PopupFrame.EquipFrame.ImageNode",
          "PopupFrame.EquipFrame.Realityicon01", "PopupFrame.EquipFrame.Realityicon03",
          "PopupFrame.RefiningFrame.OldRefiningText", "PopupFrame.RefiningFrame.NewRefiningText",
          "PopupFrame.AtkFrame.OldAtkText", "PopupFrame.AtkFrame.NewAtkText", "RefiningButton", "CloseButton"}},
        {SlotEnchantCheckPopup::kFile,
         {"PopupFrame.PossessionFrame.NumText", "PopupFrame.ConsumeFrame.NumText", "PopupFrame.SlotFrame.SlotIcon01",
          "PopupFrame.SlotFrame.SlotIcon04.Selected", "EnchantButton.Text", "EnchantButton.NoneText", "CloseButton"}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Handle<CSLoaderEx> loaded(CSLoaderEx::createNode(layout.file));
        ASSERT_NE(loaded.get(), nullptr);
        for (const std::string& path : layout.paths) EXPECT_NE(loaded->searchChild(path), nullptr) << path;
    }
    for (const char* image : {RefiningScene::kMaskImage, RefiningResultPopup::kMaskImage, RefiningScene::kSlotCardImage}) {
        EXPECT_TRUE(engine::FileSystem::shared().fileExists(image)) << image;
    }
}

TEST(WorkshopAssetsTest, TheMoviesCarryWhatTheCodeBinds) {
    const struct {
        const char* file;
        std::vector<std::string> images;
    } movies[] = {
        {RefiningAnimationPopup::kFile, {"graphic_icon.png", "graphic_icon_next.png", "chara_hime_body.png"}},
        {SlotEnchantAnimationPopup::kFile, {"graphic_icon.png", "chara_hime_head.png"}},
    };
    for (const auto& m : movies) {
        SCOPED_TRACE(m.file);
        support::MovieAssets movie(m.file);
        ASSERT_TRUE(movie.loaded()) << movie.error();
        for (const std::string& image : m.images) EXPECT_TRUE(movie.hasImage(image)) << image;
        EXPECT_TRUE(support::MovieAssets::events(movie.root()).count("start0_end"));
        EXPECT_TRUE(support::MovieAssets::hasLabel(movie.root(), "success"));
        EXPECT_TRUE(support::MovieAssets::hasLabel(movie.root(), "fail"));
    }
}

}  // namespace
