/*
 * Draws one headless frame of a small scene per test and checks what LabelReport says about the
 * texts in it. The scene is built inside the host's run, the report is captured after it, and the
 * tests look entries up by their text. Labels are added below the node "Background", so reported
 * paths begin with that name. Positions are points on a screen of 568 by 320, chosen so that texts
 * meet, hide, overhang or get clipped by a known amount.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ClipRectNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "host/DesktopHost.h"
#include "host/LabelReport.h"
#include "support/ColourScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color4;
using engine::Label;
using engine::Rect;
using engine::Size;
using host::LabelReport;

// One frame of a scene built by `build` on a cream background, drawn headless, and its report.
class LabelReportTest : public support::EngineFixture {
protected:
    LabelReport reportOf(const std::function<void(engine::Node& base)>& build) {
        host::HostOptions options;
        options.headless = true;
        options.frames = 1;
        host::DesktopHost host(options, [&] {
            engine::Scene* scene = support::colourScene({250, 240, 220, 255});
            build(*scene->childByName("Background"));
            return scene;
        });
        std::ostringstream out, err;
        EXPECT_EQ(host.run(out, err), 0) << err.str();
        // captureFrame is given neither host nor scene, so it relies on what the run has just
        // drawn and must come after it. The host is still alive at this point.
        return LabelReport::captureFrame();
    }
    static Label* label(engine::Node& parent, const std::string& text, float x, float y) {
        Label* l = Label::createSystem(text, "", 16);
        l->setPosition(x, y);
        parent.addChild(l);
        return l;
    }
    // Returns the first entry whose text matches exactly, or null. The pointer leads into the
    // report's own list, so the report must outlive it, and texts in one scene must differ to be
    // told apart.
    static const LabelReport::Entry* entry(const LabelReport& report, const std::string& text) {
        for (const auto& e : report.entries()) {
            if (e.text == text) return &e;
        }
        return nullptr;
    }
};

TEST_F(LabelReportTest, TwoLabelsWhoseLettersMeetOverlapWhereTheyMeet) {
    LabelReport report = reportOf([](engine::Node& base) {
        label(base, "上の文字", 100, 100);
        label(base, "重なる", 110, 104);
        label(base, "離れた", 400, 250);
    });
    ASSERT_EQ(report.entries().size(), 3u);
    EXPECT_EQ(report.screen(), Rect(0, 0, 568, 320));
    ASSERT_EQ(report.overlaps().size(), 1u);
    // lower and upper are indexes into entries(), lower being the label added first. The two
    // positions differ by 10 and 4 points while the font size is 16, so the letters share a wide
    // area; the third label is far from both.
    const LabelReport::Overlap& overlap = report.overlaps()[0];
    EXPECT_EQ(report.entries()[overlap.lower].text, "上の文字");
    EXPECT_EQ(report.entries()[overlap.upper].text, "重なる");
    EXPECT_GT(overlap.where.size.width, 10);
    for (const auto& e : report.entries()) {
        EXPECT_FALSE(e.covered) << e.text;
        EXPECT_FALSE(e.frame.has_value()) << e.text;
    }
}

// A panel drawn over a label hides it; a label on that panel then meets nothing.
TEST_F(LabelReportTest, WhatAnOpaquePanelHidesNeitherShowsNorOverlaps) {
    LabelReport report = reportOf([](engine::Node& base) {
        label(base, "下の画面", 100, 100);
        label(base, "半分だけ隠れる文字", 200, 140);
        // The panel spans x 50 to 200 and y 50 to 150. The first label, centred at (100, 100),
        // lies wholly inside, while the second is centred on the right edge at x 200, so about
        // half of it stays visible.
        engine::ColorLayer* panel = engine::ColorLayer::create({90, 60, 40, 255}, 150, 100);
        panel->setPosition(50, 50);
        base.addChild(panel);
        // Panel coordinates: this is (105, 100) on the screen, right on top of the first label.
        // The empty overlap list below therefore shows that a covered label takes no part in
        // overlaps.
        label(*panel, "ポップアップ", 55, 50);
        // A dim a player still sees through does not hide.
        base.addChild(engine::ColorLayer::create({0, 0, 0, 120}, 568, 320));
    });
    const auto* below = entry(report, "下の画面");
    const auto* half = entry(report, "半分だけ隠れる文字");
    const auto* popup = entry(report, "ポップアップ");
    ASSERT_TRUE(below && half && popup);
    EXPECT_TRUE(below->covered);
    EXPECT_FLOAT_EQ(below->hidden, 1);
    EXPECT_FALSE(popup->covered);
    EXPECT_FALSE(half->covered);
    EXPECT_GT(half->hidden, 0.1f);
    EXPECT_LT(half->hidden, 0.9f);
    EXPECT_TRUE(report.overlaps().empty());
}

// The screen behind a popup's see-through dim is the popup's background; the popup's own texts
// are not. Letters stand out by the contrast of their fill or outline with the picture under them.
TEST_F(LabelReportTest, APopupsDimMarksTheScreenBehindAndContrastIsMeasuredOnTheGround) {
    LabelReport report = reportOf([](engine::Node& base) {
        label(base, "白い文字", 100, 200)->setTextColor({255, 255, 255, 255});
        label(base, "茶色の文字", 300, 200)->setTextColor({60, 40, 20, 255});
        // The fill is the same white as in the first label, so only the dark outline can lift this
        // one's contrast above 7.
        Label* outlined = label(base, "縁取り", 450, 200);
        outlined->setTextColor({255, 255, 255, 255});
        outlined->enableOutline({40, 30, 20, 255}, 2);
        // Order matters: the dim is added after the three labels and before the panel, so it lies
        // over the former and under the popup. Only the three count as dimmed.
        base.addChild(engine::ColorLayer::create({0, 0, 0, 140}, 568, 320));
        engine::ColorLayer* panel = engine::ColorLayer::create({250, 240, 220, 255}, 200, 80);
        panel->setPosition(184, 40);
        base.addChild(panel);
        label(*panel, "ポップアップ", 100, 40)->setTextColor({60, 40, 20, 255});
    });
    const auto* white = entry(report, "白い文字");
    const auto* brown = entry(report, "茶色の文字");
    const auto* outlined = entry(report, "縁取り");
    const auto* popup = entry(report, "ポップアップ");
    ASSERT_TRUE(white && brown && outlined && popup);
    EXPECT_TRUE(white->dimmed);
    EXPECT_TRUE(brown->dimmed);
    EXPECT_FALSE(popup->dimmed);
    // White on cream hardly reads; brown on cream and an outlined white do.
    EXPECT_LT(white->contrast, 1.3f);
    EXPECT_GT(brown->contrast, 7);
    EXPECT_GT(outlined->contrast, 7);
    EXPECT_GT(popup->contrast, 7);
}

TEST_F(LabelReportTest, ATitleTooWideForItsButtonReachesPastItsFrameAndLiesOnItsNeighbour) {
    LabelReport report = reportOf([](engine::Node& base) {
        engine::ui::Button* button = engine::ui::Button::create();
        button->setContentSize({60, 24});
        button->setPosition(100, 100);
        button->setName("narrow");
        // (30, 12) is the middle of the button. Eleven letters of about 16 points make some 176
        // points, so the title runs from about x 12 to 188, past the button's 70 to 130 and into
        // the neighbour, which starts at 180 - 30 = 150.
        label(*button, "とても長いボタンの名前", 30, 12);
        base.addChild(button);
        engine::ui::Button* neighbour = engine::ui::Button::create();
        neighbour->setContentSize({60, 24});
        neighbour->setPosition(180, 100);
        neighbour->setName("neighbour");
        base.addChild(neighbour);
    });
    const auto* title = entry(report, "とても長いボタンの名前");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->frame.has_value());
    EXPECT_EQ(*title->frame, Rect(70, 88, 60, 24));
    EXPECT_LT(title->ink.minX(), title->frame->minX());
    EXPECT_GT(title->ink.maxX(), title->frame->maxX());
    // The title's own button is not listed, only the other one it lies on, by its path of node
    // names.
    EXPECT_EQ(title->overButtons, std::vector<std::string>{"Background/neighbour"});
}

TEST_F(LabelReportTest, ClippingCutsTheInkAndCutOffTextOverflows) {
    LabelReport report = reportOf([](engine::Node& base) {
        // On the screen the clip lets through x 100 to 140. The first label starts at its left
        // edge and is wider than 40 points, so its ink must end at 140.
        engine::ClipRectNode* clip = engine::ClipRectNode::create(Rect(0, 0, 40, 100));
        clip->setPosition(100, 100);
        base.addChild(clip);
        label(*clip, "スクロールの中", 0, 50)->setAnchor({0, 0.5f});
        // Lands around x 400, wholly outside the clip. Such a label keeps its entry, with empty
        // ink.
        label(*clip, "見えない", 300, 50);
        // Two lines at size 16 need more than the 20 points of height given here.
        Label* box = Label::createSystem("一行目\n二行目", "", 16, Size(200, 20));
        box->setPosition(300, 200);
        base.addChild(box);
    });
    const auto* scrolled = entry(report, "スクロールの中");
    ASSERT_NE(scrolled, nullptr);
    EXPECT_NEAR(scrolled->ink.maxX(), 140, 0.5);
    const auto* away = entry(report, "見えない");
    ASSERT_NE(away, nullptr);
    EXPECT_TRUE(away->ink.size.empty());
    const auto* box = entry(report, "一行目\n二行目");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->overflows);
    EXPECT_EQ(box->lines, (std::vector<std::string>{"一行目", "二行目"}));
}

TEST_F(LabelReportTest, NamesTheMissingImagesItDrewAndWritesOneJsonDocument) {
    LabelReport report = reportOf([](engine::Node& base) {
        engine::Sprite* missing = engine::Sprite::create("image/no/such_picture.png");
        missing->setPosition(300, 160);
        base.addChild(missing);
        label(base, "名前 \"A\"", 50, 50)->setName("caption");
    });
    EXPECT_EQ(report.placeholders(), std::vector<std::string>{"image/no/such_picture.png"});
    const std::string json = report.toJson();
    // Quotes inside a text must come out escaped. The search is for a part of the document, so
    // other fields may be added, but path has to follow text directly.
    EXPECT_NE(json.find("\"text\":\"名前 \\\"A\\\"\",\"path\":\"Background/caption\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"placeholders\":[\"image/no/such_picture.png\"]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"screen\":[0.0,0.0,568.0,320.0]"), std::string::npos) << json;
}

}  // namespace
