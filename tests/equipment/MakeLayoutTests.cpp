/*
 * Reads the blacksmith's movies as JSON to check the image names in them, builds each one as a
 * node, and then counts the touch events in the smith's hammering motion. The image names and
 * event names have to match the movie data exactly, as they are compared as plain strings.
 */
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

TEST_F(MakeLayoutTest, TheMoviesCarryTheirImagesAndTheSmithsBlowItsWindow) {
    const struct {
        const char* file;
        // An empty list still has the movie parsed and built; it only asks for no image by name.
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
    // The motions sit in the movie of the root's first child; its labels map a motion to its first
    // frame and its events map a frame to the names sent there.
    const engine::ValueMap& motions =
        chara.at("root").asValueMap().at("children").asValueVector().at(0).asValueMap().at("movie").asValueMap();
    const int start = motions.at("labels").asValueMap().at(BlackSmithCharaView::kLabelSmith).asInt();
    int opens = 0, closes = 0;
    for (const auto& [frame, names] : motions.at("events").asValueMap()) {
        // JSON keys are text, so the frame number has to be converted before it can be compared.
        const int at = std::stoi(frame);
        // A blow is the 16 frames from the label on, the end left out: with a start of 40, frames
        // 40 to 55 count.
        if (at < start || at >= start + 16) continue;
        for (const engine::Value& name : names.asValueVector()) {
            opens += name.asString() == BlackSmithCharaView::kEventTouchStart;
            closes += name.asString() == BlackSmithCharaView::kEventTouchEnd;
        }
    }
    // Taps count once per window, so a second opening within a blow would let that blow count
    // twice.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
}

}  // namespace
