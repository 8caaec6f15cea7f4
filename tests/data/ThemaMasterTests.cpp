/*
 * Checks how theme skill rows read their colon-separated theme lists and how the theme tables
 * answer lookups. The first two tests build a lone row from a few JSON columns and query it
 * directly. The last one fills whole tables and looks rows up by id, both ids that are there and
 * ids that are not.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DataTestSupport.h"
#include "data/master/RarabuMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/master/ThemaSkillMaster.h"

namespace {

using datatest::fill;

using ThemaMasterTest = datatest::TableTest;

ThemaSkillMasterValueEx skill(const std::string& columns) {
    return ThemaSkillMasterValueEx(datatest::json("{" + columns + "}"));
}

TEST_F(ThemaMasterTest, RequirementsCountMembersPerTheme) {
    const ThemaSkillMasterValueEx needs = skill(R"("thema_ids": "3:3:5")");
    EXPECT_EQ(needs.needThemaCount(), (std::map<int, int>{{3, 2}, {5, 1}}));
    struct Case {
        std::map<int, int> party;
        bool passes;
    };
    // A party passes when it has at least the needed number of each required theme. Surplus
    // members and other themes do no harm, but four members of theme 5 do not make up for the
    // missing second member of theme 3.
    const Case cases[] = {
        {{{3, 2}, {5, 1}}, true},
        {{{3, 3}, {5, 1}, {7, 1}}, true},
        {{{3, 1}, {5, 4}}, false},
        {{{3, 2}}, false},
        {{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(needs.isSkillEquipment(c.party), c.passes) << c.party.size();
    const ThemaSkillMasterValueEx free = skill(R"("thema_ids": "")");
    EXPECT_TRUE(free.needThemaCount().empty());
    EXPECT_TRUE(free.isSkillEquipment({})) << "asks nothing of any party";
}

TEST_F(ThemaMasterTest, TargetThemes) {
    // A lone 0 and an empty string both mean that no theme is singled out.
    EXPECT_TRUE(skill(R"("target_thema_ids": "0")").targetThemaIds().empty());
    EXPECT_TRUE(skill(R"("target_thema_ids": "")").targetThemaIds().empty());
    EXPECT_EQ(skill(R"("target_thema_ids": "4:7")").targetThemaIds(), (std::set<int>{4, 7}));
    EXPECT_EQ(skill(R"("target_thema_ids": "4:x:7:")").targetThemaIds(), (std::set<int>{4, 7}))
        << "pieces that are not numbers are skipped";
}

TEST_F(ThemaMasterTest, TableLookups) {
    ThemaSkillMaster* skills = fill<ThemaSkillMaster>(R"({"update_time": 1, "1": {"skill_id": 1, "name": "剣士の誓い",
        "detail": "d", "simple_comment": "s", "comment": "c", "thema_ids": "1:1", "kind": 1, "value": "10",
        "target_thema_ids": "1"}})");
    EXPECT_TRUE(skills->isSkillEquipment(1, {{1, 2}}));
    EXPECT_FALSE(skills->isSkillEquipment(1, {{1, 1}}));
    // The two calls differ on an absent id: the table answers false, while the default row accepts
    // even an empty party. The table therefore has to notice the missing id itself.
    EXPECT_FALSE(skills->isSkillEquipment(2, {{1, 2}})) << "a skill the table lacks";
    EXPECT_TRUE(skills->getValueFromPrimaryKey(2)->isSkillEquipment({})) << "its default row asks nothing";
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->value(), "10");
    EXPECT_EQ(skills->getValueFromPrimaryKey(1)->kind(), 1);
    ThemaMaster* themes = fill<ThemaMaster>(R"({"update_time": 1, "3": {"thema_id": 3, "name": "魔女"}})");
    EXPECT_EQ(themes->getValueFromPrimaryKey(3)->name(), "魔女");
    EXPECT_EQ(themes->getValueFromPrimaryKey(4)->name(), "");
    RarabuMaster* rarabu = fill<RarabuMaster>(R"({"update_time": 1, "2": {"rarabu_id": 2, "book_id": 7}})");
    EXPECT_EQ(rarabu->getValueFromPrimaryKey(2)->book_id(), 7);
    EXPECT_EQ(rarabu->getValueFromPrimaryKey(3)->book_id(), 0);
}

}  // namespace
