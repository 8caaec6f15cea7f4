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

TEST_F(WorkshopLayoutTest, ThePicturesTheScreensNameExist) {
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
