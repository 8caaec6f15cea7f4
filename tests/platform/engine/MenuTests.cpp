/*
 * Drives menus with injected touches and checks which item is selected, which image shows and how
 * often the callbacks run. A menu sits at the centre of the screen when created, and a single item
 * at its middle, so each touch is given as an offset from that centre. Callbacks only raise
 * counters or remember the item, and the tests read those after the touch. Further tests cover
 * touch order between overlapping items and other listeners, alignment, and items built from
 * images or labels.
 */
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FontMenuItem.h"
#include "engine/ImageMenuItem.h"
#include "engine/Label.h"
#include "engine/LabelMenuItem.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TouchListener.h"
#include "RunningSceneFixture.h"
#include "support/TouchInjector.h"

using engine::ImageMenuItem;
using engine::Menu;
using engine::MenuItem;
using engine::Vec2;

namespace {

// A solid sprite of `w` x `h` points (content scale 2).
engine::Sprite* box(float w, float h, engine::Color4 colour = {255, 255, 255, 255}) {
    engine::Texture* t = engine::Texture::createBlank(static_cast<int>(w * 2), static_cast<int>(h * 2), colour);
    return engine::Sprite::createWithTexture(t);
}

// item() keeps the three image nodes in the fixture so that a test can compare shownImage() with
// them by pointer. A second call replaces them, so they describe the latest item only.
class MenuTest : public engine_test::RunningSceneFixture {
protected:
    void SetUp() override {
        RunningSceneFixture::SetUp();
        // The visible size is read after the base SetUp has run, as the running scene is prepared
        // there.
        centre = Vec2(engine::Director::shared().visibleSize().width / 2,
                      engine::Director::shared().visibleSize().height / 2);
    }

    ImageMenuItem* item(int* activations) {
        normal = box(40, 20);
        selected = box(40, 20);
        disabled = box(40, 20);
        // The callback writes through the pointer it is given and through the fixture, so the
        // counter must live as long as touches can reach the item.
        return ImageMenuItem::createWithNodes(normal, selected, disabled, [activations, this](MenuItem* i) {
            ++*activations;
            lastActivated = i;
        });
    }

    support::TouchInjector touches;
    Vec2 centre;
    engine::Node* normal = nullptr;
    engine::Node* selected = nullptr;
    engine::Node* disabled = nullptr;
    MenuItem* lastActivated = nullptr;
};

TEST_F(MenuTest, ATapOnAnItemActivatesIt) {
    int count = 0;
    ImageMenuItem* button = item(&count);
    Menu* menu = Menu::createWithItems({button});
    scene->addChild(menu);
    EXPECT_EQ(menu->position(), centre);
    EXPECT_EQ(button->contentSize(), engine::Size(40, 20));

    // The item is 40 x 20 around the centre and so reaches 20 to the side and 10 up. (19, 9) is
    // just inside its corner, and (25, 0) is 5 points past its edge.
    touches.tap(centre + Vec2(19, 9));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(lastActivated, button);
    touches.tap(centre + Vec2(25, 0));  // beside it
    EXPECT_EQ(count, 1);
    touches.tapNode(button);
    EXPECT_EQ(count, 2);
}

TEST_F(MenuTest, TheItemUnderTheFingerIsSelectedAndOnlyALiftOverItActivates) {
    int count = 0;
    ImageMenuItem* button = item(&count);
    scene->addChild(Menu::createWithItems({button}));

    touches.press(centre);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->shownImage(), selected);
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Sliding off deselects the item at once, and a lift out there activates nothing.
    touches.move(centre + Vec2(100, 0));
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->shownImage(), normal);
    touches.release();
    EXPECT_EQ(count, 0);

    touches.press(centre);
    touches.move(centre + Vec2(100, 0));
    // The menu keeps following a touch that has left the item, so coming back selects it again and
    // the lift counts.
    touches.move(centre + Vec2(5, 5));
    EXPECT_TRUE(button->isSelected());
    touches.release();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(button->isSelected());

    touches.press(centre);
    // A cancelled touch ends over the item too, but it only deselects and does not activate.
    touches.cancel();
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(count, 1);
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouches) {
    int count = 0;
    ImageMenuItem* button = item(&count);
    Menu* menu = Menu::createWithItems({button});
    scene->addChild(menu);
    button->setEnabled(false);
    EXPECT_EQ(button->shownImage(), disabled);
    touches.tap(centre);
    EXPECT_EQ(count, 0);
    // The enabled flag is checked in activation itself, so calling it directly has no effect
    // either.
    button->activate();
    EXPECT_EQ(count, 0);

    button->setEnabled(true);
    menu->setEnabled(false);
    touches.tap(centre);
    EXPECT_EQ(count, 0);
    menu->setEnabled(true);
    menu->setVisible(false);
    touches.tap(centre);
    EXPECT_EQ(count, 0);
    menu->setVisible(true);
    // This last tap shows that the item still works, so the zeros above come from the flags and
    // not from a touch that missed.
    touches.tap(centre);
    EXPECT_EQ(count, 1);
}

TEST_F(MenuTest, ATakenTouchIsSwallowedAndAMissedOneGoesOn) {
    int count = 0, below = 0;
    scene->addChild(Menu::createWithItems({item(&count)}));
    auto* listener = engine::TouchListener::create();
    // Returning true claims the touch. The counter is raised whenever the listener is offered one,
    // so 0 means that the menu was asked first and kept the touch.
    listener->setBeganHandler([&](engine::Touch*, engine::Event*) { ++below; return true; });
    engine::Director::shared().eventDispatcher().addFixedListener(listener, 10);

    touches.tap(centre);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(below, 0);
    touches.tap(centre + Vec2(100, 100));
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, TheFrontMostOverlappingItemWins) {
    int back = 0, front = 0;
    auto* a = ImageMenuItem::createWithNodes(box(40, 20), nullptr, nullptr, [&](MenuItem*) { ++back; });
    auto* b = ImageMenuItem::createWithNodes(box(40, 20), nullptr, nullptr, [&](MenuItem*) { ++front; });
    // Both items lie at the same spot, so order alone decides. The one added later is in front
    // until the other gets a higher order below.
    Menu* menu = Menu::createWithItems({a, b});
    scene->addChild(menu);
    touches.tap(centre);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    menu->reorderChild(a, 5);
    touches.tap(centre);
    EXPECT_EQ(back, 1);
}

