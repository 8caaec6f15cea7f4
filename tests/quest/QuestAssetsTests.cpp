#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "quest/FlashCharacterAwake.h"
#include "quest/FlashLevelUp.h"
#include "quest/FlashRewardBox.h"
#include "quest/FlashSimpleLevelUp.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryObi.h"
#include "quest/FlashStoryRelease.h"
#include "quest/PopUpStoryActpt.h"
#include "quest/PopUpStoryActptMax.h"
#include "quest/QuestPopup.h"
#include "quest/ResultSceneLayer.h"
#include "quest/StoryCharacterSlots.h"
#include "quest/TableClearReward.h"
#include "support/MovieAssets.h"

namespace {

// The layouts and movies the quest flow names carry the nodes, labels, events and clips it binds.
class QuestAssetsTest : public popuptest::PopupTest {};

TEST_F(QuestAssetsTest, EveryQuestLayoutHasTheNodesItsPopupBinds) {
    const struct {
        std::string file;
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
        std::vector<std::string> nodes;
    } layouts[] = {
        {PopUpStoryActpt::kFile, {"add_button1", "add_button2", "cancel_button", "shop_button"},
         {"add_button1.text", "background.have_data1.number", "background.have_data2.number", "background.item_text1",
          "background.item_text2", "background.item_text3"},
         {"background.item_icon1", "background.item_icon2"}},
        {PopUpStoryActptMax::kFile, {"close_button"}, {}, {}},
        {QuestPopup::layoutOf("PopUpBattleSkip"), {"skip_button", "cancel_button"}, {}, {}},
        {QuestPopup::layoutOf("PopUpBattleEsotericError"), {"skip_button", "cancel_button"}, {}, {}},
        {QuestPopup::layoutOf("PopUpLevelUp"), {"close_button"},
         {"background.actpt.point1", "background.actpt.point2", "background.status.point1", "background.status.point2",
          "background.friend.point1", "background.friend.point2"},
         {"background.actpt.arrow", "background.status.arrow", "background.friend.arrow"}},
        {QuestPopup::layoutOf("PopUpEsotericLevelUp"), {"close_button"}, {"background.name.text"},
         // The names the level drawing appends to the popup's two prefixes.
         {"background.level.prev_level_icon1", "background.level.prev_level_icon2", "background.level.prev_level_icon3",
          "background.level.prev_level_icon1.silver", "background.level.prev_level_icon2.silver",
          "background.level.prev_level_icon3.silver", "background.level.after_level_icon1",
          "background.level.after_level_icon2", "background.level.after_level_icon3",
          "background.level.after_level_icon1.silver", "background.level.after_level_icon2.silver",
          "background.level.after_level_icon3.silver"}},
        {QuestPopup::layoutOf("PopUpOriginalDeckBonus"), {"close_button"},
         {"background.character_name1", "background.character_name5", "background.get_data.point"},
         {"background.chara1", "background.chara5"}},
        {QuestPopup::layoutOf("PopUpSideStoryKeyCharacter"), {"close_button"}, {"background.name"},
         {"background.icon1", "background.icon5", "background.chara_node"}},
        {QuestPopup::layoutOf("PopUpClearReward"), {"close_button"}, {"background.title"}, {}},
        {ResultSceneLayer::kLayoutFile, {},
         {"stage_name.text", "base_frame.clear_turn", "base_frame.over_kill", "base_frame.game_money", "base_frame.exp",
          "base_frame.bonus", "base_frame.now_level", "base_frame.next_exp", "friend_frame.friend_name",
          "friend_frame.degree_name", "friend_frame.now_level", "friend_frame.next_exp"},
         {"title_sprite1", "title_sprite2", "base_frame.rank_node", "base_frame.exp_progress_bar",
          "base_frame.level_up_flash", "reward_frame1.item1", "reward_frame1.item8", "reward_frame2.speed.icon",
          "reward_frame2.continue.icon", "friend_frame.own_chara", "friend_frame.friend_chara",
          "friend_frame.exp_progress_bar", "friend_frame.level_up_flash", "friend_frame.level_up_obi", "mask.chara1",
          "mask.chara5", "mask.skill_gauge1.bar", "mask.skill_gauge5.bar"}},
        {QuestPopup::layoutOf("PopUpInvasionResult"), {"close_button"},
         {"background.progress_data.stage_name", "background.progress_data.progress_bar.icon_node.frame.num"},
         {"background.progress_data.progress_bar.bar", "background.progress_data.progress_bar.icon_node.icon3",
          "background.chara_icon1", "background.chara_icon5"}},
        {TableClearReward::kCellFile, {},
         {"background.area_name", "background.detail.name", "background.detail.comment"},
         {"background.icon_node", "background.clear_icon"}},
    };
    for (const auto& l : layouts) {
        engine::Handle<CSLoaderEx> node(CSLoaderEx::createNode(l.file));
        ASSERT_NE(node.get(), nullptr) << l.file;
        for (const auto& path : l.buttons) EXPECT_NE(node->searchChild<engine::ui::Button>(path), nullptr) << l.file << ": " << path;
        for (const auto& path : l.texts) EXPECT_NE(node->searchChild<engine::ui::Text>(path), nullptr) << l.file << ": " << path;
        for (const auto& path : l.nodes) EXPECT_NE(node->searchChild(path), nullptr) << l.file << ": " << path;
    }
}

TEST_F(QuestAssetsTest, EveryQuestMovieHasTheLabelsEventsAndClipsItsAnimationBinds) {
    using support::MovieAssets;
    const struct {
        std::string file;
        std::vector<std::string> labels;
        std::vector<std::string> events;
        std::vector<std::string> clips;
    } movies[] = {
        {StoryCharacterSlots::kFile, {"start0", "loop0", "end0", "start1", "start2", "start3"},
         {"chara_kick1", "chara_kick2", "charaall_action_down", "loop0_end"},
         {"chara0", "chara1", "chara2", "chara3", "chara4", "chara5"}},
        {FlashStoryClear::kFile, {"start0", "loop3", "end3"}, {"loop0_end", "loop1_end", "loop2_end", "loop3_end"}, {}},
        {FlashStoryRelease::kFile, {"start0", "start1", "start2", "start3"}, {}, {}},
        {FlashCharacterAwake::kFile, {}, {}, {}},
        {FlashLevelUp::kFile, {"loop0", "end0"}, {"loop0_end"}, {}},
        {FlashRewardBox::kFile, {}, {}, {"treasure_mc"}},
        {FlashSimpleLevelUp::kFile, {"start0", "start1", "start2"}, {}, {"letter_base_mc", "letter_gl_mc"}},
        {FlashStoryObi::kFile, {"start", "end"}, {"start_end", "letter_in", "letter_out", "end_end"}, {}},
    };
    for (const auto& m : movies) {
        MovieAssets movie(m.file);
        ASSERT_TRUE(movie.loaded()) << m.file << ": " << movie.error();
        for (const auto& label : m.labels) EXPECT_TRUE(MovieAssets::hasLabel(movie.root(), label)) << m.file << ": " << label;
        const auto events = MovieAssets::events(movie.root());
        for (const auto& event : m.events) EXPECT_TRUE(events.count(event)) << m.file << ": " << event;
        for (const auto& clip : m.clips) EXPECT_NE(MovieAssets::instance(movie.root(), clip), nullptr) << m.file << ": " << clip;
    }
    MovieAssets box(FlashRewardBox::kFile);
    const lwf::MovieData* treasure = MovieAssets::instance(box.root(), "treasure_mc");
    ASSERT_NE(treasure, nullptr);
    for (const char* label : {"wait", "open", "n_wait", "n_open", "r_wait", "r_open", "sr_wait", "sr_open"}) {
        EXPECT_TRUE(MovieAssets::hasLabel(*treasure, label)) << label;
    }
    EXPECT_TRUE(box.hasImage(FlashRewardBox::kIconImage));
    EXPECT_TRUE(MovieAssets(FlashCharacterAwake::kFile).hasImage(FlashCharacterAwake::kCharacterImage));
    MovieAssets characters(StoryCharacterSlots::kFile);
    for (const char* motion : {"run1", "kick", "down1", "down2", "joy"}) {
        EXPECT_TRUE(MovieAssets::hasLabel(*MovieAssets::instance(characters.root(), "chara1"), motion)) << motion;
    }
}

}  // namespace
