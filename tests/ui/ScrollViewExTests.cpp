/*
 * Checks two scrolling containers: a list that stacks the nodes it is given, and a scroll view
 * that tells taps from drags. The list tests add plain coloured blocks and compare content size,
 * container size and offset after each change, going through world coordinates where the nodes'
 * own spaces differ. The tap test drives simulated touches through callbacks that write into
 * vectors local to the test. Its gestures run in sequence on one view, so later counts include the
 * earlier presses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "ui/ListViewEx.h"
#include "ui/ScrollViewEx.h"
#include "UiFixture.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

class ScrollViewExTest : public uitest::UiFixture {};

Node* block(float w, float h) {
    Node* node = engine::ColorLayer::create({120, 160, 200, 255}, w, h);
    return node;
}

TEST_F(ScrollViewExTest, AVerticalListStacksFromTheTopAndShowsIt) {
    ListViewEx* list = ListViewEx::create({200, 100}, ListViewEx::Vertical);
    ASSERT_NE(list, nullptr);
    list->setPosition(100, 100);
    scene->addChild(list);
    EXPECT_EQ(list->direction(), engine::ui::ScrollLayerDirection::Vertical);
    EXPECT_TRUE(list->isBounceable());
    EXPECT_EQ(list->holder()->parent(), list->container());

    Node* first = block(200, 50);
    Node* second = block(200, 30);
    list->addNode(first);
    list->addNode(second);
    EXPECT_FLOAT_EQ(list->listContentSize().height, 80);
    EXPECT_FLOAT_EQ(list->containerSize().height, 80);
    // Nodes are laid out downward from zero, so after heights of 50 and 30 the next one would
    // start at -80, while the sizes stay positive.
    EXPECT_FLOAT_EQ(list->nextPosition(), -80);
    // The first node's top is the top of the content, the second follows under it.
    EXPECT_FLOAT_EQ(first->toWorldSpace({0, 50}).y, list->container()->toWorldSpace({0, 80}).y);
    EXPECT_FLOAT_EQ(second->toWorldSpace({0, 30}).y, first->toWorldSpace({0, 0}).y);
    EXPECT_FLOAT_EQ(second->toWorldSpace({0, 0}).y, list->container()->toWorldSpace({0, 0}).y);
    // The view shows the top of the list.
    EXPECT_EQ(list->contentOffset(), Vec2(0, 20));
    // Content shorter than the view is held against its top: the offset is 100 - 80 = 20, and 100
    // + 20 + 80 = 200 is the view's top edge in the world.
    EXPECT_FLOAT_EQ(list->container()->toWorldSpace({0, 80}).y, 200);

    list->removeNode();
    EXPECT_EQ(list->holder()->childCount(), 0u);
    EXPECT_FLOAT_EQ(list->listContentSize().height, 0);
    EXPECT_EQ(list->containerSize(), Size(200, 0));
    // An emptied list returns to offset zero, not to the 100 that the same top alignment would
    // give for a height of 0.
    EXPECT_EQ(list->contentOffset(), Vec2(0, 0));
    EXPECT_EQ(list->holder()->position(), Vec2(0, 0));
    list->addNode(block(200, 40));
    EXPECT_FLOAT_EQ(list->listContentSize().height, 40);
}

TEST_F(ScrollViewExTest, AHorizontalListStandsNodesSideBySide) {
    ListViewEx* list = ListViewEx::create({120, 60}, ListViewEx::Horizontal);
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->direction(), engine::ui::ScrollLayerDirection::Horizontal);
    Node* first = block(100, 60);
    Node* second = block(60, 60);
    list->addNode(first);
    list->addNode(second);
    EXPECT_FLOAT_EQ(first->positionX(), 0);
    EXPECT_FLOAT_EQ(second->positionX(), 100);
    EXPECT_EQ(second->anchor(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(list->listContentSize().width, 160);
    EXPECT_EQ(list->containerSize(), Size(160, 60));
    list->removeNode();
    // Only the scrolling axis collapses; the height across it stays the view's 60.
    EXPECT_EQ(list->containerSize(), Size(0, 60));
}

TEST_F(ScrollViewExTest, ATapIsReportedWithItsTouchAndADragIsNot) {
    ScrollViewEx* view = ScrollViewEx::create({200, 100});
    ASSERT_NE(view, nullptr);
    view->setContainerSize({200, 400});
    view->setDirection(engine::ui::ScrollLayerDirection::Vertical);
    view->setPosition(100, 100);
    scene->addChild(view);
    std::vector<Vec2> taps;
    std::vector<int> began;
    view->setTouchCallbackFuncAddPosition(TouchBase::ShortTouch, [&](Node* sender, engine::Touch* touch) {
        EXPECT_EQ(sender, view);
        taps.push_back(touch->location());
    });
    view->setTouchCallbackFunc(TouchBase::TouchBegan, [&](Node*) { began.push_back(1); });

    // Four points neither scroll nor cancel the tap.
    const Vec2 offset = view->contentOffset();
    touches.press(150, 150);
    touches.move(150, 154);
    frames.stepSeconds(0.2f);
    touches.release();
    EXPECT_EQ(view->contentOffset(), offset);
    // The reported place is where the finger ended, not where it went down.
    EXPECT_EQ(taps, std::vector<Vec2>{Vec2(150, 154)});
    EXPECT_EQ(began.size(), 1u);

    // A drag scrolls and reports no tap.
    frames.stepSeconds(1.0f);
    touches.press(150, 120);
    touches.move(150, 130);
    touches.move(150, 160);
    touches.release();
    EXPECT_FALSE(view->contentOffset() == offset);
    EXPECT_EQ(taps.size(), 1u);

    // Outside the view nothing is taken.
    view->removeTouchCallbackFuncAddPosition();
    frames.stepSeconds(1.0f);
    touches.tap(50, 50);
    // (50, 50) lies outside the view, whose corner is at (100, 100), so the count stays at one for
    // each of the two earlier presses.
    EXPECT_EQ(began.size(), 2u);
}

}  // namespace
