/*
 * Runs the stock tables of the player (cards, card book, items, materials, equipment) against a
 * local server. One half covers how a loaded count becomes stacks and book rows, the other how a
 * sale passes through its states. A sale changes the row counts when it is requested, while the
 * stacks wait for the reply; giving up at an error popup puts the rows back. The fixture loads
 * gold and materials before each test, and the tests step frames until either the table's request
 * state or the shared HTTP client's state changes. Replies come from the server's own account
 * unless a script was queued for that path beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "GenericRowValue.h"
#include "data/user/BaseSellConf.h"
#include "data/user/UserCard.h"
#include "data/user/UserCardBook.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserMaterialBook.h"
#include "engine/Node.h"
#include "lib/DateTime.h"
#include "lib/JSON.h"

namespace {

constexpr const char* kMaterialSell = "/item_data/material/sell_conf.php";

using datatest::json;

// The counts of an id's stacks, in stack order, and whether each keeps the insert date.
template <class Table>
std::vector<std::pair<int, bool>> stacksOf(const Table& table, int id) {
    std::vector<std::pair<int, bool>> out;
    auto it = table.getStacks().find(id);
    // An id without stacks gives an empty list, which is not the same as a row of count 0: that
    // one still has a stack and gives {{0, true}}.
    if (it == table.getStacks().end()) return out;
    // The date is reduced to set or not set, so the expected lists can show which stack kept it
    // without repeating the time.
    for (const auto& [number, stack] : it->second) out.emplace_back(stack.getNum(), stack.getLastInsertDate() != 0);
    return out;
}

class StockTest : public datatest::ServerTest {
protected:
    // The tests count on the state made here: 5,000 gold, five of material 12 and twenty of
    // material 15, in the client's tables and in the server's account alike. Both are set up anew
    // each time because a sale changes both.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(loadUserTable(UserData::getInstance()));
        ASSERT_TRUE(loadUserTable(UserMaterial::getInstance()));
        ASSERT_TRUE(server->reset());
        materials = UserMaterial::_instance;
    }

    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }
    // Reads through the row without a check, so it is only for ids that still have one. For a
    // sold-out id the tests ask findValue, which gives nullptr.
    int num(int id) const { return materials->getValueFromPrimaryKey(id)->getNum(); }
    // The index counts the posts to this path from 0, so a retry or a second sale is at 1. The
    // request must have reached the server first, which the tests ensure by stepping frames.
    engine::ValueMap sent(const std::string& path, size_t index = 0) {
        return qfn::JSON::decodeObjectFromString(server->received(path).at(index).data);
    }
    // A sale of all five of material 12 and three of material 15, failed as scripted.
    void sellAndFail(const std::string& script) {
        // The script must be queued before the request is made, as it decides how this request is
        // answered.
        ASSERT_TRUE(server->script(kMaterialSell, script));
        ASSERT_TRUE(materials->sellConfRequest({12, 15}, {5, 3}));
        // 5 - 5 leaves nothing, so the row itself goes, while 20 - 3 leaves row 15 with 17. A
        // restore thus has to bring back a removed row as well as a lowered count.
        EXPECT_EQ(materials->findValue(12), nullptr) << "sold out before the reply";
        EXPECT_EQ(num(15), 17);
        ASSERT_TRUE(stepUntil(failed));
    }
    // The client has the failed request's popup up.
    const std::function<bool()> failed = [] {
        // The client is asked and not the table: the table stays at kStatePosted through the
        // failure and even after giving up, so a wait for it to change would not end here.
        return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateFailed;
    };
    void expectAsLoaded() {
        // Checked first and fatally, since num(12) below reads through this row.
        ASSERT_NE(materials->findValue(12), nullptr);
        EXPECT_EQ(num(12), 5);
        EXPECT_EQ(num(15), 20);
        EXPECT_EQ(stacksOf(*materials, 12), (std::vector<std::pair<int, bool>>{{5, true}}));
        EXPECT_EQ(stacksOf(*materials, 15), (std::vector<std::pair<int, bool>>{{20, true}}));
        EXPECT_EQ(gold(), 5000);
        // Giving up puts the rows back but does not move the state, which still reads as posted
        // afterwards.
        EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStatePosted) << "no reply was applied";
    }

    // Not owned: the table's singleton, set in SetUp after the load has created it.
    UserMaterial* materials = nullptr;
};

// A count fills stacks of 999 and the last one takes the rest: 2500 gives 999, 999 and 2500 - 1998
// = 502. An exact multiple such as 1998 ends on a full stack with no empty one after it. Counts of
// 0 and below are not dropped but stay as a single stack with that number.
TEST_F(StockTest, CountsSplitIntoStacksOf999WhereOnlyTheLastKeepsTheDate) {
    struct Case {
        int num;
        std::vector<std::pair<int, bool>> stacks;
    };
    const Case cases[] = {
        {1, {{1, true}}},
        {999, {{999, true}}},
        {1000, {{999, false}, {1, true}}},
        {1998, {{999, false}, {999, true}}},
        {1999, {{999, false}, {999, false}, {1, true}}},
        {2500, {{999, false}, {999, false}, {502, true}}},
        {0, {{0, true}}},
        {-3, {{-3, true}}},
    };
    UserCard* cards = UserCard::getInstance();
    for (const Case& c : cases) {
        // Every case has the same date, so the second member of a pair tells only which stack kept
        // it.
        engine::ValueMap table = json(R"({"update_time": 1, "1": {"card_id": 4, "num": )" + std::to_string(c.num) +
                                      R"(, "last_insert_date": "2024-04-01 10:00:00"}})");
        ASSERT_TRUE(cards->initResponse(table));
        EXPECT_EQ(stacksOf(*cards, 4), c.stacks) << c.num;
    }
    // A refresh rebuilds the stacks row by row.
    cards->setValue(json(R"({"card": {"a": {"card_id": 4, "num": 1000, "last_insert_date": "2024-04-01 10:00:00"},
                                        "b": {"card_id": 6, "num": 2}}})"),
                    "card");
    EXPECT_EQ(stacksOf(*cards, 4), (std::vector<std::pair<int, bool>>{{999, false}, {1, true}}));
    // Card 6 comes without a date, so only the number of its stacks is compared.
    EXPECT_EQ(stacksOf(*cards, 6).size(), 1u);
    // A refresh replaces the stacks as a whole: with no rows in it, those of cards 4 and 6 are
    // gone too.
    cards->setValue(json(R"({"card": {}})"), "card");
    EXPECT_TRUE(cards->getStacks().empty());
}

// Storing a card row also looks the card up in the book and adds a book row if it has none. This
// holds for all three ways in: the first load, a refresh by section and the store of a single row.
TEST_F(StockTest, ARowOfAnIdTheBookLacksAddsABookRowOnce) {
    // The book has to exist and hold its own rows before the cards load, because loading the cards
    // is what adds to it.
    UserCardBook::createInstance();
    UserCardBook* book = UserCardBook::_instance;
    engine::ValueMap bookTable = json(R"({"1": {"own_id": 1001, "card_id": 1, "first_insert_date": "2024-01-20 12:00:00"}})");
    ASSERT_TRUE(book->initResponse(bookTable));
    UserCard* cards = UserCard::getInstance();
    engine::ValueMap table = json(R"({"1": {"own_id": 1001, "card_id": 1, "num": 2, "last_insert_date": "2024-04-01 10:00:00"},
                                      "2": {"own_id": 1001, "card_id": 5, "num": 1, "last_insert_date": "2024-04-02 11:12:13"}})");
    ASSERT_TRUE(cards->initResponse(table));
    // One row from the book's own table and one added for card 5.
    EXPECT_EQ(book->getValueMax(), 2);
    EXPECT_EQ(book->getValueFromPrimaryKey(1)->getFirstInsertDate(), qfn::DateTime::toUnixTime("2024-01-20 12:00:00"))
        << "a book row already there stays as it is";
    const UserCardBookValueEx* added = book->getValueFromPrimaryKey(5);
    EXPECT_EQ(added->getCardId(), 5);
    EXPECT_EQ(added->getOwnId(), 1001);
    // The new book row takes its first date from the card row's last insert date.
    EXPECT_EQ(added->getFirstInsertDate(), cards->getValueFromPrimaryKey(5)->getLastInsertDate()) << "the same second";

    // A second row of the same id, by a refresh or a single store, adds nothing more.
    cards->setValue(json(R"({"card": {"a": {"card_id": 5, "num": 3, "last_insert_date": "2024-05-01 00:00:00"}}})"), "card");
    cards->setValue(7, json(R"({"card_id": 7, "num": 1})"));
    // Only card 7 is new here, so 2 becomes 3. Card 5 came a second time, and the next check shows
    // that its first date did not move to the later one, 2024-05-01.
    EXPECT_EQ(book->getValueMax(), 3);
    EXPECT_EQ(book->getValueFromPrimaryKey(5)->getFirstInsertDate(), qfn::DateTime::toUnixTime("2024-04-02 11:12:13"));
    EXPECT_EQ(book->getValueFromPrimaryKey(7)->getCardId(), 7);
}

TEST_F(StockTest, ItemCountsAndTheirSetter) {
    UserItem* items = UserItem::getInstance();
    // The total can be asked before any load and is then 0.
    EXPECT_EQ(items->getAllNum(), 0);
    engine::ValueMap table = json(R"({"1": {"item_id": 5, "num": 3}, "2": {"item_id": 6, "num": 998}, "3": {"item_id": 7, "num": 997}})");
    ASSERT_TRUE(items->initResponse(table));
    EXPECT_TRUE(items->isHave(5, 3));
    EXPECT_FALSE(items->isHave(5, 4));
    EXPECT_TRUE(items->isHave(5));
    EXPECT_FALSE(items->isHave(9, 0)) << "no row, whatever the count";
    // The optional second argument is an amount to be added: 998 alone is below 999, while 998 + 1
    // and 997 + 2 reach it.
    EXPECT_FALSE(items->haveMaximum(6));
    EXPECT_TRUE(items->haveMaximum(6, 1));
    EXPECT_TRUE(items->haveMaximum(7, 2));
    EXPECT_EQ(items->getAllNum(), 3 + 998 + 997);

    // The setter does not cap at 999. The count becomes 1000, which splits into stacks of 999 and
    // 1.
    EXPECT_TRUE(items->setNum(6, 1000));
    EXPECT_TRUE(items->haveMaximum(6));
    EXPECT_EQ(stacksOf(*items, 6).size(), 2u) << "the stacks follow the new count";
    // Setting 0 removes the row and its stacks, unlike a card row loaded with a count of 0, which
    // keeps one stack.
    EXPECT_TRUE(items->setNum(5, 0));
    EXPECT_EQ(items->findValue(5), nullptr);
    EXPECT_EQ(items->getStacks().count(5), 0u);
    // An id without a row is refused, and the attempt leaves no row behind.
    EXPECT_FALSE(items->setNum(9, 4));
    EXPECT_EQ(items->findValue(9), nullptr);
}

// Follows one sale through both stages. The request lowers the count from 5 to 2 and sets
// kStatePosted; the reply then rebuilds the stacks, stores the gold and sets kStateApplied.
TEST_F(StockTest, ASaleByCountPostsItsListsAndChangesTheRowsAtOnce) {
    ASSERT_EQ(num(12), 5);
    ASSERT_TRUE(materials->sellConfRequest({12}, {3}));
    EXPECT_EQ(num(12), 2) << "at once";
    EXPECT_EQ(stacksOf(*materials, 12), (std::vector<std::pair<int, bool>>{{5, true}})) << "the stacks follow the reply";
    EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStatePosted);
    ASSERT_TRUE(stepUntil([&] { return materials->getRequestState() != BaseSellReply::kStatePosted; }));
    // Both lists are posted as comma-joined strings in the order given, so a key and its count
    // match by position.
    EXPECT_EQ(sent(kMaterialSell)["list"].asString(), "12");
    EXPECT_EQ(sent(kMaterialSell)["num_list"].asString(), "3");
    EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStateApplied);
    EXPECT_EQ(stacksOf(*materials, 12), (std::vector<std::pair<int, bool>>{{2, true}}));
    // The account's 5,000 gold and three of material 12 at 50 each.
    EXPECT_EQ(gold(), 5150) << "a material sale pays";

    // Selling all that is held, or more, takes the row (the server, which would refuse more than
    // is held, answers as scripted).
    ASSERT_TRUE(server->script(kMaterialSell, R"([{"result": {"game_money": 5150}}])"));
    // Material 15 has 20 and 25 are asked for. The row is taken out and not left at -5, yet the
    // count is posted as asked, 25.
    ASSERT_TRUE(materials->sellConfRequest({12, 15}, {2, 25}));
    EXPECT_EQ(materials->findValue(12), nullptr);
    EXPECT_EQ(materials->findValue(15), nullptr);
    // The request has set the state back to kStatePosted, so the kStateApplied of the first sale
    // cannot end this wait early.
    ASSERT_TRUE(stepUntil([&] { return materials->getRequestState() != BaseSellReply::kStatePosted; }));
    EXPECT_EQ(sent(kMaterialSell, 1)["list"].asString(), "12,15");
    EXPECT_EQ(sent(kMaterialSell, 1)["num_list"].asString(), "2,25");
    EXPECT_TRUE(materials->getStacks().empty());
}

TEST_F(StockTest, ASaleByCountRefusesUnheldKeysAndUnequalListsBeforeAnyChange) {
    struct Case {
        std::vector<int> keys;
        std::vector<int> counts;
    };
    // A key not held after one that is, too few counts, and too many counts.
    const Case cases[] = {{{12, 99}, {1, 1}}, {{12, 15}, {1}}, {{12}, {1, 1}}};
    for (const Case& c : cases) {
        EXPECT_FALSE(materials->sellConfRequest(c.keys, c.counts));
        EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStateNotApplied);
        // Key 12 stands before the missing 99, so its unchanged count shows that all keys are
        // checked before the first row is touched.
        EXPECT_EQ(num(12), 5);
        EXPECT_EQ(num(15), 20);
    }
    // Gives a request that was queued after all some frames to reach the server before the list of
    // posts is checked.
    frames.step(3);
    EXPECT_TRUE(server->received(kMaterialSell).empty());
}

// For cards and items kStateNotApplied is also how a successful sale ends, so that state alone
// does not mean failure. The gold and the stacks show what the reply did.
TEST_F(StockTest, CardAndItemSalesEndInState2WithTheGoldAsTheirReplyHasIt) {
    ASSERT_TRUE(loadUserTable(UserCard::getInstance()));
    ASSERT_TRUE(loadUserTable(UserItem::getInstance()));
    UserCard* cards = UserCard::_instance;
    ASSERT_TRUE(cards->sellConfRequest({2}, {500}));
    ASSERT_TRUE(stepUntil([&] { return cards->getRequestState() != BaseSellReply::kStatePosted; }));
    EXPECT_EQ(cards->getRequestState(), BaseSellReply::kStateNotApplied);
    // The account's 5,000 gold and 500 cards at 300 each.
    constexpr int kPaid = 5000 + 500 * 300;
    EXPECT_EQ(gold(), kPaid) << "the card reply's \"game_money\"";
    // 500 were sold and 500 are left, one stack below 999 that has the date.
    EXPECT_EQ(stacksOf(*cards, 2), (std::vector<std::pair<int, bool>>{{500, true}})) << "rebuilt from the new count";

    ASSERT_TRUE(server->script("/item_data/card/sell_conf.php", R"([{"result": {}}])"));
    ASSERT_TRUE(cards->sellConfRequest({1}, {1}));
    ASSERT_TRUE(stepUntil([&] { return cards->getRequestState() != BaseSellReply::kStatePosted; }));
    // The reply lacks "game_money". For a card sale that is accepted and the balance stays at
    // 155,000, while a material sale treats the same lack as an error.
    EXPECT_EQ(gold(), kPaid) << "without it the gold stays";
    EXPECT_EQ(popup("UnexpectedErrorPopup"), nullptr) << "a card reply needs no gold";

    UserItem* items = UserItem::_instance;
    // No screen sells items and the server decides no item sale: the committed reply.
    ASSERT_TRUE(datatest::answerFromFixture(*server, "/item_data/item/sell_conf.php"));
    ASSERT_TRUE(items->sellConfRequest({1}, {4}));
    ASSERT_TRUE(stepUntil([&] { return items->getRequestState() != BaseSellReply::kStatePosted; }));
    EXPECT_EQ(items->getRequestState(), BaseSellReply::kStateNotApplied);
    EXPECT_EQ(gold(), kPaid) << "an item sale leaves the gold";
    // The item sale still rebuilds its stacks on the reply: ten less the four sold.
    EXPECT_EQ(stacksOf(*items, 1), (std::vector<std::pair<int, bool>>{{6, true}}));
}

// The server did answer, so this is not a sale given up and the rows are not put back. The count
// stays at 5 - 3 = 2, while the stacks still show 5 because the reply was dropped before they were
// rebuilt.
TEST_F(StockTest, APayingSaleWhoseReplyLacksTheGoldIsAnUnexpectedError) {
    ASSERT_TRUE(server->script(kMaterialSell, R"([{"result": {"note": "no gold"}}])"));
    ASSERT_TRUE(materials->sellConfRequest({12}, {3}));
    ASSERT_TRUE(stepUntil([&] { return materials->getRequestState() != BaseSellReply::kStatePosted; }));
    EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStateNotApplied);
    EXPECT_NE(popup("UnexpectedErrorPopup"), nullptr);
    EXPECT_EQ(gold(), 5000);
    EXPECT_EQ(num(12), 2) << "what the server took stays taken";
    EXPECT_EQ(stacksOf(*materials, 12), (std::vector<std::pair<int, bool>>{{5, true}})) << "nothing of the reply applied";
}

TEST_F(StockTest, ASaleGivenUpAtTheServerCodePopupPutsEveryRowAndCountBack) {
    sellAndFail(R"([{"code": 3}])");
    // The failure alone restores nothing. The rows come back with the answer to the popup, since a
    // retry could still complete a sale.
    EXPECT_EQ(materials->findValue(12), nullptr) << "not before the player answers";
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    expectAsLoaded();
}

// An HTTP error leads to the connection popup, which offers the title as well as a retry. Leaving
// by the title has to undo the sale just as the server code popup does.
TEST_F(StockTest, ASaleLeftAtTheConnectionPopupPutsEveryRowAndCountBack) {
    sellAndFail(R"([{"http": 500}])");
    EXPECT_EQ(materials->findValue(12), nullptr);
    ASSERT_TRUE(answerPopup("HttpConnectErrorPopUp", "button_title"));
    expectAsLoaded();
}

// The script holds one reply and the first post uses it up, so the retry is decided by the
// server's account. The rows were lowered once, at the request, and the retry must not lower them
// again: material 15 stays at 17.
TEST_F(StockTest, ARetryThatSucceedsKeepsTheSale) {
    sellAndFail(R"([{"http": 500}])");
    ASSERT_TRUE(answerPopup("HttpConnectErrorPopUp", "button_retry"));
    ASSERT_TRUE(stepUntil([&] { return materials->getRequestState() != BaseSellReply::kStatePosted; }));
    EXPECT_EQ(materials->getRequestState(), BaseSellReply::kStateApplied);
    EXPECT_EQ(gold(), 5000 + 5 * 50) << "material 15 has no price";
    EXPECT_EQ(materials->findValue(12), nullptr);
    EXPECT_EQ(num(15), 17);
    EXPECT_EQ(stacksOf(*materials, 15), (std::vector<std::pair<int, bool>>{{17, true}}));
    // The failed post and its retry.
    EXPECT_EQ(server->received(kMaterialSell).size(), 2u);
}

TEST_F(StockTest, TheCoverContinuesOverTheRestoredRows) {
    engine::Handle<HttpRequestCover> cover(HttpRequestCover::create());
    screen->addChild(cover.get());
    std::vector<HttpRequestCover::Outcome> outcomes;
    // -1 is no count the row can have here, so a 5 later on can only come from the continuation.
    int seen = -1;
    sellAndFail(R"([{"http": 500}])");
    // Set while the popup is up. The continuation reads row 12, which is missing until the sale is
    // undone, so the rows must be restored before it is called.
    cover->setWaitHttpRequest([&](HttpRequestCover::Outcome outcome) {
        outcomes.push_back(outcome);
        seen = num(12);
    });
    ASSERT_TRUE(answerPopup("HttpConnectErrorPopUp", "button_title"));
    // Called exactly once, with the outcome of giving up.
    EXPECT_EQ(outcomes, std::vector<HttpRequestCover::Outcome>{HttpRequestCover::Outcome::GivenUp});
    EXPECT_EQ(seen, 5) << "the continuation runs after the rows came back";
}

TEST_F(StockTest, SettingACardIntoASlotRefreshesTheEquipmentAndTheCards) {
    constexpr const char* kCardConf = "/item_data/card/card_conf.php";
    ASSERT_TRUE(loadUserTable(UserCard::getInstance()));
    ASSERT_TRUE(UserCard::_instance->cardConfRequest(1, 1, 1));
    // Unlike a sale, this request leaves the count alone until the server has answered.
    EXPECT_EQ(UserCard::_instance->getValueFromPrimaryKey(1)->getNum(), 10) << "nothing changes before the reply";
    ASSERT_TRUE(stepUntil([&] { return UserCard::_instance->getValueFromPrimaryKey(1)->getNum() == 9; }));
    EXPECT_EQ(stacksOf(*UserCard::_instance, 1), (std::vector<std::pair<int, bool>>{{9, true}}));
    // This test does not load the equipment itself; the table and its row come from the reply.
    ASSERT_NE(UserEquipment::_instance, nullptr);
    EXPECT_EQ(UserEquipment::_instance->getValueFromPrimaryKey(1)->slot_card_id1(), 1);
    const engine::ValueMap params = sent(kCardConf);
    // These parameters go out as numbers, where the sales post their lists as strings.
    EXPECT_EQ(params.at("equipment_id").type(), engine::Value::Type::Int);
    EXPECT_EQ(params.at("card_id").asInt(), 1);
    EXPECT_EQ(params.at("slot_index").asInt(), 1);
}

// A table selling whole rows by u_id, as the character, equipment and avatar tables do.
class RowsByUId : public BaseUserData2<GenericRowValue, int>, public BaseSellConf<GenericRowValue> {
public:
    // Files each row under its "u_id"; the outer keys of the table object play no part.
    void setValueData(const engine::ValueMap& row) override { fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_avatar"; }
    // Only the folder is given here; the base class posts to sell_conf.php below it. It takes the
    // rows out of the map it is handed and puts them back there.
    bool sellConfRequest(const std::vector<int>& uIds) { return request("/item_data/avatar", uIds, rowMap()); }
    // Called when a given-up sale is undone. The count lets the test see that it happens once.
    void sellUndoCallbackProc() override { ++undone; }
    int undone = 0;
};

TEST_F(StockTest, ASaleByKeyChecksEveryKeyFirstAndBringsItsRowsBackWhenGivenUp) {
    constexpr const char* kSell = "/item_data/avatar/sell_conf.php";
    RowsByUId rows;
    engine::ValueMap table = json(R"({"a": {"u_id": 7}, "b": {"u_id": 8}})");
    ASSERT_TRUE(rows.initResponse(table));
    // Kept to compare addresses later: a restored row has to be the same object and not an equal
    // copy.
    const GenericRowValue* seven = rows.getValueFromPrimaryKey(7);

    // Row 7 is held and 9 is not, so the whole sale is refused and row 7 is not taken out.
    EXPECT_FALSE(rows.sellConfRequest({7, 9}));
    EXPECT_EQ(rows.getRequestState(), BaseSellReply::kStateNotApplied);
    EXPECT_EQ(rows.getValueFromPrimaryKey(7), seven) << "row 7 stays";
    frames.step(3);
    EXPECT_TRUE(server->received(kSell).empty()) << "nothing posted";

    ASSERT_TRUE(server->script(kSell, R"([{"code": 3}])"));
    ASSERT_TRUE(rows.sellConfRequest({7, 8}));
    // A sale by key has no counts: both rows leave the table at once, before any reply.
    EXPECT_EQ(rows.getValueMax(), 0);
    ASSERT_TRUE(stepUntil(failed));
    EXPECT_EQ(sent(kSell)["list"].asString(), "7,8");
    ASSERT_TRUE(answerPopup("UnexpectedErrorPopup", "button_title"));
    EXPECT_EQ(rows.getValueMax(), 2);
    EXPECT_EQ(rows.getValueFromPrimaryKey(7), seven) << "the same row object comes back";
    EXPECT_EQ(rows.undone, 1);
    EXPECT_EQ(gold(), 5000);
}

}  // namespace