TEST_F(MenuTest, AlignsItemsVerticallyWithPadding) {
    auto* a = ImageMenuItem::createWithNodes(box(40, 10), nullptr);
    auto* b = ImageMenuItem::createWithNodes(box(60, 20), nullptr);
    auto* c = ImageMenuItem::createWithNodes(box(40, 10), nullptr);
    Menu* menu = Menu::createWithItems({a, b, c});
    // Heights 10 + 20 + 10 and two gaps of 5 make 50, so the column runs from 25 to -25 with the
    // first item on top. The centres are 25 - 5 = 20, then 0, then -20.
    menu->alignItemsVertically(5);
    EXPECT_EQ(a->position(), Vec2(0, 20));
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(c->position(), Vec2(0, -20));
    // Widths 40 + 60 + 40 and two gaps of 10 make 160, starting at -80, so the first centre is -80
    // + 20 = -60. The y positions go back to 0.
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(a->position(), Vec2(-60, 0));
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(c->position(), Vec2(60, 0));
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuWhenActivated) {
    // The callback captures this variable by reference because the button has to exist before its
    // menu. It is null until then, so the button must not be activated earlier.
    Menu* menu = nullptr;
    auto* button = ImageMenuItem::createWithNodes(box(40, 20), nullptr, nullptr,
                                                  [&](MenuItem*) { menu->removeFromParent(); });
    menu = Menu::createWithItems({button});
    scene->addChild(menu);
    // The menu is removed while it is still handling the touch, so menu and item have to stay
    // alive until the callback has returned.
    touches.tap(centre);
    EXPECT_EQ(scene->childCount(), 0u);
    frames.step();
    touches.tap(centre);  // nothing there any more
}

TEST_F(MenuTest, ImageItemsFromFilesNeedANormalImage) {
    EXPECT_EQ(ImageMenuItem::create("", "b.png"), nullptr);
    EXPECT_EQ(ImageMenuItem::createWithNodes(nullptr, box(1, 1)), nullptr);
    auto* fromFiles = ImageMenuItem::create("image/none.png", "image/none_on.png");
    ASSERT_NE(fromFiles, nullptr);  // placeholders stand in for missing art
    EXPECT_NE(fromFiles->selectedImage(), nullptr);
    EXPECT_EQ(fromFiles->disabledImage(), nullptr);
    fromFiles->setEnabled(false);
    // With no disabled image the normal one stays in use, so a disabled item does not vanish.
    EXPECT_EQ(fromFiles->shownImage(), fromFiles->normalImage());
}

TEST_F(MenuTest, LabelItemsZoomWhenSelectedAndGreyWhenDisabled) {
    int count = 0;
    engine::Label* label = engine::Label::createSystem("はじめる", "", 20);
    auto* start = engine::LabelMenuItem::create(label, [&](MenuItem*) { ++count; });
    EXPECT_EQ(start->contentSize(), label->contentSize());
    scene->addChild(Menu::createWithItems({start}));

    touches.press(centre);
    // The zoom lasts only while the item is selected; the lift puts the scale back to 1.
    EXPECT_FLOAT_EQ(start->scale(), engine::LabelMenuItem::kSelectedZoom);
    touches.release();
    EXPECT_FLOAT_EQ(start->scale(), 1);
    EXPECT_EQ(count, 1);

    // A colour other than white is set first, to prove that enabling the item restores the label's
    // own colour and not a default.
    label->setColor(engine::Color3(255, 200, 0));
    start->setEnabled(false);
    EXPECT_EQ(label->color(), engine::Color3(126, 126, 126));
    start->setEnabled(true);
    EXPECT_EQ(label->color(), engine::Color3(255, 200, 0));

    start->setText("もう一度はじめる");
    // The item takes over the label's new size; otherwise the area that reacts to touches would
    // still be that of the old text.
    EXPECT_EQ(start->contentSize(), label->contentSize());
}

TEST_F(MenuTest, FontItemsUseTheDefaultFont) {
    // The default name and size are static and outlive this test, so they are saved here and put
    // back at the end.
    std::string oldName = engine::FontMenuItem::defaultFontName();
    float oldSize = engine::FontMenuItem::defaultFontSize();
    engine::FontMenuItem::setDefaultFontName("Helvetica");
    engine::FontMenuItem::setDefaultFontSize(18);
    auto* item = engine::FontMenuItem::create("OK");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->fontName(), "Helvetica");
    EXPECT_FLOAT_EQ(item->fontSize(), 18);
    EXPECT_FLOAT_EQ(item->label()->fontSize(), 18);
    EXPECT_EQ(item->label()->kind(), engine::Label::Kind::System);
    float small = item->contentSize().height;
    // Doubling the size should double the height; 1.8 allows for rounding. The text must survive
    // the change.
    item->setFontSize(36);
    EXPECT_GT(item->contentSize().height, small * 1.8f);
    EXPECT_EQ(item->label()->text(), "OK");
    engine::FontMenuItem::setDefaultFontName(oldName);
    engine::FontMenuItem::setDefaultFontSize(oldSize);
}

}  // namespace
