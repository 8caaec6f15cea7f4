/*
 * Checks the widgets that show text and pictures: plain, bitmap and atlas text, image view,
 * loading bar and panel. A test builds a widget with its create function, changes it through
 * setters, then reads the outcome from both the widget and the node it draws with, such as its
 * label, sprite or bar. Drawing itself is checked by adding a panel to the scene, stepping a frame
 * and searching that frame's draw commands. Pictures and fonts pass through shared caches, so
 * names registered by one test could be found by the next unless they are cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BitmapFont.h"
#include "engine/Label.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWidget.h"
#include "engine/TextureCache.h"
#include "engine/Texture.h"
#include "support/TempPaths.h"
#include "WidgetTestSupport.h"

using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

class DisplayWidgetTest : public widgets_test::WidgetTest {
protected:
    // The sprite frame and bitmap font caches outlive a single test, so they are emptied here.
    // Otherwise a frame such as "icon_a" or a parsed font would still be there for the next test.
    // The base tear-down runs last.
    void TearDown() override {
        engine::SpriteFrameCache::shared().removeAll();
        engine::BitmapFont::clearCache();
        WidgetTest::TearDown();
    }
};

TEST_F(DisplayWidgetTest, TextFollowsItsTextUnlessGivenAnArea) {
    ui::Text* text = ui::Text::create("abc", "", 12);
    Size fitted = text->contentSize();
    EXPECT_GT(fitted.width, 0);
    // With no area set, the widget's size is that of its label, so a longer string has to widen
    // it.
    text->setString("abcdef");
    EXPECT_GT(text->contentSize().width, fitted.width);
    // From here the area fixes the size. The long string wraps at 40 points, which gives more than
    // one line, and the content size stays 40 x 60.
    text->setTextAreaSize({40, 60});
    text->setString("a much longer text that wraps inside the area");
    EXPECT_EQ(text->contentSize(), Size(40, 60));
    EXPECT_GT(text->label()->lineCount(), 1);
    text->setString("日本語");
    EXPECT_EQ(text->stringLength(), 3u);  // characters, not bytes
}

TEST_F(DisplayWidgetTest, TextShadowCanBeReadSwitchedOffAndOnAgain) {
    ui::Text* text = ui::Text::create("影", "", 12);
    EXPECT_FALSE(text->isShadowEnabled());
    text->enableShadow({10, 20, 30, 255}, {3, -3}, 1);
    EXPECT_TRUE(text->isShadowEnabled());
    EXPECT_EQ(text->shadowOffset(), Size(3, -3));
    EXPECT_EQ(text->shadowBlur(), 1);
    text->disableShadow();
    // The colour is read back while the shadow is off and handed in again, so disabling must leave
    // the stored colour alone. Offset and blur are given new values, which must replace the old
    // ones.
    text->enableShadow(text->shadowColor(), {1, -1}, 0);
    EXPECT_EQ(text->shadowColor(), engine::Color4(10, 20, 30, 255));
    EXPECT_EQ(text->shadowOffset(), Size(1, -1));
}

TEST_F(DisplayWidgetTest, AtlasTextLaysOutCellsFromTheStartCharacter) {
    // Ten cells of 8 x 12 pixels holding "0".."9".
    engine::TextureCache::shared().add("digits.png", engine::Texture::createBlank(80, 12, {255, 255, 255, 255}));
    ui::AtlasText* atlas = ui::AtlasText::create("123", "digits.png", 8, 12, "0");
    ASSERT_NE(atlas->label(), nullptr);
    // Three cells of 8 x 12 pixels make 24 x 12 pixels. At two pixels to the point that is 12 x 6
    // points.
    EXPECT_EQ(atlas->contentSize(), Size(12, 6));  // three cells, in points
    atlas->setString("");
    atlas->setString("12345");
    // Five cells are 40 pixels wide, so 20 points; the height does not change.
    EXPECT_EQ(atlas->contentSize(), Size(20, 6));
    // A cell 100 pixels wide cannot be cut from an image of 80. The call must report failure and
    // leave the label and string as they were.
    EXPECT_FALSE(atlas->setProperty("1", "digits.png", 100, 12, "0"));  // cells do not fit
    ASSERT_NE(atlas->label(), nullptr) << "the map shown before stays";
    EXPECT_EQ(atlas->string(), "12345");
}

TEST_F(DisplayWidgetTest, BitmapTextUsesItsFont) {
    support::TempPaths paths;
    // The font description names its page as "page.png" without a folder, so the picture is saved
    // in the same "fonts" folder as the .fnt file.
    engine::Texture::createBlank(32, 16, {255, 255, 255, 255})->savePng("fonts/page.png");
    paths.writeFile("writable/fonts/ab.fnt",
                    "info face=\"t\" size=16\n"
                    "common lineHeight=16 base=13 scaleW=32 scaleH=16 pages=1 packed=0\n"
                    "page id=0 file=\"page.png\"\n"
                    "chars count=2\n"
                    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                    "char id=66 x=12 y=0 width=8 height=12 xoffset=0 yoffset=2 xadvance=10 page=0\n");
    // The font defines just the characters 65 and 66, "A" and "B", so the strings shown with it
    // keep to those two.
    ui::BitmapText* text = ui::BitmapText::create("AB", "fonts/ab.fnt");
    ASSERT_NE(text->label(), nullptr);
    EXPECT_GT(text->contentSize().width, 0);
    text->setString("ABAB");
    EXPECT_EQ(text->string(), "ABAB");
    EXPECT_EQ(text->label()->text(), "ABAB");
    // A font that cannot be loaded still gives a usable widget. What shows the failure is the null
    // label, so callers have to check label() before using it.
    ui::BitmapText* missing = ui::BitmapText::create("A", "fonts/none.fnt");
    EXPECT_EQ(missing->label(), nullptr);
    missing->setString("B");  // no font: kept for later, nothing shown
    EXPECT_EQ(missing->string(), "B");
}

// A change that needs a new label and cannot get one leaves each text widget showing what it
// showed, label and all.
TEST_F(DisplayWidgetTest, TextWidgetsKeepTheirLabelWhenANewOneFailsToLoad) {
    support::TempPaths paths;
    paths.writeFile("writable/fonts/a.fnt",
                    "info face=\"t\" size=16\n"
                    "common lineHeight=16 base=13 scaleW=32 scaleH=16 pages=1 packed=0\n"
                    "page id=0 file=\"page.png\"\n"
                    "chars count=1\n"
                    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=2 xadvance=12 page=0\n");
    engine::Texture::createBlank(32, 16, {255, 255, 255, 255})->savePng("fonts/page.png");
    engine::TextureCache::shared().add("digits.png", engine::Texture::createBlank(80, 12, {255, 255, 255, 255}));
    const std::string gameFont = "fonts/TT_Stick-B.ttf";

    // One row of the table below: how to make a working widget, how to ask it for something that
    // does not exist, and how to read what it shows. The functions take the common base type, so
    // one loop serves the three kinds of widget.
    struct Case {
        const char* what;
        std::function<ui::TextWidget*()> make;
        std::function<bool(ui::TextWidget*)> changeToMissing;
        std::function<std::string(ui::TextWidget*)> shown;  // what names the look kept
    };
    const std::vector<Case> cases = {
        {"a TrueType text given a missing font",
         [&] { return ui::Text::create("abc", gameFont, 12); },
         [](ui::TextWidget* w) { return static_cast<ui::Text*>(w)->setFontName("fonts/none.ttf"); },
         [](ui::TextWidget* w) {
             // Joins the font the label really uses with the name the widget reports, so the check
             // fails if either one moves to the missing font alone.
             return w->label()->trueTypeConfig().fontFile + "|" + static_cast<ui::Text*>(w)->fontName();
         }},
        {"a bitmap text given a missing font",
         [] { return ui::BitmapText::create("AA", "fonts/a.fnt"); },
         [](ui::TextWidget* w) { return static_cast<ui::BitmapText*>(w)->setFontFile("fonts/none.fnt"); },
         [](ui::TextWidget* w) { return static_cast<ui::BitmapText*>(w)->fontFile(); }},
        {"an atlas text given a missing image",
         [] { return ui::AtlasText::create("123", "digits.png", 8, 12, "0"); },
         [](ui::TextWidget* w) {
             // The failing call also passes a new string, "9". The string has to stay "123",
             // because a refused change must not be applied in part.
             return static_cast<ui::AtlasText*>(w)->setProperty("9", "none.png", 8, 12, "0");
         },
         [](ui::TextWidget* w) {
             auto* atlas = static_cast<ui::AtlasText*>(w);
             return atlas->imageFile() + "|" + atlas->string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::TextWidget* widget = c.make();
        ASSERT_NE(widget, nullptr);
        // The pointer is kept to compare identity later. An equal-looking label built anew would
        // not pass, since the old one has to stay in place.
        engine::Label* label = widget->label();
        ASSERT_NE(label, nullptr);
        const Size size = widget->contentSize();
        const std::string look = c.shown(widget);
        EXPECT_FALSE(c.changeToMissing(widget));
        EXPECT_EQ(widget->label(), label);
        // Keeping the pointer is not enough: the label must also still be attached to the widget,
        // or it would no longer be drawn.
        EXPECT_EQ(widget->label()->parent(), widget);
        EXPECT_EQ(widget->contentSize(), size);
        EXPECT_EQ(c.shown(widget), look);
    }
}

TEST_F(DisplayWidgetTest, ImageViewFromAFileOrAFrameWithItsSpriteInside) {
    ui::ImageView* view = ui::ImageView::create(image("pic.png", 50, 30));
    EXPECT_EQ(view->contentSize(), Size(50, 30));
    ASSERT_NE(view->sprite(), nullptr);
    engine::Texture* atlas = engine::Texture::createBlank(200, 200);
    engine::SpriteFrameCache::shared().addFrame(engine::SpriteFrame::create(atlas, {0, 0, 40, 20}), "icon_a");
    view->loadTexture("icon_a", ui::TextureKind::Frame);
    EXPECT_EQ(view->sprite()->texture(), atlas);
    EXPECT_EQ(view->contentSize(), Size(50, 30));  // a sized view keeps its size
    // The view has a plain sprite and a sliced one, and this switch decides which is visible. The
    // plain sprite stays reachable through sprite() while hidden.
    view->setScale9Enabled(true);
    view->setCapInsets({2, 2, 6, 6});
    EXPECT_TRUE(view->renderer()->slicedSprite()->isVisible());
    EXPECT_FALSE(view->sprite()->isVisible());
    engine::Sprite* other = engine::Sprite::createWithTexture(atlas, {40, 0, 20, 20});
    other->setFlippedX(true);
    // Copying takes over the part of the texture in use and the flip as well. The source uses the
    // 20 x 20 area at x 40, next to the frame loaded above, so a copy of the texture alone would
    // show the wrong area.
    view->copyImageFrom(other);
    EXPECT_EQ(view->sprite()->textureRect(), engine::Rect(40, 0, 20, 20));
    EXPECT_TRUE(view->sprite()->isFlippedX());
}

TEST_F(DisplayWidgetTest, AnImageViewsTintReachesItsPictureWhenTheViewPassesItsColourOn) {
    ui::ImageView* view = ui::ImageView::create(image("tint.png", 40, 20));
    ASSERT_NE(view->sprite(), nullptr);
    view->setColor({102, 102, 102});
    EXPECT_EQ(view->sprite()->displayedColor(), (engine::Color3{255, 255, 255})) << "a node's colour stays its own";
    // Passing colour on is off by default for a view. Switching it on must apply the colour set
    // earlier, without a second setColor.
    view->setCascadeColor(true);
    EXPECT_EQ(view->sprite()->displayedColor(), (engine::Color3{102, 102, 102}));
    // The sliced sprite comes into use after the tint was set, so it must pick up the view's
    // colour too.
    view->setScale9Enabled(true);
    EXPECT_EQ(view->renderer()->slicedSprite()->displayedColor(), (engine::Color3{102, 102, 102})) << "sliced too";
}

TEST_F(DisplayWidgetTest, LoadingBarShowsItsPercentFromEitherEnd) {
    ui::LoadingBar* bar = ui::LoadingBar::create(image("gauge.png", 100, 10), 40);
    EXPECT_EQ(bar->contentSize(), Size(100, 10));
    EXPECT_FLOAT_EQ(bar->bar()->percentage(), 40);
    // The midpoint is the end the bar grows from: x 0 fills from the left edge, x 1 from the
    // right.
    EXPECT_EQ(bar->bar()->midpoint(), Vec2(0, 0.5f));
    bar->setDirection(ui::LoadingBar::Direction::Right);
    EXPECT_EQ(bar->bar()->midpoint(), Vec2(1, 0.5f));
    // Values outside 0 to 100 are clamped: 150 becomes 100 and -5 becomes 0. The second is read
    // from the inner bar, to show that it receives the clamped value.
    bar->setPercent(150);
    EXPECT_FLOAT_EQ(bar->percent(), 100);
    bar->setPercent(-5);
    EXPECT_FLOAT_EQ(bar->bar()->percentage(), 0);
}

TEST_F(DisplayWidgetTest, PanelBackgroundAndClippingDraw) {
    ui::Panel* panel = ui::Panel::create();
    panel->setContentSize({100, 50});
    panel->setBackgroundColor({255, 0, 0});
    panel->setBackgroundColorOpacity(128);
    panel->setClippingEnabled(true);
    scene->addChild(panel);
    // Draw commands exist once a frame has been drawn, so the panel has to be in the scene before
    // this step.
    frames.step();
    const auto& commands = engine::Director::shared().frameDrawList().commands();
    bool scissor = false, quad = false;
    for (const auto& c : commands) {
        if (c.kind == engine::DrawCommand::Kind::PushScissor && c.scissor == engine::Rect(0, 0, 100, 50)) scissor = true;
        // The background is a quad without a texture. An opacity of 128 out of 255 is about 0.502,
        // so the narrow range tells it from an opaque quad and allows for rounding.
        if (c.kind == engine::DrawCommand::Kind::Quad && !c.texture && c.color.a > 0.49f && c.color.a < 0.51f) quad = true;
    }
    EXPECT_TRUE(scissor);
    EXPECT_TRUE(quad);
}

TEST_F(DisplayWidgetTest, FadingAWidgetFadesWhatItDraws) {
    engine::TextureCache::shared().add("road.png", engine::Texture::createBlank(20, 10, {255, 255, 255, 255}));
    ui::Panel* panel = ui::Panel::create();
    ui::ImageView* image = ui::ImageView::create("road.png");
    ui::Text* text = ui::Text::create("道", "", 12);
    panel->addChild(image);
    panel->addChild(text);
    scene->addChild(panel);
    ASSERT_NE(image->sprite(), nullptr);

    image->setOpacity(0);
    EXPECT_EQ(image->sprite()->displayedOpacity(), 0);
    // Full opacity is restored first, because a child's own opacity combines with its parent's.
    // Left at 0, the image would stay invisible whatever the panel does.
    image->setOpacity(255);
    panel->setOpacity(128);
    EXPECT_EQ(image->sprite()->displayedOpacity(), 128);
    EXPECT_EQ(text->label()->displayedOpacity(), 128);
    // The background's own opacity stays its own setting.
    EXPECT_EQ(panel->backgroundColorOpacity(), 255);
}

}  // namespace
