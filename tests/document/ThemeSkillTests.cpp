/*
 * Drives the theme skill screen, where a list of skills and a detail pane follow one selected
 * index. The tests change that index by the page buttons, by the table itself and by touching a
 * row, then read back the row names, the highlight, the pane and the visibility of the buttons.
 * Helpers can replace the skill master and the player's discovered skills. They have to run before
 * the screen is opened, so that it is built from the new rows.
 */
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserThemaSkill.h"
#include "document/ThemeSkillListScene.h"
#include "document/ThemeSkillTable.h"
#include "ui/ListViewEx.h"

namespace {

using recordstest::RecordsScreenTest;

class ThemeSkillListTest : public RecordsScreenTest {
protected:
    ThemeSkillListScene* openList() { return open<ThemeSkillListScene>("theme-skill"); }
    // Walks the full cell count, so rows scrolled out of sight are read too.
    static std::vector<std::string> names(ThemeSkillTable* table) {
        std::vector<std::string> out;
        for (int i = 0; i < table->cellCount(); ++i) out.push_back(text(table->cellAt(i), "theme_name"));
        return out;
    }
    // What the detail pane shows: the main theme, the shown target slots' texts, the description.
    struct Pane {
        std::string main;
        std::vector<std::string> targets;
        std::string detail;
        // Compares the three members, including the number and order of the targets. GoogleTest
        // finds PrintTo by argument-dependent lookup and uses it to print both panes when they
        // differ.
        bool operator==(const Pane&) const = default;
        friend void PrintTo(const Pane& pane, std::ostream* out) {
            *out << "{" << pane.main << ", [";
            for (const std::string& target : pane.targets) *out << target << " ";
            *out << "], " << pane.detail << "}";
        }
    };
    // Hidden slots are skipped and their text is not read. The length of targets is therefore the
    // number of visible slots, and an empty list means that no slot is shown.
    static Pane paneOf(ThemeSkillListScene* screen) {
        CSLoaderEx* layout = screen->getLayout();
        Pane pane{text(layout, "status.main_theme.text"), {}, text(layout, "status.detail.text")};
        for (int i = 1; i <= 4; ++i) {
            const std::string slot = "status.theme0" + std::to_string(i);
            if (shown(layout, slot)) pane.targets.push_back(text(layout, slot + ".text"));
        }
        return pane;
    }
    // Rows are keyed by their skill_id as text, so of two rows with the same id the later one
    // would replace the earlier.
    static void loadSkills(const std::vector<engine::ValueMap>& rows) {
        engine::ValueMap table{{"update_time", engine::Value(1)}};
        for (const engine::ValueMap& row : rows) table[std::to_string(engine::valueFor(row, "skill_id").asInt())] = engine::Value(row);
        ThemaSkillMaster::destroyInstance();
        ThemaSkillMaster::createInstance();
        ThemaSkillMaster::_instance->initResponse(table);
    }
    static engine::ValueMap skill(int id, const char* name, const char* themes, const char* targets, const char* detail) {
        return {{"skill_id", engine::Value(id)}, {"name", engine::Value(name)}, {"thema_ids", engine::Value(themes)},
                {"target_thema_ids", engine::Value(targets)}, {"detail", engine::Value(detail)}};
    }
    // A skill counts as discovered when it has a row here. An empty list still loads a table,
    // holding only update_time, and so leaves each skill unknown.
    static void discover(std::vector<int> skillIds) {
        engine::ValueMap table{{"update_time", engine::Value(1)}};
        for (int id : skillIds) {
            table[std::to_string(id)] = engine::Value(engine::ValueMap{
                {"own_id", engine::Value(7550)}, {"skill_id", engine::Value(id)},
                {"insert_date", engine::Value("2024-03-20 18:00:00")}});
        }
        UserThemaSkill::destroyInstance();
        UserThemaSkill::createInstance();
        UserThemaSkill::_instance->initResponse(table);
    }
    // A tap on a page button, and time enough that the next tap is no double tap.
    void page(ThemeSkillListScene* screen, const char* button) {
        tap(screen->getLayout(), button);
        settle(0.6f);
    }
};

TEST_F(ThemeSkillListTest, EverySkillIsListedAndTheUndiscoveredOnesAreUnknownInTheListAndThePane) {
    ThemeSkillListScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    ThemeSkillTable* table = screen->getTable();
    // Skills 1 and 3 are discovered; the rest of the master is not.
    EXPECT_EQ(names(table), (std::vector<std::string>{"剣士の誓い", "? ? ?", "宵闇の加護", "? ? ?", "? ? ?", "? ? ?",
                                                      "? ? ?"}));
    // The row count comes from the master and not from the player's discoveries, which is why
    // unknown skills take up rows.
    EXPECT_EQ(table->cellCount(), ThemaSkillMaster::getOrCreate()->getValueMax());
    EXPECT_EQ(screen->getCurrentIndex(), 0);
    EXPECT_TRUE(shown(table->cellAt(0), "selected"));
    EXPECT_EQ(paneOf(screen), (Pane{"剣士", {"剣士"}, "剣士2人で攻撃力アップ"}));
    EXPECT_FALSE(shown(screen->getLayout(), "back_button"));
    EXPECT_TRUE(shown(screen->getLayout(), "next_button"));
    shoot("theme_skill");

    page(screen, "next_button");
    EXPECT_EQ(screen->getCurrentIndex(), 1);
    EXPECT_FALSE(shown(table->cellAt(0), "selected"));
    EXPECT_TRUE(shown(table->cellAt(1), "selected"));
    // Skill 2 targets the whole party ("0"): no slot; undiscovered, so "???" everywhere.
    EXPECT_EQ(paneOf(screen), (Pane{"???", {}, "???"}));
    EXPECT_TRUE(shown(screen->getLayout(), "back_button"));
    shoot("theme_skill_unknown");

    page(screen, "next_button");
    // Skill 3 asks for a theme and has no target list.
    EXPECT_EQ(paneOf(screen), (Pane{"魔女", {}, "魔女がいると奥義ゲージアップ"}));
    // Two steps back lead from index 2 to index 0, where the back button must be hidden again.
    page(screen, "back_button");
    page(screen, "back_button");
    EXPECT_EQ(screen->getCurrentIndex(), 0);
    EXPECT_FALSE(shown(screen->getLayout(), "back_button"));
    expectReturnsToDocument<ThemeSkillListScene>("theme-skill");
}

TEST_F(ThemeSkillListTest, TheTargetSlotsFollowTheMasterRowUpToFourInAscendingOrderDiscoveredOrNot) {
    // The five targets sort to 1, 2, 3, 4, 5602 and the first four are shown, so 5602 drops out
    // although it is written first. The main theme of "4:2" comes out as 旅人, the name of theme 2,
    // and not as the first id written.
    loadSkills({skill(1, "五つの絆", "4:2", "5602:3:1:4:2", "五つのテーマに効く"),
                skill(2, "三つの絆", "3", "3:1:2", "三つのテーマに効く")});
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "discovered" : "undiscovered");
        // Set on both passes, because the second has to clear what the first discovered, and
        // before the screen opens. Unknown skills still show four and three slots, so only the
        // names are hidden, not the number of targets.
        discover(known ? std::vector<int>{1, 2} : std::vector<int>{});
        ThemeSkillListScene* screen = openList();
        ASSERT_NE(screen, nullptr);
        const std::string unknown = "???";
        EXPECT_EQ(paneOf(screen), known ? (Pane{"旅人", {"剣士", "旅人", "魔女", "不死"}, "五つのテーマに効く"})
                                        : (Pane{unknown, {unknown, unknown, unknown, unknown}, unknown}));
        page(screen, "next_button");
        EXPECT_EQ(paneOf(screen), known ? (Pane{"魔女", {"剣士", "旅人", "魔女"}, "三つのテーマに効く"})
                                        : (Pane{unknown, {unknown, unknown, unknown}, unknown}));
        EXPECT_FALSE(shown(screen->getLayout(), "next_button")) << "the last skill";
        EXPECT_EQ(names(screen->getTable()), known ? (std::vector<std::string>{"五つの絆", "三つの絆"})
                                                   : (std::vector<std::string>{"? ? ?", "? ? ?"}));
    }
}

