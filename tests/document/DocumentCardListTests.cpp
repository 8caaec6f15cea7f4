/*
 * Checks the card book, a list with a row for each card of the master data, where cards the player
 * has not obtained lie under a cover and a popup narrows the list to one kind. The expected ids
 * come from CardMaster through idsOfKind and the obtained ones from UserCardBook, so the screen is
 * compared with the data in memory. Rows are reached through steps.row, which scrolls them into
 * sight. Since the list reuses its rows, a row pointer stands for a card only until the list moves
 * on.
 */
#include <set>

#include "DocumentTestSupport.h"
#include "data/master/CardMaster.h"
#include "data/user/UserCardBook.h"
#include "document/DocumentCardList.h"
#include "document/DocumentCardListScene.h"
#include "equipment/CardSortPopup.h"

namespace {

using doctest::DocumentScreenTest;

// The card whose kind lies outside 1 to 4; its row keeps "－" where the others get a caption.
constexpr int kOddCard = 7401;

class DocumentCardListTest : public DocumentScreenTest {
protected:
    DocumentCardListScene* book() { return open<DocumentCardListScene>("document-card"); }
    // Kind 0 selects all cards. The ids follow the order of the master's container, and since
    // whole lists are compared, the screen has to show that order too.
    static std::vector<int> idsOfKind(int kind) {
        std::vector<int> ids;
        for (const auto& [id, row] : CardMaster::getOrCreate()->getValue()) {
            if (kind == 0 || row->kind() == kind) ids.push_back(id);
        }
        return ids;
    }
    // Adds 1 for each child with the cover tag. The panel and its "?" both carry it, so a covered
    // row gives 2 and an open one 0. A missing row or frame gives 0 too and would pass for an
    // obtained card, so callers assert the row first.
    static int covers(CSLoaderEx* row) {
        engine::Node* frame = row ? row->searchChild("CardFrame") : nullptr;
        int n = 0;
        if (frame) {
            for (engine::Node* child : frame->children()) n += child->tag() == DocumentCardList::kCoverTag;
        }
        return n;
    }
    // The popup is given time to come in before its buttons are tapped. A choice takes two taps,
    // the kind and then add_button, and the list is read after the popup has settled again.
    void choose(DocumentCardListScene* screen, const std::string& button) {
        tap(screen->getLayout(), "sort_button");
        settle();
        ASSERT_TRUE(screen->getSortPopup()->isOpen());
        tap(screen->getSortPopup(), button);
        tap(screen->getSortPopup(), "add_button");
        settle();
    }
};

TEST_F(DocumentCardListTest, EveryCardShowsItsRowAndTheUnobtainedLieUnderAPanel) {
    DocumentCardListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    shootDocument("card-book");
    DocumentCardList* list = screen->getList();
    ASSERT_EQ(list->getShownIds(), idsOfKind(0));
    // The smallest offset is the one that shows the first row at the top. It is checked before
    // steps.row scrolls the list.
    EXPECT_EQ(list->contentOffset().y, list->minContainerOffset().y) << "the first card at the top";
    EXPECT_NE(list->cellAtIndex(0), nullptr);
    support::ScreenSteps steps(frames, touches);
    for (size_t i = 0; i < list->getShownIds().size(); ++i) {
        const int id = list->getShownIds()[i];
        SCOPED_TRACE(id);
        CSLoaderEx* row = steps.row(list, i);
        ASSERT_NE(row, nullptr);
        const CardMasterValueEx& card = *CardMaster::getOrCreate()->getValueFromPrimaryKey(id);
        EXPECT_EQ(text(row, "CardFrame.NameText"), card.name());
        EXPECT_EQ(text(row, "CardFrame.StatusFrame.Text"), card.status_short_comment());
        const std::string caption = id == kOddCard ? "－" : DocumentCardList::kindCaption(card.kind());
        EXPECT_EQ(text(row, "CardFrame.KindFrame.KindText"), caption) << "a kind outside 1 to 4 keeps the layout's text";
        const bool obtained = UserCardBook::getOrCreate()->getValue().count(id) != 0;
        EXPECT_EQ(covers(row), obtained ? 0 : 2) << "the black panel and its \"?\"";
        // covers goes by tag alone; this confirms that one of the two covers really is the
        // question mark.
        EXPECT_EQ(questionMarks(row->searchChild("CardFrame")), obtained ? 0 : 1);
    }
}

// The rows scrolled past are filled again for other cards: what covered an unobtained card
// never stays on an obtained one.
TEST_F(DocumentCardListTest, AReusedRowLosesTheCoverOfTheCardItShowedBefore) {
    DocumentCardListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    DocumentCardList* list = screen->getList();
    std::set<CSLoaderEx*> reused;
    support::ScreenSteps steps(frames, touches);
    // Down the list and back up: with 10 cards the second pass takes index 9 to 0. Rows are thus
    // refilled from both directions, and a cover left from a neighbour on either side would be
    // found.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < list->getShownIds().size(); ++i) {
            const size_t index = pass == 0 ? i : list->getShownIds().size() - 1 - i;
            CSLoaderEx* row = steps.row(list, index);
            ASSERT_NE(row, nullptr);
            reused.insert(row);
            const int id = list->getShownIds()[index];
            const bool obtained = UserCardBook::getOrCreate()->getValue().count(id) != 0;
            EXPECT_EQ(covers(row), obtained ? 0 : 2) << id;
        }
    }
    // The set holds distinct row pointers. Fewer rows than cards proves that some were refilled;
    // without that the cover checks above would say nothing about reuse.
    EXPECT_LT(reused.size(), list->getShownIds().size()) << "some rows were reused";
}

