/*
 * Checks the texts and picture paths that an avatar row builds from its own columns, and the
 * lookups that gather the rows sharing a set_id. The row tests parse single rows through part()
 * and need no table, while the later ones fill the master singletons and ask those. An avatar's
 * skill is a row of a second table, reached by avatar_skill_id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/master/AvatarSkillMaster.h"

namespace {

using datatest::fill;

using AvatarMasterTest = datatest::TableTest;

// Takes the columns without their braces. Those left out read their defaults, so a case names just
// what matters to it.
AvatarMasterValueEx part(const std::string& columns) {
    return AvatarMasterValueEx(datatest::json("{" + columns + "}"));
}

// Stats come in the order magic, chant, inte, and one that is 0 is left out together with its
// separator. With 0, 5 and 3 there are two entries and one full-width space; with all at 0 the
// text is empty.
TEST_F(AvatarMasterTest, StatusText) {
    struct Case {
        const char* columns;
        const char* text;
    };
    const Case cases[] = {
        {R"("magic": 0, "chant": 5, "inte": 3)", "詠唱+5\u3000知力+3"},
        {R"("magic": 12)", "魔力+12"},
        {R"("magic": 1, "chant": -2, "inte": 3)", "魔力+1\u3000詠唱+-2\u3000知力+3"},
        {R"("magic": 0)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(part(c.columns).makeSimpleStatusString(), c.text) << c.columns;
}

TEST_F(AvatarMasterTest, PicturesBySlot) {
    struct Case {
        const char* columns;
        const char* icon;
        std::vector<std::string> flash;
    };
    // For kind 3 the icon follows acc_kind, but the flash list names all three accessory pictures
    // whatever acc_kind says. An acc_kind or kind outside the known ones leaves the icon path at
    // the bare set folder, and an unknown kind has no flash pictures.
    const Case cases[] = {
        {R"("set_id": 7, "kind": 0)", "image/avatar/7/_thum_weapon.png", {"image/avatar/7/weapon.png"}},
        {R"("set_id": 7, "kind": 1)", "image/avatar/7/_thum_head.png", {"image/avatar/7/chara_head.png"}},
        {R"("set_id": 7, "kind": 2)", "image/avatar/7/_thum_body.png", {"image/avatar/7/chara_body.png"}},
        {R"("set_id": 7, "kind": 3, "acc_kind": 0)", "image/avatar/7/_thum_acc.png",
         {"image/avatar/7/acc.png", "image/avatar/7/acc_u.png", "image/avatar/7/acc_d.png"}},
        {R"("set_id": 7, "kind": 3, "acc_kind": 1)", "image/avatar/7/_thum_acc_d.png",
         {"image/avatar/7/acc.png", "image/avatar/7/acc_u.png", "image/avatar/7/acc_d.png"}},
        {R"("set_id": 7, "kind": 3, "acc_kind": 2)", "image/avatar/7/_thum_acc_u.png",
         {"image/avatar/7/acc.png", "image/avatar/7/acc_u.png", "image/avatar/7/acc_d.png"}},
        {R"("set_id": 7, "kind": 3, "acc_kind": 5)", "image/avatar/7",
         {"image/avatar/7/acc.png", "image/avatar/7/acc_u.png", "image/avatar/7/acc_d.png"}},
        {R"("set_id": 7, "kind": 4)", "image/avatar/7", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(part(c.columns).makeIconImagePath(), c.icon) << c.columns;
        EXPECT_EQ(part(c.columns).getFlashImagePath(), c.flash) << c.columns;
    }
    EXPECT_EQ(AvatarMasterValueEx().makeIconImagePath(), "image/avatar/0/_thum_weapon.png")
        << "the default row is a weapon of set 0";
}

TEST_F(AvatarMasterTest, SetQuestions) {
    // The reply lists avatar 4 before 2, and the two spell the set name differently, so the checks
    // show which row is asked first.
    AvatarMaster* avatars = fill<AvatarMaster>(R"({"update_time": 1,
      "4": {"avatar_id": 4, "set_id": 2, "kind": 1, "set_name": "騎士"},
      "2": {"avatar_id": 2, "set_id": 2, "kind": 0, "set_name": "騎士団"},
      "3": {"avatar_id": 3, "set_id": 3, "kind": 2, "set_name": "旅人"},
      "9": {"avatar_id": 9, "set_id": 2, "kind": 3, "acc_kind": 2, "set_name": "騎士"}})");
    EXPECT_EQ(avatars->getSetAvatarIds(2), (std::vector<int>{2, 4, 9}));
    EXPECT_EQ(avatars->getSetName(2), "騎士団") << "the lowest avatar id's";
    // Paths follow the ascending avatar ids 2, 4 and 9, which here are a weapon, a head and an
    // accessory of acc_kind 2.
    EXPECT_EQ(avatars->makeIconImagePaths(2), (std::vector<std::string>{
        "image/avatar/2/_thum_weapon.png", "image/avatar/2/_thum_head.png", "image/avatar/2/_thum_acc_u.png"}));
    // A set without rows gives empty results, not a default row's values.
    EXPECT_TRUE(avatars->getSetAvatarIds(8).empty());
    EXPECT_EQ(avatars->getSetName(8), "");
    EXPECT_TRUE(avatars->makeIconImagePaths(8).empty());
}

TEST_F(AvatarMasterTest, RowsReadEveryColumn) {
    AvatarMaster* avatars = fill<AvatarMaster>(R"({"update_time": 1, "4": {"avatar_id": 4, "set_id": 1, "kind": 3,
      "acc_kind": 1, "rarity": 2, "name": "首飾り", "set_name": "旅人", "magic": 1, "chant": 2, "inte": 3,
      "avatar_skill_id": 6, "story": "青い石。", "sell_money": 200, "ring_num": 2}})");
    const AvatarMasterValueEx* row = avatars->getValueFromPrimaryKey(4);
    EXPECT_EQ(row->rarity(), 2);
    EXPECT_EQ(row->name(), "首飾り");
    EXPECT_EQ(row->avatar_skill_id(), 6);
    EXPECT_EQ(row->story(), "青い石。");
    EXPECT_EQ(row->sell_money(), 200);
    EXPECT_EQ(row->ring_num(), 2);
    AvatarSkillMaster* skills = fill<AvatarSkillMaster>(R"({"update_time": 1, "6": {"avatar_skill_id": 6, "kind": 2,
      "name": "詠唱の心得", "simple_comment": "奥義+5", "comment": "奥義ゲージが5増える", "value": "5"}})");
    EXPECT_EQ(skills->getValueFromPrimaryKey(6)->simple_comment(), "奥義+5");
    // The value is text even when it looks like a number; a skill may also hold a pair such as
    // "1:0".
    EXPECT_EQ(skills->getValueFromPrimaryKey(6)->value(), "5");
    // A missing key gives a default row, not null, so the result can be read without a check.
    EXPECT_EQ(skills->getValueFromPrimaryKey(7)->kind(), 0);
}

}  // namespace
