/*
 * Tests the card list in its two modes, the box and the sale, from the rows drawn to the request
 * sent. The player's cards are held as one count per card, and the list splits that count into
 * stacks, so the expected rows are pairs of card id and stack size. The sale goes from a tapped
 * row through the popup's counter to the server, and the tests then compare the cards owned, the
 * money and the redrawn list. Most steps start an animation or a scene change, so the tests wait
 * before they read or tap again.
 */
#include "EquipmentTestSupport.h"
#include "data/user/UserCard.h"
#include "data/user/UserData.h"
#include "equipment/CardDetailScene.h"
#include "equipment/CardListScene.h"
#include "equipment/CardSellCheckPopup.h"
#include "equipment/CardSortPopup.h"
#include "equipment/EquipSortPopup.h"
#include "support/LayoutReading.h"
#include "support/SceneQuery.h"
#include "frame/Header.h"

namespace {

using equiptest::EquipmentScreenTest;

class CardListTest : public EquipmentScreenTest {
protected:
    CardListScene* box() { return open<CardListScene>("card-list", {{"mode", engine::Value(0)}}); }
    CardListScene* sellList() { return pushOverBelow<CardListScene>(CardListScene::createScene(CardListScene::kShowModeSell, {}, {})); }
    // A card with several stacks appears once per stack, in the order shown.
    static std::vector<std::pair<int, int>> rowsOf(CardList* list) {
        std::vector<std::pair<int, int>> rows;
        for (const auto& row : list->getShownRows()) rows.emplace_back(row.getCardId(), row.getNum());
        return rows;
    }
    // Taps the first stack of the card and returns the popup only if it really opened. Null means
    // either that the card has no row or that the tap opened nothing.
    CardSellCheckPopup* sellPopupFor(CardListScene* screen, int cardId) {
        CardList* list = screen->getList();
        for (size_t i = 0; i < list->getShownRows().size(); ++i) {
            if (list->getShownRows()[i].getCardId() != cardId) continue;
            tapCardRow(list, i);
            settle();
            return screen->getSellPopup() && screen->getSellPopup()->isOpen() ? screen->getSellPopup() : nullptr;
        }
        return nullptr;
    }
    // The card must have a row in the table, as the result is dereferenced unchecked.
    static int owned(int cardId) { return UserCard::getInstance()->getValueFromPrimaryKey(cardId)->getNum(); }
};

TEST_F(CardListTest, StacksOfNineHundredNinetyNineAndTheCountOfEveryCard) {
    CardListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    CardList* list = screen->getList();
    shootEquipment("card-list");
    // The 1,200 copies of 5851 split into 999 and 201. The number read next is the sum of the
    // copies, 999 + 201 + 1 + 5 + 3 = 1,209, and not the number of rows.
    EXPECT_EQ(rowsOf(list), (std::vector<std::pair<int, int>>{{5851, 999}, {5851, 201}, {5852, 1}, {5853, 5}, {5854, 3}}));
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"), "1,209");
    EXPECT_TRUE(shown(screen->getLayout(), "SellButton"));
    EXPECT_FALSE(shown(screen->getLayout(), "RemoveButton"));
    CSLoaderEx* first = cardRow(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "CardFrame.NameText"), "炎のカード");
    EXPECT_EQ(text(first, "CardFrame.NumFrame.NumText"), "999");
    EXPECT_EQ(text(first, "CardFrame.KindFrame.KindText"), "攻撃系");
    EXPECT_FALSE(shown(first, "SettingFrame"));
    EXPECT_EQ(text(cardRow(list, 4), "CardFrame.KindFrame.KindText"), "複合系");

