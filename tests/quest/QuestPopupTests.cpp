/*
 * Builds the quest popups straight from master and user tables, then reads their labels and child
 * nodes back by dotted layout path. Most cases never put the popup on a scene: they create it,
 * hand it data and look at the tree at once. The cases about buttons and pictures add the popup to
 * the scene, open it and step frames, since taps and opening need time to run. Rows that a case
 * needs must be loaded before the popup call that reads them.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "engine/ui/Text.h"
#include "quest/PopUpClearReward.h"
#include "quest/PopUpLevelUp.h"
#include "quest/PopUpSideStoryKeyCharacter.h"
#include "quest/QuestPopup.h"
#include "quest/TableClearReward.h"
#include "support/RenderShots.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"
#include "ui/ScrollBar.h"
#include "ui/UiDataProvider.h"
#include "data/user/UiDataTables.h"
#include "popup/UiPopupServices.h"
#include "quest/PopUpStoryActpt.h"

namespace {

using namespace questtest;

class QuestPopupTest : public QuestTest {
protected:
    std::string text(CSLoaderEx* popup, const std::string& path) {
        auto* label = popup->searchChild<engine::ui::Text>(path);
        return label ? label->string() : "<none>";
    }
    // Looks at direct children only and counts subclasses of T as well. The node must not be null.
    // Each comparison adds 0 or 1 to the sum.
    template <class T>
    static int count(engine::Node* node) {
        int n = 0;
        for (engine::Node* child : node->children()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
};

TEST_F(QuestPopupTest, TheLevelUpPopupHidesTheArrowOfAnUnchangedFigure) {
    PopUpLevelUp* popup = PopUpLevelUp::create();
    ASSERT_NE(popup, nullptr);
    // The pairs are before and after figures: the first fills the actpt row, the second the status
    // row and the third the friend row.
    popup->setData({30, 32}, {0, 0}, {1000, 1200});
    EXPECT_EQ(text(popup, "background.actpt.point1"), "30");
    EXPECT_EQ(text(popup, "background.actpt.point2"), "32");
    EXPECT_EQ(text(popup, "background.friend.point2"), "1,200") << "grouped digits";
    EXPECT_TRUE(popup->searchChild("background.actpt.arrow")->isVisible());
    // The pair {0, 0} has no change to show: its first figure stays, while the arrow and the
    // second figure hide.
    EXPECT_EQ(text(popup, "background.status.point1"), "0");
    EXPECT_FALSE(popup->searchChild("background.status.arrow")->isVisible());
    EXPECT_FALSE(popup->searchChild("background.status.point2")->isVisible());
}

TEST_F(QuestPopupTest, TheKeyCharacterShowsTheLineAndItsFirstHighestRarityMember) {
    // Three rows share root 5 with rarities 2, 4 and 4, so 12 and 13 tie for the highest and the
    // order of rows decides.
    popuptest::load<CharacterMaster>(rows({
        row({{"character_id", Value(11)}, {"character_root_id", Value(5)}, {"name", Value("見習い")}, {"rarity", Value(2)}}),
        row({{"character_id", Value(12)}, {"character_root_id", Value(5)}, {"name", Value("騎士")}, {"rarity", Value(4)}}),
        row({{"character_id", Value(13)}, {"character_root_id", Value(5)}, {"name", Value("聖騎士")}, {"rarity", Value(4)}})}));
    // Stage 6 points at root 5, which has rows above; stage 7 points at root 99, which has none.
    popuptest::load<StageMaster>(rows({row({{"stage_id", Value(6)}, {"side_story_chara_id", Value(5)}}),
                                       row({{"stage_id", Value(7)}, {"side_story_chara_id", Value(99)}})}));
    PopUpSideStoryKeyCharacter* popup = PopUpSideStoryKeyCharacter::create();
    ASSERT_NE(popup, nullptr);
    popup->setData(6);
    EXPECT_EQ(text(popup, "background.name"), "見習い");
    for (int n = 1; n <= 3; ++n) {
        engine::Node* place = popup->searchChild("background.icon" + std::to_string(n));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(count<CharaIconSprite>(place), 1) << n;
    }
    engine::Node* stand = popup->searchChild("background.chara_node");
    ASSERT_EQ(count<CharaView>(stand), 1);
    // The count of 1 asserted before makes sure that the check inside this loop really runs, and
    // runs once.
    for (engine::Node* child : stand->children()) {
        if (auto* view = dynamic_cast<CharaView*>(child)) {
            EXPECT_EQ(view->getCharaId(), 12) << "the first of the tie";
        }
    }
    // The same data is set twice on one popup; without the emptying, a second view would join the
    // first and the count would be 2.
    popup->setData(6);
    EXPECT_EQ(count<CharaView>(stand), 1) << "emptied before it is filled again";

    PopUpSideStoryKeyCharacter* empty = PopUpSideStoryKeyCharacter::create();
    empty->setData(7);  // a root without rows
    EXPECT_EQ(text(empty, "background.name"), "");
    EXPECT_EQ(count<CharaView>(empty->searchChild("background.chara_node")), 0);
}

TEST_F(QuestPopupTest, TheClearRewardTableListsTheContinentsStagesAndSetLayoutReplacesIt) {
    PopUpClearReward* popup = PopUpClearReward::create(1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "background.title"), "アルカ大陸\u3000クリア報酬一覧");
    ASSERT_NE(popup->table(), nullptr);
    // The expected ids come from the master table itself, so the case follows the fixture. The
    // check that they are not empty keeps two empty lists from passing as equal.
    const std::vector<int> expected = ContinentMaster::getOrCreate()->getValueFromPrimaryKey(1)->getClearRewardStageIds();
    EXPECT_EQ(popup->table()->stageIds(), expected);
    EXPECT_FALSE(expected.empty());
    // Set once for the continent already shown and once for another, so leftovers of either call
    // would raise the counts of tables and scroll bars above one.
    popup->setLayout(1);
    popup->setLayout(2);
    engine::Node* background = popup->searchChild("background");
    EXPECT_EQ(count<TableClearReward>(background), 1);
    EXPECT_EQ(count<ScrollBar>(background), 1);
    EXPECT_EQ(text(popup, "background.title"), "ベルダ大陸\u3000クリア報酬一覧");
    EXPECT_EQ(popup->table()->stageIds(), ContinentMaster::getOrCreate()->getValueFromPrimaryKey(2)->getClearRewardStageIds());

    TableClearReward* none = TableClearReward::create(42);  // a continent without clear-reward stages
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->numberOfCellsInTableView(none), 0u);
}

TEST_F(QuestPopupTest, TheEsotericErrorsSkipIsTheOpenersAndItsCancelCloses) {
    PopUpBattleEsotericError* popup = PopUpBattleEsotericError::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    popup->open();
    tapButton(popup, "skip_button");
    // These frames give a close the time to finish, so a popup still open afterwards was not told
    // to close.
    frames.stepSeconds(0.6f);
    EXPECT_TRUE(popup->isOpen()) << "skip does nothing until the opener binds it";
    tapButton(popup, "cancel_button");
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_NE(PopUpBattleSkip::create(), nullptr);
    EXPECT_NE(PopUpOriginalDeckBonus::create(), nullptr);
}

// The popups drawn for a person to look at (build/screenshots/quest/).
class QuestRenderTest : public QuestPopupTest {
protected:
    // The base fixture comes first here and last in TearDown, so the services are put in and taken
    // out while its state stands.
    void SetUp() override {
        QuestPopupTest::SetUp();
        UiPopupServices::install();
        UiDataTables::install();
    }
    void TearDown() override {
        UiDataProvider::install(nullptr);
        QuestPopupTest::TearDown();
    }
    // Returns the path of the written picture, which the caller checks on disk. The second of
    // frames lets the opening play before the shot.
    std::string show(CSPopup* popup, const std::string& name) {
        scene->addChild(popup);
        popup->open();
        frames.stepSeconds(1.0f);
        return shots.shoot(frames, "quest", name);
    }
    support::RenderShots shots;
};

TEST_F(QuestRenderTest, TheRecoveryPopupInBothFormsAndTheClearRewards) {
    // With a full ticket (the returning player holds ten) and without a half one.
    PopUpStoryActpt* ticket = PopUpStoryActpt::create();
    ASSERT_NE(ticket, nullptr);
    const std::string first = show(ticket, "story_actpt_ticket");
    EXPECT_TRUE(std::filesystem::exists(first));
    // An opaque pixel shows that something was drawn at this point; the file's existence alone
    // would not tell.
    EXPECT_EQ(shots.pixelAt({284, 160}).a, 255);
    // Taken off the scene so that the next popup is drawn without this one beneath it.
    ticket->removeFromParent();

    // Without tickets, paid with stones.
    popuptest::load<UserItem>({});
    PopUpStoryActpt* stones = PopUpStoryActpt::create();
    ASSERT_NE(stones, nullptr);
    EXPECT_TRUE(std::filesystem::exists(show(stones, "story_actpt_stones")));
    stones->removeFromParent();

    PopUpClearReward* rewards = PopUpClearReward::create(1);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(std::filesystem::exists(show(rewards, "clear_reward")));
}

}  // namespace
