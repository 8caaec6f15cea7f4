/*
 * Checks how ItemUtils reads a reward string such as "8:12:3", a kind, an id and a count between
 * colons, and turns it into names, amounts, pictures, layout records, detail screens and filled
 * cells. The fixture fills shared master tables with a few JSON rows before each test, and
 * ItemUtils looks its answers up there, so an expected name stands or falls with a row of SetUp.
 * Tests about granted rewards and clear rewards add their own user and quest rows first. Most
 * tests walk a table of cases and print the input string when one fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/SceneBase.h"
#include "core/SceneFactory.h"
#include "data/ini/ItemUtils.h"
#include "data/master/AvatarMaster.h"
#include "data/master/BookCompMaster.h"
#include "data/master/BookMaster.h"
#include "data/master/BookWitchMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMasterValueEx.h"
#include "data/master/RarabuMaster.h"
#include "data/user/UiDataTables.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterBook.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "ui/CSLoaderEx.h"
#include "ui/UiDataProvider.h"

namespace {

using datatest::fill;

// The masters a reward string names, a few rows each, and the character book of a player who
// owns character 1 only.
class ItemUtilsTest : public datatest::TableTest {
protected:
    // The base class sets up first, then each fill hands a table an object shaped like a server
    // reply: `update_time` beside rows keyed by their id as a string. Changing a name or id here
    // changes what the case tables below must expect.
    void SetUp() override {
        TableTest::SetUp();
        UiDataTables::install();
        fill<CharacterMaster>(R"({"update_time": 1, "1": {"character_id": 1, "name": "剣士"},
                                  "1001": {"character_id": 1001, "name": "竜騎士"}})");
        fill<ItemMaster>(R"({"update_time": 1, "12": {"item_id": 12, "name": "回復薬"}})");
        fill<MaterialMaster>(R"({"update_time": 1, "3": {"material_id": 3, "name": "鉄鉱石"}})");
        fill<CardMaster>(R"({"update_time": 1, "3": {"card_id": 3, "name": "力のカード"}})");
        // Avatars 1 and 2 share set 1, so "9:2" has to find its picture under the set's number,
        // not its own. Avatar 4 has kind -1, a part of no slot, and sits in set 2 beside avatar 3;
        // the clear reward "9:3" depends on that pair.
        fill<AvatarMaster>(R"({"update_time": 1,
            "1": {"avatar_id": 1, "name": "樫の杖", "set_id": 1, "set_name": "旅人", "kind": 0},
            "2": {"avatar_id": 2, "name": "旅人の帽子", "set_id": 1, "set_name": "旅人", "kind": 1},
            "3": {"avatar_id": 3, "name": "影の衣", "set_id": 2, "set_name": "影", "kind": 2},
            "4": {"avatar_id": 4, "name": "影", "set_id": 2, "set_name": "影", "kind": -1}})");
        fill<DegreeMaster>(R"({"update_time": 1, "1": {"degree_id": 1, "name": "駆け出し"}})");
        fill<BookMaster>(R"({"update_time": 1, "1": {"book_id": 1, "name": "竜の書"},
                             "2": {"book_id": 2, "name": "星の書"}})");
        // Rarabu and book witch rows carry no name, just a `book_id`, so their names come from a
        // second lookup in BookMaster. Their ids 5 and 4 match no book, so a lookup that skipped
        // this step would find nothing.
        fill<RarabuMaster>(R"({"update_time": 1, "5": {"rarabu_id": 5, "book_id": 1}})");
        fill<BookWitchMaster>(R"({"update_time": 1, "4": {"book_witch_id": 4, "book_id": 2}})");
        fill<BookCompMaster>(R"({"update_time": 1, "4": {"book_comp_id": 4, "name": "古代の書セット"}})");
        fill<UserCharacterBook>(R"({"update_time": 1, "1": {"character_id": 1}})");
    }
    // The provider and the scene makers are global and would outlast the test. The makers of
    // DetailScreenByKind hold a reference to a local vector, so they have to be gone before
    // another test can push a screen.
    void TearDown() override {
        UiDataProvider::install(nullptr);
        SceneFactory::clear();
        TableTest::TearDown();
    }
};

// The count's place depends on the kind. Gold, ruz and kinds 3 and 4 carry it in the second field,
// so "4:100:9" is 100 and the 9 is ignored; event points, materials, items and cards carry it in
// the third.
TEST_F(ItemUtilsTest, CountsNamesAndCounterWords) {
    struct Case {
        const char* format;
        int count;
        const char* name;
        // Empty for the kinds that have no counter word, event points and degrees, and for an
        // unusable string. An unknown kind still gets the general one.
        const char* unit;
    };
    // Characters, avatars, degrees and books count as one whatever follows the id, so "5:1001:7"
    // gives 1 and not 7. An id the master lacks costs the name but not the count: "8:99:1" still
    // counts 1.
    const Case cases[] = {
        {"0:5000", 5000, "ゴールド", "枚"},
        {"1:30", 30, "ruz", "個"},
        {"2:7:40", 40, "FIXME: イベントポイント", ""},
        {"3:2", 2, "ダークリング", "個"},
        {"4:100:9", 100, "同盟国コイン", "枚"},
        {"5:1001:7", 1, "竜騎士", "体"},
        {"7:3:2", 2, "鉄鉱石", "個"},
        {"8:12:3", 3, "回復薬", "個"},
        {"8:12", 0, "回復薬", "個"},  // a stack without its count
        {"9:2", 1, "旅人の帽子", "個"},
        {"10:3:4", 4, "力のカード", "枚"},
        {"11:1", 1, "駆け出し", ""},
        {"12:5", 1, "竜の書", "冊"},   // rarabu 5 is the book 1
        {"13:4", 1, "古代の書セット", "冊"},
        {"14:4", 1, "星の書", "冊"},   // book witch 4 is the book 2
        {"8:99:1", 1, "", "個"},       // an id the master lacks
        {"15:1:1", 0, "", "個"},       // no kind
        {"12", 0, "", ""},             // unusable
        {"", 0, "", ""},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong row, each with
    // its reward string.
    for (const Case& c : cases) {
        EXPECT_EQ(ItemUtils::GetNum(c.format), c.count) << c.format;
        EXPECT_EQ(ItemUtils::GetName(c.format), c.name) << c.format;
        EXPECT_EQ(ItemUtils::getUnitName(std::string(c.format)), c.unit) << c.format;
    }
}

// A reward shown by itself carries its amount; a thing there is only ever one of does not.
TEST_F(ItemUtilsTest, ARewardShownByItselfCarriesItsAmount) {
    // The shown text is the name, a space, the count with thousands separators and the counter
    // word: 5000 gold becomes "5,000枚". A count of 0, as in "8:12", drops the whole amount instead
    // of showing a zero.
    const struct {
        const char* format;
        const char* shown;
    } cases[] = {
        {"0:5000", "ゴールド 5,000枚"}, {"1:30", "ruz 30個"}, {"4:100:9", "同盟国コイン 100枚"},
        {"8:12:3", "回復薬 3個"},        {"8:12", "回復薬"},  // a stack without its count
        {"5:1001:7", "竜騎士"},          {"11:1", "駆け出し"}, {"12", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemUtils::GetNameWithNum(c.format), c.shown) << c.format;
}

// The large icon mostly depends on the id, the mini icon mostly on the kind. Items are the
// exception among the minis: "8:12:3" puts its id into the file name and gives item12.png.
TEST_F(ItemUtilsTest, Pictures) {
    struct Case {
        const char* format;
        const char* icon;
        const char* mini;
    };
    // Avatar 2 belongs to set 1 and has kind 1, so "9:2" gives folder 1 and the head picture. For
    // the unknown kind 15 the icon path is empty but the mini path is still put together around an
    // empty name, so an empty mini path marks an unusable string, not an unknown kind.
    const Case cases[] = {
        {"0:5000", "image/item/gold/icon.png", "image/item/mini/gold.png"},
        {"5:1001:7", "image/chara/1001/_thum.png", "image/item/mini/character.png"},
        {"7:3:2", "image/material/3/icon.png", "image/item/mini/material.png"},
        {"8:12:3", "image/item/12/icon.png", "image/item/mini/item12.png"},
        {"9:2", "image/avatar/1/_thum_head.png", "image/item/mini/avatar.png"},
        // event points, degrees and rarabu show avatar 1
        {"2:7:40", "image/avatar/1/_thum_weapon.png", "image/item/mini/unknown.png"},
        {"11:1", "image/avatar/1/_thum_weapon.png", "image/item/mini/unknown.png"},
        {"12:5", "image/avatar/1/_thum_weapon.png", "image/item/mini/unknown.png"},
        {"13:4", "image/item/book/icon.png", "image/item/mini/unknown.png"},
        {"14:4", "image/item/book_witch/icon.png", "image/item/mini/book_witch.png"},
        {"15:1:1", "", "image/item/mini/.png"},
        {"12", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ItemUtils::createIconPath(std::string(c.format)), c.icon) << c.format;
        EXPECT_EQ(ItemUtils::makeMiniIconPath(std::string(c.format)), c.mini) << c.format;
    }
}

// A record bundles the icon node, the name and the icon path. When no picture can be made the node
// is null and both strings are empty, so code that takes a record has to test `icon` before adding
// it to a parent.
TEST_F(ItemUtilsTest, LayoutRecords) {
    ItemUtils::SimpleLayoutData gold = ItemUtils::createSimpleLayoutData("0:5000");
    EXPECT_NE(gold.icon, nullptr);
    EXPECT_EQ(gold.name, "ゴールド");
    EXPECT_EQ(gold.iconPath, "image/item/gold/icon.png");
    // A kind outside the list asks for a plain sprite of no picture, which the engine cannot make.
    ItemUtils::SimpleLayoutData none = ItemUtils::createSimpleLayoutData("15:1:1");
    EXPECT_EQ(none.icon, nullptr);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.iconPath, "");
    ItemUtils::SimpleLayoutData unusable = ItemUtils::createSimpleLayoutData("12");
    EXPECT_EQ(unusable.icon, nullptr);
    EXPECT_EQ(unusable.name, "");
    EXPECT_EQ(unusable.iconPath, "");
    EXPECT_EQ(ItemUtils::createIcon("12"), nullptr);

    // Commas part the rewards, and the records keep the order of the string. An empty string still
    // yields one record with a null icon, so the size of the list does not tell whether there is a
    // reward.
    std::vector<ItemUtils::SimpleLayoutData> list = ItemUtils::createSimpleLayoutDataVerMulti("8:12:3,5:1001");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "回復薬");
    EXPECT_EQ(list[1].name, "竜騎士");
    EXPECT_NE(list[1].icon, nullptr);
    std::vector<ItemUtils::SimpleLayoutData> empty = ItemUtils::createSimpleLayoutDataVerMulti("");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].icon, nullptr);
}

// isNew is not simply the opposite of isItemGet. Gold is neither owned nor new, because no book
// records it, and a string without an id, such as "5", is not new either.
TEST_F(ItemUtilsTest, OwnershipFromTheBooks) {
    EXPECT_TRUE(ItemUtils::isItemGet(PHPDefine::kItemUtilKindCharacter, 1));
    EXPECT_FALSE(ItemUtils::isItemGet(PHPDefine::kItemUtilKindCharacter, 3));
    EXPECT_FALSE(ItemUtils::isItemGet(PHPDefine::kItemUtilKindGold, 0));

    EXPECT_FALSE(ItemUtils::isNew("5:1"));
    EXPECT_TRUE(ItemUtils::isNew("5:3"));
    EXPECT_TRUE(ItemUtils::isNew("8:12:1")) << "an empty book has no row";
    EXPECT_FALSE(ItemUtils::isNew("0:5000"));
    EXPECT_FALSE(ItemUtils::isNew(""));
    EXPECT_FALSE(ItemUtils::isNew("5"));
}

TEST_F(ItemUtilsTest, DetailScreenByKind) {
    std::vector<std::string> made;
    // Registers a maker that notes the screen's name and the id it was handed. The inner lambda
    // runs later, during the push, so it copies the two pointers and keeps a reference to `made`,
    // which must live as long as the maker can be called.
    auto maker = [&made](const char* name, const char* argument) {
        SceneFactory::setMaker(name, [&made, name, argument](const SceneArgs& args) -> engine::Scene* {
            made.push_back(std::string(name) + " " + std::to_string(args.at(argument).asInt()));
            return engine::Scene::create();
        });
    };
    maker(ItemUtils::kCardDetailScreen, "card_id");
    maker(ItemUtils::kMaterialDetailScreen, "material_id");
    maker(ItemUtils::kAvatarDetailScreen, "avatar_id");

    // The flag has to be true for a switch to be accepted. It is raised again before the next
    // pushes so that a switch begun by one call cannot make the following one refuse.
    SceneBase::_sceneReplaceScene = true;
    EXPECT_TRUE(ItemUtils::pushDetailScene("10:3"));
    SceneBase::_sceneReplaceScene = true;
    EXPECT_FALSE(ItemUtils::pushDetailScene("7:3")) << "pushed, but only avatars and cards answer true";
    SceneBase::_sceneReplaceScene = true;
    EXPECT_TRUE(ItemUtils::pushDetailScene("9:2"));
    SceneBase::_sceneReplaceScene = true;
    EXPECT_FALSE(ItemUtils::pushDetailScene("0:5000"));
    EXPECT_FALSE(ItemUtils::pushDetailScene("10"));
    // Without a maker the screen's library is absent: nothing is pushed.
    EXPECT_FALSE(ItemUtils::pushDetailScene("5:1"));
    // The material screen is in the list although its push answered false, so the return value
    // does not tell whether a screen was made. The numbers show that the id comes from the second
    // field: "9:2" opens avatar 2.
    EXPECT_EQ(made, (std::vector<std::string>{"card-detail 3", "material-detail 3", "avatar-detail 2"}));
    // While a switch runs nothing more is asked for.
    SceneBase::_sceneReplaceScene = false;
    EXPECT_FALSE(ItemUtils::pushDetailScene("10:3"));
    EXPECT_EQ(made.size(), 3u);
    // The flag is static, so it is put back for whatever test runs next.
    SceneBase::_sceneReplaceScene = true;
}

TEST_F(ItemUtilsTest, GrantsOfAReply) {
    fill<UserData>(R"({"update_time": 1, "1": {"game_money": 100, "point": 7, "ring_num": 2, "friend_point": 3}})");
    fill<UserCharacter>(R"({"update_time": 1, "1": {"u_id": 1, "character_id": 1}})");
    fill<UserItem>(R"({"update_time": 1, "12": {"item_id": 12, "num": 4}})");

    // This pointer is read again after both replies, so the grants have to reach the existing row;
    // a row replaced by a new object would leave it stale.
    const UserDataValueEx* record = UserData::_instance->getValue();
    const int point = record->getRealMoneyPoint();
    // Amounts in a reply are new totals, not additions: 100 gold and a reply of 5000 give 5000,
    // not 5100. Fields the reply leaves out keep their values, and tables it does not name keep
    // their rows.
    ItemUtils::itemFormatResponse(datatest::json(R"({"game_money": 5000})"));
    EXPECT_EQ(record->getGameMoney(), 5000);
    EXPECT_EQ(record->getRealMoneyPoint(), point);
    EXPECT_EQ(record->getRingNum(), 2);
    EXPECT_EQ(record->getFriendPoint(), 3);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 1);
    EXPECT_EQ(UserItem::_instance->getValue().size(), 1u);

    // Character row 1 is sent again beside the new row 2, and the table ends with 2 rows, not 3.
    // Friend points fall from 3 to 1, which again shows a total being set.
    ItemUtils::itemFormatResponse(datatest::json(R"({"point": 9, "ring_num": 4, "friend_point": 1,
        "character": {"1": {"u_id": 1, "character_id": 1}, "2": {"u_id": 2, "character_id": 1001}}})"));
    EXPECT_EQ(record->getGameMoney(), 5000);
    EXPECT_EQ(record->getRealMoneyPoint(), 9);
    EXPECT_EQ(record->getRingNum(), 4);
    EXPECT_EQ(record->getFriendPoint(), 1);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 2);
}

TEST_F(ItemUtilsTest, ClearRewardCells) {
    // Stage quests 1 to 3: the last reward wins; 4 a character, 5 an avatar of a set, 6 an avatar
    // of a set with a part of no slot.
    fill<QuestMaster>(R"({"update_time": 1,
        "1": {"quest_id": 1, "clear_reward": "8:12:3,0:100"}, "2": {"quest_id": 2, "clear_reward": ""},
        "3": {"quest_id": 3, "clear_reward": "7:3:2,8:12:1"}, "4": {"quest_id": 4, "clear_reward": "5:1001"},
        "5": {"quest_id": 5, "clear_reward": "9:2"}, "6": {"quest_id": 6, "clear_reward": "9:3"},
        "7": {"quest_id": 7, "clear_reward": ""}})");
    struct Case {
        const char* questIds;
        const char* name;
        const char* comment;
        // How many children hang under the icon node after the call.
        size_t icons;
    };
    // In "1:2:3:7" quest 7 comes last but has no reward, so quest 3 decides, and the first of its
    // two entries, "7:3:2", gives the name. An avatar shows its set's name: "9:2" gives 旅人. With
    // no reward at all the name is blanked and the comment still set, whereas the set with the
    // slotless part leaves both texts as they were.
    const Case cases[] = {
        {"1:2:3:7", "鉄鉱石", "素材を手に入れよう", 1},
        {"4", "竜騎士", "素材を手に入れよう", 1},
        {"5", "旅人", "素材を手に入れよう", 1},
        {"6", "old", "old", 0},   // nothing drawn, no text set
        {"7", "", "素材を手に入れよう", 0},
    };
    const std::string file =
        (std::filesystem::path(MIVY_SOURCE_DIR) / "tests/data/fixtures/clear_reward_cell.csb").string();
    for (const Case& c : cases) {
        // Each case needs a fresh cell. With a shared one, the case of quest 6, which expects
        // untouched texts, would see those written by the case before it.
        CSLoaderEx* cell = CSLoaderEx::createNode(file);
        ASSERT_NE(cell, nullptr);
        const StageMasterValueEx stage(datatest::json(std::string(R"({"stage_id": 1, "quest_ids": ")") + c.questIds +
                                                      R"(", "clear_reward_comment": "素材を手に入れよう"})"));
        // The paths name nested children with dots, and the same three are used below to read the
        // result back, so they have to match the layout file.
        ItemUtils::setClearRewardLayout(cell, stage, "background.icon_node", "background.detail.name",
                                        "background.detail.comment");
        EXPECT_EQ(cell->searchChild<engine::ui::Text>("background.detail.name")->string(), c.name) << c.questIds;
        EXPECT_EQ(cell->searchChild<engine::ui::Text>("background.detail.comment")->string(), c.comment) << c.questIds;
        EXPECT_EQ(cell->searchChild("background.icon_node")->children().size(), c.icons) << c.questIds;
    }
}

}  // namespace
