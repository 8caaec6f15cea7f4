/*
 * Plays scripts and drives the overlay nodes directly, then compares positions, children and drawn
 * pixels with what the script asked for. Tests of the service write a script, attach it to the
 * fixture's screen and step frames; tests of a single node create it, add it to the screen and
 * call it without the service. Script coordinates are pixels counted from the top left, while
 * nodes use points counted from the bottom, so many expected numbers are a halved and flipped form
 * of the script's. Time passes only through the frame stepper, which makes the order of steps and
 * checks part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TutorialTestSupport.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "support/RenderShots.h"
#include "tutorial/SideStepBy.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialCharaView.h"
#include "tutorial/TutorialMaskLayer.h"
#include "tutorial/TutorialMessageBalloon.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialService.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"
#include "frame/Footer.h"
#include "frame/HeaderEx.h"

namespace {

using tutorialtest::TutorialTest;

// The overlays on a white design area, drawn by the software renderer at scale 2.
class TutorialOverlayTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Added at order -1, behind the fixture's screen, so that a pixel without darkening in
        // front of it reads as white.
        auto* white = engine::ColorLayer::create(engine::Color4(255, 255, 255, 255));
        scene->addChild(white, -1);
    }
    // Takes a point in design coordinates, y up. Red alone decides, which is enough over white: an
    // uncovered pixel has 255 and is light, and a covered one has to fall below 128.
    bool darkAt(float x, float y) {
        const engine::Color4 c = shots.pixelAt({x, y});
        return c.r < 128;
    }
    support::RenderShots shots;
};

TEST_F(TutorialOverlayTest, TheMaskDarkensAllButTheScriptsRectangle) {
    writeScript("main/1.xml", "<mask><rect x=\"100\" y=\"50\" w=\"200\" h=\"100\"/></mask><wait/>");
    service()->attachTutorialLayer(screen);
    // The pixels are read from what was drawn, so a frame has to pass after each change of the
    // mask.
    frames.step();
    // Exactly x 50 to 150 and y 245 to 295 (y up) stay light.
    for (auto [x, y] : {std::pair{50.25f, 270.0f}, {149.75f, 270.0f}, {100.0f, 245.25f}, {100.0f, 294.75f}}) {
        EXPECT_FALSE(darkAt(x, y)) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{49.75f, 270.0f}, {150.25f, 270.0f}, {100.0f, 244.75f}, {100.0f, 295.25f},
                        {5.0f, 5.0f}, {560.0f, 315.0f}}) {
        EXPECT_TRUE(darkAt(x, y)) << x << "," << y;
    }

    // No rectangle: all of it; reset: none of it.
    TutorialMaskLayer* mask = service()->maskLayer();
    // An empty rectangle means no hole at all, not no mask. Taking the darkening away is the work
    // of reset, checked below.
    mask->maskingWithRect(engine::Rect(), false);
    frames.step();
    EXPECT_TRUE(darkAt(100, 270));
    EXPECT_TRUE(darkAt(284, 160));
    mask->reset();
    frames.step();
    for (auto [x, y] : {std::pair{1.0f, 1.0f}, {284.0f, 160.0f}, {567.0f, 319.0f}}) EXPECT_FALSE(darkAt(x, y));
}

TEST_F(TutorialOverlayTest, AnAnimatedMaskArrivesInHalfASecond) {
    TutorialMaskLayer* mask = TutorialMaskLayer::create();
    screen->addChild(mask);
    // The service's hole: its y the distance from the top to its top edge, minus its height.
    mask->maskingWithRect(engine::Rect(50, -25, 100, 50), true);
    frames.step(5);
    // Five frames in, the top panel is still on its way down to 295. Without this check a mask
    // that jumps to its place would pass as well.
    EXPECT_GT(mask->topPanel()->position().y, 295);
    frames.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(mask->topPanel()->position().y, 295);
    EXPECT_FLOAT_EQ(mask->bottomPanel()->position().y, 245);
    EXPECT_FLOAT_EQ(mask->leftPanel()->position().x, 50);
    EXPECT_FLOAT_EQ(mask->rightPanel()->position().x, 150);
    // The side panels cover only the height of the hole, 50, given as a share of the visible
    // height; the top and bottom panels take the rest.
    EXPECT_FLOAT_EQ(mask->leftPanel()->scaleY(), 50.0f / engine::Director::shared().visibleSize().height);
}

TEST_F(TutorialOverlayTest, ASideStepHopsAlongX) {
    auto* node = engine::Node::create();
    screen->addChild(node);
    node->setPosition(100, 100);
    // One second, no travel of its own, a height of 10 and a single hop. The test starts the step
    // by hand and gives update the share of the time that has passed, so no frames are needed.
    engine::Handle<SideStepBy> step(SideStepBy::create(1.0f, {0, 0}, 10, 1));
    step->startWithTarget(node);
    step->update(0.25f);
    // The hop is a parabola, height * 4 * t * (1 - t). At a quarter that is 10 * 4 * 0.25 * 0.75 =
    // 7.5, at a half the full 10, and at the end 0, which brings x back to 100.
    EXPECT_FLOAT_EQ(node->position().x, 107.5f);
    EXPECT_FLOAT_EQ(node->position().y, 100);
    // It follows what moved the node meanwhile.
    node->setPosition(node->position().x, 120);
    // Only x belongs to the action. It must leave y at the 120 set from outside, and not return it
    // to the 100 it started from.
    step->update(0.5f);
    EXPECT_FLOAT_EQ(node->position().x, 110);
    EXPECT_FLOAT_EQ(node->position().y, 120);
    step->update(1.0f);
    EXPECT_FLOAT_EQ(node->position().x, 100);
    engine::Handle<SideStepBy> copy(step->clone());
    EXPECT_FLOAT_EQ(copy->height(), 10);
}

TEST_F(TutorialOverlayTest, AnArrowBouncesOneMotionAtATime) {
    TutorialArrow* arrow = TutorialArrow::create();
    ASSERT_NE(arrow, nullptr);
    screen->addChild(arrow);
    arrow->setPosition(200, 200);
    engine::ActionManager& actions = engine::Director::shared().actionManager();
    // The frames between the changes let the first bounce move the arrow, so that the later ones
    // have something to stop. Each change has to end the running bounce before it starts its own.
    arrow->changeToLeft();
    frames.step(3);
    arrow->changeToUp();
    EXPECT_EQ(arrow->rotation(), 0);
    EXPECT_TRUE(arrow->isFlippedY());
    const engine::Vec2 from = arrow->position();  // where the stopped bounces left it
    arrow->changeToLeft();
    EXPECT_EQ(arrow->rotation(), 90);
    // Up is shown by a vertical flip and left by a rotation of 90, so going from up to left has to
    // undo the flip too.
    EXPECT_FALSE(arrow->isFlippedY());
    EXPECT_EQ(actions.runningActionCount(arrow), 1u);
    // The left bounce hops sideways only, from where it started.
    float leftmost = from.x, rightmost = from.x;
    // The extremes are gathered over many frames because the peak falls between the start and the
    // end of a hop. A leftover vertical bounce would show in y, and a second sideways one would
    // carry x beyond 10.
    for (int i = 0; i < 45; ++i) {
        frames.step();
        leftmost = std::min(leftmost, arrow->position().x);
        rightmost = std::max(rightmost, arrow->position().x);
        EXPECT_NEAR(arrow->position().y, from.y, 0.01f);
    }
    EXPECT_NEAR(leftmost, from.x, 0.01f);
    EXPECT_NEAR(rightmost, from.x + 10, 0.5f) << "one hop of 10, not two stacked";
}

TEST_F(TutorialOverlayTest, TheBalloonReskinsOnlyWhenItsStyleChanges) {
    TutorialMessageBalloon* balloon = TutorialMessageBalloon::create();
    ASSERT_NE(balloon, nullptr);
    screen->addChild(balloon);
    // Reads the path anew at each call, so it follows the frame the balloon shows at that moment.
    auto image = [balloon] { return balloon->spriteFrame()->texture()->path(); };
    EXPECT_NE(image().find("balloon_1.png"), std::string::npos);
    balloon->changeMessageAsMivo("mascot");
    // The count concerns changes of style and not messages: a new balloon already has the mascot's
    // look, so the first call leaves it at 0. Plain raises it to 1, plain again keeps it, and the
    // mascot's return makes it 2.
    EXPECT_EQ(balloon->reskinCount(), 0) << "already the mascot's";
    balloon->changeMessage("plain");
    EXPECT_EQ(balloon->reskinCount(), 1);
    EXPECT_NE(image().find("balloon_2.png"), std::string::npos);
    balloon->changeMessage("plain again");
    EXPECT_EQ(balloon->reskinCount(), 1);
    balloon->changeMessageAsMivo("mascot again");
    EXPECT_EQ(balloon->reskinCount(), 2);
    EXPECT_NE(image().find("balloon_1.png"), std::string::npos);

    // Sized to its text, the end marker in its lower right corner.
    const engine::Size text = balloon->label()->contentSize();
    EXPECT_FLOAT_EQ(balloon->contentSize().width, text.width + 40);
    EXPECT_FLOAT_EQ(balloon->contentSize().height, text.height + 90);
    EXPECT_TRUE(balloon->endMark()->isVisible());
    EXPECT_FLOAT_EQ(balloon->endMark()->position().x, balloon->contentSize().width - 20);
}

TEST_F(TutorialOverlayTest, APopupListsItsEntriesTopToBottomInOrder) {
    TutorialPopup* popup = TutorialPopup::create();
    ASSERT_NE(popup, nullptr);
    popup->enqueueH("見出し");
    popup->enqueueP("本文です");
    popup->enqueueImg("image/tutorial/picture_battle.png");
    screen->addChild(popup);
    popup->open();
    // Gives the opening time to pass before the cells are looked up.
    frames.stepSeconds(1);
    engine::ui::TableView* table = popup->table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(popup->numberOfCellsInTableView(table), 3u);
    // Top first: the highest cell on screen shows the heading, then the paragraph, then the image.
    std::vector<std::pair<float, engine::Node*>> rows;
    for (size_t i = 0; i < 3; ++i) {
        engine::ui::TableCell* cell = table->cellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        rows.push_back({cell->toWorldSpace({0, 0}).y, cell->childByName("entry")});
    }
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
    auto* heading = dynamic_cast<engine::Sprite*>(rows[0].second);
    ASSERT_NE(heading, nullptr);
    // Headings and pictures are both sprites. The heading carries its text as its one child, while
    // the picture has no children, which is how the checks tell them apart.
    ASSERT_EQ(heading->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(heading->children()[0])->text(), "見出し");
    auto* paragraph = dynamic_cast<engine::Label*>(rows[1].second);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->text(), "本文です");
    auto* picture = dynamic_cast<engine::Sprite*>(rows[2].second);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->children().size(), 0u);
    // Cell 2 takes its height from entry 0, so the table counts from the last entry: with three
    // entries, index i stands for entry 2 - i. The extra 10 is the cell's room beyond its entry.
    EXPECT_FLOAT_EQ(popup->tableCellSizeForIndex(table, 2).height, popup->entries()[0].size.height + 10);
}

TEST_F(TutorialOverlayTest, APopupOfTheScriptWaitsForItsClose) {
    writeScript("main/1.xml", "<popup><h>  見出し</h><p>\n  一行目\n  二行目\n</p><img src=\"../../secret.png\"/><img src=\"image/tutorial/picture_home.png\"/></popup>"
                              "<msg><text>after</text></msg>");
    service()->attachTutorialLayer(screen);
    // The script has gone no further than the popup: the balloon is still null below, and the
    // message appears only after the close and its second of frames.
    CSPopup* popup = openPopup("TutorialPopup");
    ASSERT_NE(popup, nullptr);
    auto* tutorialPopup = dynamic_cast<TutorialPopup*>(popup);
    // Four elements go in and three entries come out, so the last picture moves up to index 2.
    ASSERT_EQ(tutorialPopup->entries().size(), 3u) << "the picture outside the package is passed over";
    EXPECT_EQ(tutorialPopup->entries()[0].text, "見出し");
    EXPECT_EQ(tutorialPopup->entries()[1].text, "一行目\n二行目") << "cleaned of its script's indentation";
    EXPECT_EQ(tutorialPopup->entries()[2].kind, TutorialPopup::Entity::kImage);
    EXPECT_EQ(service()->balloon(), nullptr);
    tapButton(popup, "CloseBtn");
    frames.stepSeconds(1);
    ASSERT_NE(service()->balloon(), nullptr);
    EXPECT_EQ(service()->balloon()->label()->text(), "after");
}

TEST_F(TutorialOverlayTest, ACharacterWalksFacesAndShowsItsEmotion) {
    writeScript("main/1.xml",
                "<chara name=\"guide\" id=\"0x1\"><position x=\"400\" y=\"400\"/><motion name=\"wait\"/></chara>"
                "<chara name=\"guide\"><walkTo><duration second=\"0.5\"/><position x=\"200\" y=\"400\"/></walkTo>"
                "<emotion id=\"2\" loop=\"1\"/></chara><wait/>");
    service()->attachTutorialLayer(screen);
    // The character is found by the name its script gave it. The second element with that name
    // acts on the same view and does not create another.
    auto* chara = dynamic_cast<TutorialCharaView*>(service()->tutorialLayer()->childByName("guide"));
    ASSERT_NE(chara, nullptr);
    EXPECT_EQ(chara->charaView()->getCharaId(), 1) << "read as C reads 0x1";
    EXPECT_FLOAT_EQ(chara->position().x, 200);
    // The script's y of 400 pixels from the top becomes (640 - 400) / 2 = 120 points from the
    // bottom, and x 400 becomes 200.
    EXPECT_FLOAT_EQ(chara->position().y, 120);
    EXPECT_EQ(chara->charaView()->getDirection(), CharaUtil::convertDirectionNum(1)) << "walking left";
    // Already shown before a frame has passed: the walk takes half a second, but the script does
    // not wait for it.
    EXPECT_TRUE(chara->emotion()->isVisible());
    EXPECT_EQ(chara->emotion()->getEmotionId(), 2);
    frames.stepSeconds(0.6f);
    EXPECT_FLOAT_EQ(chara->position().x, 100);
    EXPECT_EQ(service()->tutorialLayer()->children().size(), 2u) << "one character of that name, and the mask";
}

TEST_F(TutorialOverlayTest, PauseStopsTheScreenButNotTheTutorial) {
    auto* mover = engine::Node::create();
    screen->addChild(mover);
    writeScript("main/1.xml", "<pause/><wait second=\"0.5\"/><resume/><wait/>");
    service()->attachTutorialLayer(screen);
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isTargetPaused(screen));
    EXPECT_TRUE(engine::Director::shared().eventDispatcher().isTargetPaused(mover));
    // The layer is a child of the screen it was attached to, so a pause over the whole subtree
    // would stop the tutorial as well, and its resume would never be reached.
    EXPECT_FALSE(engine::Director::shared().eventDispatcher().isTargetPaused(service()->tutorialLayer()));
    frames.stepSeconds(0.6f);  // the tutorial's own wait still runs
    EXPECT_FALSE(engine::Director::shared().eventDispatcher().isTargetPaused(screen));
    EXPECT_FALSE(engine::Director::shared().eventDispatcher().isTargetPaused(mover));
}

TEST_F(TutorialOverlayTest, TheOverlaysOverAScreen) {
    // The home screen's first script as the player meets it, over the screen frame's header and
    // footer (the hub's own views are the home screen's).
    usePackageScripts();
    screen->addChild(engine::ColorLayer::create({118, 150, 122, 255}));
    if (HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge, HeaderEx::kMenuTypeDim, true)) screen->addChild(frame);
    if (Footer* footer = Footer::create(Footer::kTypeHome)) screen->addChild(footer);
    // The count has to be raised before attaching, since attachTutorialLayer loads the script one
    // above it.
    service()->skipToHomeTutorial();
    ASSERT_TRUE(service()->attachTutorialLayer(screen));
    frames.stepSeconds(1);
    for (int i = 0; i < 2; ++i) {  // past the greeting and the way to the summoning
        tap(5, 5);
        frames.stepSeconds(1);
    }
    const std::string shot = shots.shoot(frames, "tutorial", "home_overlay");
    EXPECT_FALSE(shot.empty());
    EXPECT_TRUE(darkAt(100, 100)) << "the mask darkens all but the summoning button";
    ASSERT_NE(service()->arrow(), nullptr);
    ASSERT_NE(service()->balloon(), nullptr);
}

}  // namespace
