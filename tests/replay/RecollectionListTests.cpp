/*
 * Opens the two replay lists that go straight to conversations, the brave episodes and one
 * character's quests, and follows a tap on a row into the conversation and back. The brave list
 * opens without arguments and keeps unseen episodes as masked rows, while the character list needs
 * a character id, which ends up in RecollectionManager. The return button then leads to the menu
 * from the one and to the character list from the other.
 */
#include "ReplayTestSupport.h"
#include "replay/RecollectionBraveScene.h"
#include "replay/RecollectionBraveSceneLayer.h"
#include "replay/RecollectionCharacterQuestScene.h"
#include "replay/RecollectionCharacterQuestSceneLayer.h"
#include "replay/RecollectionScene.h"
#include "story/RecollectionManager.h"
#include "story/TableRecollectionBraveConversation.h"
#include "story/TableRecollectionCharacterQuestConversation.h"
#include "ui/EngineUtils.h"

namespace {

using replaytest::ReplayScreenTest;

class RecollectionListTest : public ReplayScreenTest {};

TEST_F(RecollectionListTest, TheBraveEpisodesShowTheSeenOnesAndHideTheRest) {
    auto* brave = open<RecollectionBraveScene>("recollection-brave");
    ASSERT_NE(brave, nullptr);
    EXPECT_TRUE(server->received(kUpdateCheck).empty()) << "this list refreshes no tables";
    EXPECT_EQ(text(brave->getLayer(), "frame.title.text"), "エピソード一覧");
    EXPECT_FALSE(shown(brave->getLayer(), "next_button"));
    EXPECT_FALSE(shown(brave->getLayer(), "back_button"));
    TableRecollectionBraveConversation* list = brave->getTable();
    EXPECT_EQ(list->getConversationIds(), (std::vector<int>{1, 2, 501})) << "the type 1 conversations, by id";
    // The rows run parallel to the ids above, so the masked title is that of episode 501, which is
    // also the grey row 2.
    EXPECT_EQ(rowTexts(list), (std::vector<std::string>{"旅立ちの朝", "小鬼との出会い", "？？？？？？？？？？？"}));
    EXPECT_EQ(drawnBackground(row(list, 2)), EngineUtils::kGrayScale);
    EXPECT_EQ(drawnBackground(row(list, 0)), (engine::Color3{255, 255, 255}));
    shoot("brave");

    tapRow(list, 2);
    settle();
    EXPECT_EQ(running<RecollectionBraveScene>(), brave) << "an unseen episode ignores the tap";
    // Nothing asked so far also means that the {2} compared below comes from the tap on row 1
    // alone.
    EXPECT_TRUE(conversationsAsked().empty());

    tapRow(list, 1);
    // Asserted because brave and list are used again after the replay, which needs this same scene
    // to be back.
    ASSERT_TRUE(playConversationBackTo(brave));
    EXPECT_EQ(conversationsAsked(), (std::vector<int>{2}));
    EXPECT_TRUE(sounds.empty()) << "this list plays no button sound";
    // The tap began on this table and the scene changed under it, so a touch left behind would
    // show here.
    EXPECT_EQ(list->activeTouchCount(), 0u);

    tap(brave->getLayer(), "return_button");
    EXPECT_TRUE(stepUntil([] { return running<RecollectionScene>() != nullptr; }));
}

TEST_F(RecollectionListTest, ACharactersQuestConversationsUnderItsName) {
    auto* chara = open<RecollectionCharacterQuestScene>("recollection-chara", {{"id", engine::Value(1)}});
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(RecollectionManager::getOrCreate()->getCharacterQuestCharacterId(), 1);
    EXPECT_EQ(server->received(kUpdateCheck).size(), 1u);
    EXPECT_EQ(text(chara->getLayer(), "frame.title.text"), "アルト");
    EXPECT_FALSE(shown(chara->getLayer(), "next_button"));
    EXPECT_EQ(chara->getTable()->getConversationIds(), (std::vector<int>{310})) << "Alto's trial, its last quest's clear";
    EXPECT_EQ(chara->getTable()->position(), (engine::Vec2{15, 0.5f}));
    shoot("chara-quest");

    tapRow(chara->getTable(), 0);
    ASSERT_TRUE(playConversationBackTo(chara));
    EXPECT_EQ(conversationsAsked(), (std::vector<int>{310}));

    tap(chara->getLayer(), "return_button");
    settle();
    // The character list is checked through the recorded request and its arguments. The count is
    // asserted first, since back() on an empty list of calls is undefined.
    ASSERT_EQ(makers.count("chara-list"), 1);
    EXPECT_EQ(makers.calls.back().args.at("mode").asInt(), 5);
}

// A character without quests is valid input: the screen still opens under the name, just with no
// rows.
TEST_F(RecollectionListTest, ACharacterWithNothingSeenHasAnEmptyList) {
    auto* chara = open<RecollectionCharacterQuestScene>("recollection-chara", {{"id", engine::Value(3)}});
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(text(chara->getLayer(), "frame.title.text"), "リリス");
    EXPECT_TRUE(chara->getTable()->getConversationIds().empty()) << "Lilith has no character quest";
}

}  // namespace