TEST_F(DocumentCardListTest, TheSortPopupNarrowsToOneKindAndNoneShowsAllAgain) {
    DocumentCardListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    DocumentCardList* list = screen->getList();
    choose(screen, "background.buff_button");
    EXPECT_EQ(list->getShownIds(), idsOfKind(2));
    // Two empty lists would be equal as well, so this makes sure that kind 2 has cards and the
    // comparison means something.
    EXPECT_FALSE(list->getShownIds().empty());
    EXPECT_EQ(list->numberOfCellsInTableView(list), idsOfKind(2).size());
    // Called on the list directly, without the popup, to reach a kind that no card has. The ids
    // and the number of cells must both fall to zero.
    list->sortList(6);
    EXPECT_TRUE(list->getShownIds().empty()) << "a kind without cards";
    EXPECT_EQ(list->numberOfCellsInTableView(list), 0u);
    list->sortList(0);
    EXPECT_EQ(list->getShownIds(), idsOfKind(0));
}

TEST_F(DocumentCardListTest, EveryRowOpensItsDetailObtainedOrNot) {
    support::ScreenSteps steps(frames, touches);
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        DocumentCardListScene* screen = book();
        ASSERT_NE(screen, nullptr);
        DocumentCardList* list = screen->getList();
        const auto& ids = list->getShownIds();
        // An id that is not found gives ids.size(), which the next line rejects before the index
        // is used.
        const size_t index = static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        ASSERT_LT(index, ids.size());
        // The counter runs on through both rounds, so the tap is measured against its value just
        // before.
        const int before = makers.count(ItemUtils::kCardDetailScreen);
        steps.tapRow(list, index);
        EXPECT_TRUE(stepUntil([&] { return makers.count(ItemUtils::kCardDetailScreen) == before + 1; }));
        EXPECT_EQ(lastArg(ItemUtils::kCardDetailScreen, "card_id"), id);
    }
}

TEST_F(DocumentCardListTest, ReturnAndTheBackKeyLeadToTheHub) {
    DocumentCardListScene* screen = book();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "return_button");
    DocumentScene* hub = nullptr;
    // The order of the conditions matters: hub is assigned first and tested for null, then its
    // layout is asked for, and the switch is waited for last.
    EXPECT_TRUE(stepUntil([&] { return (hub = running<DocumentScene>()) && hub->getLayout() && waitForSwitch(); }));
    screen = book();
    ASSERT_NE(screen, nullptr);
    touches.back();
    // hub still points at the scene of the first return, but running assigns it again before
    // anything reads it.
    EXPECT_TRUE(stepUntil([&] { return (hub = running<DocumentScene>()) && hub->getLayout() && waitForSwitch(); }));
}

}  // namespace