TEST_F(ThemeSkillListTest, WithASingleSkillBothButtonsAreHiddenAndBackAtTheFirstKeepsIt) {
    loadSkills({skill(1, "ひとつの絆", "1", "1", "ひとつだけ")});
    ThemeSkillListScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->getLayout(), "back_button"));
    EXPECT_FALSE(shown(screen->getLayout(), "next_button"));
    // A second tap of a button that was just hidden reaches its handler still.
    for (bool next : {false, true}) {
        // The handler is called directly, with false for back and true for next. A single skill
        // makes index 0 both the first and the last, so one screen tests both ends: the index must
        // become neither -1 nor 1.
        screen->callbackPage(nullptr, next);
        EXPECT_EQ(screen->getCurrentIndex(), 0);
    }
    EXPECT_EQ(paneOf(screen), (Pane{"剣士", {"剣士"}, "ひとつだけ"}));
}

TEST_F(ThemeSkillListTest, SelectingARowOutOfSightScrollsItIntoTheView) {
    std::vector<engine::ValueMap> rows;
    // Twelve rows are more than the view can show, which the check on row 11 below confirms before
    // anything scrolls.
    for (int id = 1; id <= 12; ++id) rows.push_back(skill(id, "絆", "1", "1", "説明"));
    loadSkills(rows);
    ThemeSkillListScene* screen = openList();
    ASSERT_NE(screen, nullptr);
    ThemeSkillTable* table = screen->getTable();
    ListViewEx* list = table->listView();
    // Converts the row's bottom and top edges through world space into the list's space, where the
    // visible range runs from 0 to the view height. Both edges must lie inside, so a row cut off
    // at one side does not count. The 0.01 allows for rounding in the float conversions.
    auto inView = [&](int index) {
        CSLoaderEx* row = table->cellAt(index);
        const engine::Vec2 bottom = list->toNodeSpace(row->toWorldSpace({0, 0}));
        const engine::Vec2 top = list->toNodeSpace(row->toWorldSpace({0, row->contentSize().height}));
        return bottom.y >= -0.01f && top.y <= list->viewSize().height + 0.01f;
    };
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(11));
    table->setSelectIndex(11);
    frames.step();
    EXPECT_EQ(screen->getCurrentIndex(), 11);
    EXPECT_TRUE(inView(11)) << "the last row's bottom edge comes inside the view";
    EXPECT_FALSE(shown(screen->getLayout(), "next_button"));
    // And back up: the first row's top edge comes inside again.
    table->setSelectIndex(0);
    frames.step();
    EXPECT_TRUE(inView(0));
    // A touch on a row selects it as the buttons do.
    table->setSelectIndex(5);
    frames.step();
    touches.tapNode(table->cellAt(6));
    frames.step();
    settle(0.2f);
    EXPECT_EQ(screen->getCurrentIndex(), 6);
}

}  // namespace
