/*
 * Exercises a pull-down list through taps, frame steps and direct calls to its tween update. A
 * list can have a catcher, which takes touches outside it and closes it, or go without one and
 * stay shown. The test list records the answer of each row selection, and the fixture records
 * close callbacks with their times and counts the touches that reach a listener standing in for
 * the screen below. Together they show who received a touch, whether the selection changed and
 * when closing ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NineSliceSprite.h"
#include "engine/TouchListener.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPullDown.h"
#include "ui/ListViewEx.h"
#include "ui/ModalLayer.h"
#include "UiFixture.h"

namespace {

constexpr const char* kCell = "csb/debug/TestPullDownCell.csb";  // rows of 26 points
constexpr float kRow = 26;

// A pull-down of n rows that records what each tap on a row answered.
class RowsPullDown : public CSPullDown {
public:
    static RowsPullDown* create(int rows, int selected, bool noCatcher, bool markShownByLayout = false) {
        return engine::createObject<RowsPullDown>(rows, selected, noCatcher, markShownByLayout);
    }
    bool init(int rows, int selected, bool noCatcher, bool markShownByLayout) {
        // The row count and mark setting are stored before the base init, so they hold when the
        // base class asks for rows.
        rows_ = rows;
        markShownByLayout_ = markShownByLayout;
        // The view is 104 points high, enough for four rows of 26.
        return CSPullDown::init(kCell, {170, 4 * kRow}, Down, selected, noCatcher, "Mark");
    }
    using CSPullDown::init;
    void csbDataConvert(CSLoaderEx* cell, int index) override {
        cell->setLabelString("Text", "row " + std::to_string(index));
        // With the default setting, converting a cell hides its mark, so a mark seen by a test was
        // shown by the selection handling and not left on by the layout.
        if (engine::Node* mark = cell->searchChild("Mark")) mark->setVisible(markShownByLayout_);
    }
    int numberOfCells() override { return rows_; }
    // The sender's tag is used as the row index. setSelectIndex answers true only when the
    // selection moved to a valid row.
    void callbackCellTouch(engine::Node* sender) override { answers.push_back(setSelectIndex(sender->tag())); }

    bool markShown(int row) const { return cellAt(row)->searchChild("Mark")->isVisible(); }
    // This changes only the number; the cells follow with the next reloadData().
    void setRows(int rows) { rows_ = rows; }

    std::vector<bool> answers;

private:
    int rows_ = 0;
    bool markShownByLayout_ = false;
};

class PullDownTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The screen under the list.
        auto* below = engine::TouchListener::create();
        below->setBeganHandler([this](engine::Touch*, engine::Event*) {
            ++screenTouches;
            return true;
        });
        // This listener counts a touch only if no list has kept it, so a count of 0 shows that the
        // catcher did its work.
        engine::Director::shared().eventDispatcher().addFixedListener(below, 10);
    }
    RowsPullDown* make(int rows, int selected, bool noCatcher = false) {
        RowsPullDown* list = RowsPullDown::create(rows, selected, noCatcher);
        // ASSERT_NE does not compile in a function that returns a value, hence EXPECT_NE.
        EXPECT_NE(list, nullptr);
        list->setPosition(100, 100);
        list->_closeCallback = [this](CSPullDown* sender) {
            // The two vectors grow together: closedAt[i] is the time of closes[i].
            closes.push_back(sender);
            closedAt.push_back(engine::Director::shared().elapsedTime());
        };
        scene->addChild(list);
        return list;
    }
    int screenTouches = 0;
    std::vector<CSPullDown*> closes;
    std::vector<double> closedAt;
};

TEST_F(PullDownTest, ARowTappedTwiceAnswersTrueThenFalseAndMovesTheMark) {
    RowsPullDown* list = make(4, 0);
    EXPECT_FALSE(list->isVisible()) << "with a catcher the list starts closed";
    list->open();
    // Gives the list time to open before its rows are tapped.
    frames.stepSeconds(0.3f);
    EXPECT_TRUE(list->markShown(0));
    touches.tapNode(list->cellAt(2));
    touches.tapNode(list->cellAt(2));
    // The first tap moves the selection from row 0 to row 2; the second finds row 2 already
    // selected.
    EXPECT_EQ(list->answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(list->getSelectIndex(), 2);
    EXPECT_TRUE(list->markShown(2));
    EXPECT_FALSE(list->markShown(0));
}

TEST_F(PullDownTest, AnIndexOutsideTheRowsClearsTheSelection) {
    RowsPullDown* list = make(4, 1, true);
    for (int index : {4, 9, -1, -5}) {
        // Selecting row 1 answers false when it is already selected, as in the first round, so the
        // second condition accepts that. Later rounds start from -1 and get true.
        ASSERT_TRUE(list->setSelectIndex(1) || list->getSelectIndex() == 1);
        EXPECT_FALSE(list->setSelectIndex(index)) << index;
        EXPECT_EQ(list->getSelectIndex(), -1) << index;
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(list->markShown(row)) << index << " row " << row;
    }
    RowsPullDown* empty = make(0, 0, true);
    // With no rows even index 0 is outside, and the initial selection of 0 does not survive.
    EXPECT_FALSE(empty->setSelectIndex(0));
    EXPECT_EQ(empty->getSelectIndex(), -1);
}

TEST_F(PullDownTest, ATapOutsideClosesOnceAfterTheShrinkAndADragDoesNot) {
    RowsPullDown* list = make(4, 0);
    // The list grows from one row, 26 points, to its full 104 and shrinks back to 26 on closing.
    list->setStartSize(kRow);
    list->open();
    frames.stepSeconds(0.3f);
    EXPECT_EQ(list->listView()->viewSize(), engine::Size(170, 4 * kRow));
    touches.drag({20, 20}, {80, 80});
    frames.stepSeconds(0.5f);
    EXPECT_TRUE(closes.empty()) << "a drag outside keeps the list";
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(screenTouches, 0) << "the catcher keeps the touch from the screen";

    const double tappedAt = engine::Director::shared().elapsedTime();
    touches.tap(20, 20);
    EXPECT_FALSE(list->catcher()->isVisible()) << "the catcher goes at once";
    EXPECT_TRUE(list->isVisible()) << "the list shrinks first";
    frames.stepSeconds(0.5f);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0], list);
    // The callback waits for the shrink rather than coming with the tap; the tolerance of 0.05 s
    // allows for whole frames.
    EXPECT_NEAR(closedAt[0] - tappedAt, CSPullDown::kTableActionDuration, 0.05);
    EXPECT_FALSE(list->isVisible());
    EXPECT_NEAR(list->listView()->viewSize().height, kRow, 0.01) << "back at the start height";
    touches.tap(20, 20);
    EXPECT_EQ(screenTouches, 1) << "closed, the list catches nothing";
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(PullDownTest, WithoutACatcherTheListStaysShownWhateverIsTapped) {
    RowsPullDown* list = make(3, 0, true);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->catcher(), nullptr);
    touches.tap(20, 20);
    frames.stepSeconds(0.5f);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(closes.empty());
    // There is no catcher to keep the tap, so it reaches the screen listener.
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(PullDownTest, WithCapInsetsTheListKeepsItsSizeUntilTheRatioReachesTheInsetShare) {
    RowsPullDown* list = make(6, 0, true);
    // Insets of height 20 on a list 104 high: the rows' part begins at 20 / 104.
    auto* background = engine::NineSliceSprite::create("image/UI/popup/popup_frame.png", engine::Rect(8, 8, 14, 20));
    ASSERT_NE(background, nullptr);
    list->setBackgroundImage(background);
    const float height = 4 * kRow;
    // 20 / 104 is about 0.192, so the ratios used below lie on both sides of it.
    EXPECT_FLOAT_EQ(list->minimumRatio(), 20 / height);
    // The rows get 140 x 68 points inside the 170 x 104 frame.
    EXPECT_EQ(list->fullSize(), engine::Size(170 - 30, height - 36));
    EXPECT_EQ(list->listView()->position(), engine::Vec2(8, height - 8)) << "below the top border";
    const engine::Size full = list->listView()->viewSize();

    // The tween update is called directly, which sets an exact ratio without running an action. At
    // 0.1 the frame is 10.4 high while the rows stay at 68.
    list->updateTweenAction(0.1f, CSPullDown::kActionTweenDelegateKey);
    EXPECT_EQ(list->listView()->viewSize(), full) << "below the share the rows keep their size";
    EXPECT_FLOAT_EQ(list->background()->contentSize().height, height * 0.1f) << "while the frame shrinks";
    // The limit itself already counts as reached: the rows drop from 68 to about 13.1 points.
    list->updateTweenAction(list->minimumRatio(), CSPullDown::kActionTweenDelegateKey);
    EXPECT_FLOAT_EQ(list->listView()->viewSize().height, (height - 36) * list->minimumRatio());
    list->updateTweenAction(0.5f, CSPullDown::kActionTweenDelegateKey);
    EXPECT_FLOAT_EQ(list->listView()->viewSize().height, (height - 36) * 0.5f);
    // y runs upwards, so keeping the top edges together needs a negative offset: 34 visible points
    // over six rows of 26 give 34 - 156 = -122.
    EXPECT_FLOAT_EQ(list->listView()->contentOffset().y,
                    list->listView()->viewSize().height - list->listView()->containerSize().height)
        << "the first row stays at the top edge";
    list->updateTweenAction(0.2f, "another key");
    // A value under a different key is ignored, so the height is still that of ratio 0.5.
    EXPECT_FLOAT_EQ(list->listView()->viewSize().height, (height - 36) * 0.5f);
}

TEST_F(PullDownTest, AfterAReloadTheRememberedRowShowsItsMarkRowZeroIncluded) {
    // Row 0 is tried as well as row 2 because an index of 0 is easily taken for no selection.
    for (int remembered : {0, 2}) {
        RowsPullDown* list = make(4, remembered, true);
        list->setRows(5);
        // The reload converts the cells again, which hides their marks, so the mark of the
        // remembered row has to be shown after that step.
        list->reloadData();
        EXPECT_EQ(list->cellCount(), 5);
        EXPECT_EQ(list->getSelectIndex(), remembered);
        for (int row = 0; row < 5; ++row) EXPECT_EQ(list->markShown(row), row == remembered) << remembered << " " << row;
    }
    // -1 stands for no selection and must stay so through a reload.
    RowsPullDown* none = make(3, -1, true);
    none->reloadData();
    EXPECT_EQ(none->getSelectIndex(), -1);
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(none->markShown(row));
}

}  // namespace
