/*
 * Checks that worn equipment turns into four set numbers, and that an animation node picks its
 * pictures by them. A worn u_id leads through the owned avatar in UserAvatar to its avatar_id, and
 * from there to the set_id in AvatarMaster. The tables are singletons that outlive a test, so the
 * fixture drops them before and after. It fills the owned avatars and the master but makes no
 * equipment table: a test calls wear() for that, or checks the answer without one.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/user/AvatarDressing.h"
#include "data/user/DataBaseManager.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarBook.h"
#include "data/user/UserAvatarEquipment.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"
#include "ui/LWFNodeEx.h"

namespace {

using Sets = std::vector<std::optional<int>>;  // weapon, head, body, other

using datatest::json;

// Puts the slots in one fixed order so that a single comparison covers all four. An empty optional
// is a bare slot and differs from set 0.
Sets asList(const LWFNodeEx::AvatarSets& sets) { return {sets.weapon, sets.head, sets.body, sets.other}; }

// Owned avatars 11 to 14 are parts of sets 5 to 8; owned avatar 15 is an avatar the master lacks.
constexpr const char* kUserAvatars = R"({"update_time": 1,
  "a": {"u_id": 11, "avatar_id": 101}, "b": {"u_id": 12, "avatar_id": 102},
  "c": {"u_id": 13, "avatar_id": 103}, "d": {"u_id": 14, "avatar_id": 104},
  "e": {"u_id": 15, "avatar_id": 999}})";
constexpr const char* kAvatarMaster = R"({"update_time": 1,
  "1": {"avatar_id": 101, "set_id": 5, "kind": 0}, "2": {"avatar_id": 102, "set_id": 6, "kind": 1},
  "3": {"avatar_id": 103, "set_id": 7, "kind": 2}, "4": {"avatar_id": 104, "set_id": 8, "kind": 3}})";

class AvatarDressingTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Earlier tests may have started the data layer, which installs the answer.
        DataBaseManager::destroyInstance();
        // The provider is static, so one left by an earlier test would still answer; the last test
        // needs its first replaceAvatar() to find none.
        LWFNodeEx::setAvatarSetsProvider({});
        dropTables();
        UserAvatar::createInstance();
        AvatarMaster::createInstance();
        engine::ValueMap owned = json(kUserAvatars);
        // A fatal failure in SetUp() makes the test body be skipped, so no test runs on
        // half-filled tables.
        ASSERT_TRUE(UserAvatar::_instance->initResponse(owned));
        engine::ValueMap master = json(kAvatarMaster);
        ASSERT_TRUE(AvatarMaster::_instance->initResponse(master));
    }
    void TearDown() override {
        LWFNodeEx::setAvatarSetsProvider({});
        dropTables();
        DataBaseManager::destroyInstance();
        EngineFixture::TearDown();
    }
    static void dropTables() {
        UserAvatarEquipment::destroyInstance();
        UserAvatar::destroyInstance();
        UserAvatarBook::destroyInstance();
        AvatarMaster::destroyInstance();
    }
    // Refills the same table on later calls within a test. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    static void wear(const std::string& record) {
        if (!UserAvatarEquipment::_instance) UserAvatarEquipment::createInstance();
        engine::ValueMap table = json(R"({"update_time": 1, "1": )" + record + "}");
        ASSERT_TRUE(UserAvatarEquipment::_instance->initResponse(table));
    }

    support::TempPaths paths;
};

TEST_F(AvatarDressingTest, EachSlotGivesTheSetOfTheAvatarWornThere) {
    struct Case {
        const char* record;
        Sets sets;
    };
    // Part 14 is of kind 3 but gives 8 in the body slot too: the slot it is worn in decides, not
    // its kind.
    const Case cases[] = {
        {R"({"weapon_u_id": 11, "head_u_id": 12, "body_u_id": 13, "other_u_id": 14, "own_id": 3})", {5, 6, 7, 8}},
        // Slots are independent: the same part may be named twice, and bare slots are 0, below 0 or missing.
        {R"({"weapon_u_id": 0, "head_u_id": -1, "body_u_id": 14, "other_u_id": 14})", {std::nullopt, std::nullopt, 8, 8}},
        {R"({"head_u_id": 12})", {std::nullopt, 6, std::nullopt, std::nullopt}},
        // Worn ids that the user table lacks (77) or whose avatar the master lacks (15) read the
        // default records: set 0, not a bare slot.
        {R"({"weapon_u_id": 77, "head_u_id": 15, "body_u_id": 13, "other_u_id": 0})", {0, 0, 7, std::nullopt}},
    };
    // The third record names only the head, and its other slot must be bare although the second
    // wore 14 there, so a refill may not keep old columns.
    for (const Case& c : cases) {
        wear(c.record);
        EXPECT_EQ(asList(AvatarDressing::wornSets()), c.sets) << c.record;
    }
}

TEST_F(AvatarDressingTest, NothingIsWornBeforeTheEquipmentLoads) {
    const Sets bare(4, std::nullopt);
    EXPECT_EQ(asList(AvatarDressing::wornSets()), bare) << "no table yet";
    ASSERT_NE(UserAvatarEquipment::_instance, nullptr) << "made on first use";
    EXPECT_EQ(asList(AvatarDressing::wornSets()), bare) << "a table without its record";
    // Takes away the rows that would lead from 11 to set 5, so the slot still counts as worn but
    // its set reads 0.
    UserAvatar::destroyInstance();
    AvatarMaster::destroyInstance();
    wear(R"({"weapon_u_id": 11})");
    EXPECT_EQ(asList(AvatarDressing::wornSets()), (Sets{0, std::nullopt, std::nullopt, std::nullopt}))
        << "with the other tables not made yet, the default records answer";
}

// From the data layer's start on, an animation node dresses itself from the tables.
TEST_F(AvatarDressingTest, TheDataLayerAnswersTheNodesDressing) {
    paths.writeFile("writable/flash/lwf/chara/chara.lwf", R"({"version": 1, "stage": [100, 100], "fps": 30,
      "images": ["chara_hime_head.png", "chara_body.png", "acc_u.png", "weapon(ID).png", "chara_face.png"],
      "root": {"frames": 2}})");
    // The bare body slot is there to show a picture that keeps its name.
    wear(R"({"weapon_u_id": 11, "head_u_id": 12, "body_u_id": 0, "other_u_id": 14})");
    LWFNodeEx* node = LWFNodeEx::create("flash/lwf/chara/chara.lwf");
    ASSERT_NE(node, nullptr);
    LWFNodeEx::replaceAvatar(node);
    EXPECT_EQ(node->imageMap().at("weapon(ID).png"), "weapon(ID).png") << "no provider before the data layer starts";

    // Starting the data layer must leave the rows already loaded in place, as the expected paths
    // come from them.
    ASSERT_TRUE(DataBaseManager::createInstance());
    LWFNodeEx::replaceAvatar(node);
    // The head picture takes set 6 from part 12 and the plain name chara_head.png. The face
    // belongs to none of the four slots and stays as it is.
    const std::map<std::string, std::string> expected = {
        {"chara_hime_head.png", "image/avatar/6/chara_head.png"},
        {"chara_body.png", "chara_body.png"},
        {"acc_u.png", "image/avatar/8/acc_u.png"},
        {"weapon(ID).png", "image/avatar/5/weapon.png"},
        {"chara_face.png", "chara_face.png"},
    };
    EXPECT_EQ(node->imageMap(), expected);
}

}  // namespace