    // A reply that leaves a thousand of one card and nothing else.
    engine::ValueMap reply = qfn::JSON::decodeObjectFromString(
        R"({"card": {"1": {"own_id": 5850, "card_id": 5853, "num": 1000, "last_insert_date": "2024-05-09 12:00:00"}}})");
    UserCard::getInstance()->setValue(reply, "card");
    // Changing the table does not by itself update the expected rows here; the close callback is
    // called so that the list is read anew. The 1,000 copies are one more than a stack holds and
    // give 999 and 1.
    screen->callBackClose();
    EXPECT_EQ(rowsOf(list), (std::vector<std::pair<int, int>>{{5853, 999}, {5853, 1}}));
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"), "1,000");
    // With no card left, the list is empty and the total reads "0".
    UserCard::getInstance()->setValue(qfn::JSON::decodeObjectFromString(R"({"card": {}})"), "card");
    screen->callBackClose();
    EXPECT_TRUE(list->getShownRows().empty());
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"), "0");
}

TEST_F(CardListTest, TheKindFilterKeepsItsOwnSave) {
    CardListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "SortButton");
    settle();
    tap(screen->getSortPopup(), "background.interference_button");
    // The choice is confirmed with a second button, and the filter is checked only after that.
    tap(screen->getSortPopup(), "add_button");
    settle();
    EXPECT_EQ(rowsOf(screen->getList()), (std::vector<std::pair<int, int>>{{5853, 5}}));
    EXPECT_EQ(text(screen->getLayout(), "SortItemFrame.Text"), "妨害系");
    EXPECT_EQ(readSave(CardSortPopup::kCardSortSaveFile), "interference_button");
    EXPECT_EQ(readSave(EquipSortPopup::kSortSaveFile), "") << "the equipment lists' save is another";

    // A second screen is opened to show that the filter comes from the save and not from the first
    // screen's state.
    CardListScene* again = box();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getList()->getKindFilter(), 3) << "the saved filter as it opens";
    tap(again->getLayout(), "SortButton");
    settle();
    // A chosen button is reached under a path of its own, ending in "_selected". Tapping it takes
    // the choice back, and confirming with nothing chosen lifts the filter.
    tap(again->getSortPopup(), "background.interference_button_selected");
    tap(again->getSortPopup(), "add_button");
    settle();
    EXPECT_EQ(again->getList()->getShownRows().size(), 5u) << "no button: every card";
    EXPECT_EQ(text(again->getLayout(), "SortItemFrame.Text"), "");
}

TEST_F(CardListTest, TheBoxOpensTheDetailAndTheSellSelection) {
    CardListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    tapCardRow(screen->getList(), 2);
    CardDetailScene* detail = nullptr;
    // The scene can be running before its layout exists, so both are awaited before the texts are
    // read.
    ASSERT_TRUE(stepUntil([&] { return (detail = running<CardDetailScene>()) && detail->getLayout(); }));
    EXPECT_EQ(detail->getCardId(), 5852);
    EXPECT_EQ(text(detail->getLayout(), "NameFrame.Text"), "癒しのカード");
    EXPECT_EQ(text(detail->getLayout(), "StatusFrame.Text"), "毎ターン体力を5%回復");
    EXPECT_EQ(text(detail->getLayout(), "StoryFrame.Text"), "やさしい光のカード。");
    shootEquipment("card-detail");
    settle();
    touches.back();
    // The list being on top again is not enough: the switch must also have ended, shown by the
    // null instance, before the next tap.
    ASSERT_TRUE(stepUntil([&] { return running<CardListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));

    tap(screen->getLayout(), "SellButton");
    CardListScene* sell = nullptr;
    // The sale is the same class as the box, so the type alone would match the old screen. The
    // wait asks for a different instance whose list has been made.
    ASSERT_TRUE(stepUntil([&] { return (sell = running<CardListScene>()) && sell != screen && sell->getList(); }));
    EXPECT_EQ(sell->getMode(), CardListScene::kShowModeSell);
    EXPECT_FALSE(shown(sell->getLayout(), "RemoveButton"));
    settle();
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return running<CardListScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    settle();
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return makers.count("warehouse") == 1; })) << "the warehouse comes with its own issue";
}

TEST_F(CardListTest, TheSellCountRunsFromOneToTheCopiesOwned) {
    CardListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    CardSellCheckPopup* popup = sellPopupFor(screen, 5852);
    ASSERT_NE(popup, nullptr);
    // With one copy owned, the lowest and the highest count are both 1, so neither button may move
    // it.
    for (const char* button : {"PopupFrame.PlusButton", "PopupFrame.MinusButton", "PopupFrame.PlusButton"}) {
        tap(popup, button);
        settle();
        EXPECT_EQ(popup->getCount(), 1) << "one copy: " << button;
    }
    tap(popup, "CloseButton");
    settle();

    // The second stack of the 1,200 opens with every copy.
    CardList* list = screen->getList();
    // Row 1 is the stack of 201, yet the popup offers the 1,200 owned: a sale is counted per card,
    // not per stack. The coins read below, 120,000, are 1,200 times 100.
    tapCardRow(list, 1);
    settle();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getOwned(), 1200);
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "1,200");
    holdButton(popup, "PopupFrame.PlusButton");
    EXPECT_EQ(popup->getCount(), 1200);
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "120,000");
    holdButton(popup, "PopupFrame.MinusButton");
    EXPECT_EQ(popup->getCount(), 1);
    tap(popup, "CloseButton");
    settle();

    popup = sellPopupFor(screen, 5853);
    ASSERT_NE(popup, nullptr);
    // The count starts at 1, so two taps make 3.
    for (int i = 0; i < 2; ++i) {
        tap(popup, "PopupFrame.PlusButton");
        settle();
    }
    EXPECT_EQ(text(popup, "PopupFrame.SellFrame.NumText"), "3");
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "150") << "sell_money 50 times 3";
    EXPECT_EQ(text(popup, "PopupFrame.RingFrame.NumText"), "0");
    EXPECT_EQ(text(popup, "PopupFrame.NameText"), "鈍足のカード");
    shootEquipment("card-sell");
    tap(popup, "SellButton");
    // The popup closing and the requests coming to rest are awaited together, as the checks below
    // read what the reply left.
    ASSERT_TRUE(stepUntil([&] { return !popup->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_EQ(sent(kCardSell)["list"].asString(), "5853");
    EXPECT_EQ(sent(kCardSell)["num_list"].asString(), "3");
    // 5 copies less the 3 sold.
    EXPECT_EQ(owned(5853), 2);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 8150);
    // The header counts to the money the sale paid while the sale screen stays.
    auto headers = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<Header*>(n) != nullptr; }, screen);
    ASSERT_EQ(headers.size(), 1u);
    CSLoaderEx* header = static_cast<Header*>(headers.front())->layout();
    // The number shown runs up to the new amount over several frames, so it is polled and not read
    // once. On failure the message gives the value it stopped at.
    EXPECT_TRUE(stepUntil([&] { return support::LayoutReading::number(header, "base.game_money_num") == "8,150"; }, 300))
        << support::LayoutReading::number(header, "base.game_money_num");
    EXPECT_EQ(rowsOf(list).back(), (std::pair<int, int>{5854, 3}));
    // Index 3 follows the two stacks of 5851 and the single 5852. The card keeps its place with
    // the smaller count.
    EXPECT_EQ(rowsOf(list)[3], (std::pair<int, int>{5853, 2})) << "the list redraws after the sale";
}

TEST_F(CardListTest, ASaleTheServerRefusesPutsTheCopiesBack) {
    CardListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Holds a reference so that the screen can still be read below, whatever scene change the
    // refusal brings.
    engine::Handle<CardListScene> keep(screen);
    CardSellCheckPopup* popup = sellPopupFor(screen, 5851);
    ASSERT_NE(popup, nullptr);
    holdButton(popup, "PopupFrame.PlusButton");
    // The count was held up to its maximum first, so the request covers the 1,200 copies of both
    // stacks and the whole card has to come back.
    tapAndGiveUp(popup, "SellButton", kCardSell);
    ASSERT_TRUE(stepUntil([&] { return !popup->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_EQ(sent(kCardSell)["num_list"].asString(), "1200");
    EXPECT_EQ(owned(5851), 1200) << "the undo record put them back";
    EXPECT_EQ(rowsOf(screen->getList()).front(), (std::pair<int, int>{5851, 999}));
    // The money is unchanged, so the refused sale paid nothing.
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 8000);
}

}  // namespace
