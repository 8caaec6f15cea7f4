#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "audio/SimpleAudioPlayer.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSLoaderExListener.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"
#include "LayoutNodeFixture.h"
#include "support/PathMissFailures.h"

namespace {

using Result = CSLoaderExButtonListener::TouchResult;

class CSLoaderExTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        layout = CSLoaderEx::createNode(uitest::fixture("loader_basic.csb"));
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
    }

    std::string text(const std::string& path) const {
        auto* t = layout->searchChild<engine::ui::Text>(path);
        return t ? t->string() : "<none>";
    }

    // Binds every result of RetryBtn to the record, with the common sound on the short touch.
    void recordRetry() {
        for (Result r : {CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::LongTouch,
                         CSLoaderExButtonListener::DoubleTouch}) {
            layout->setButtonCallback("RetryBtn", [this, r](engine::Node*) { results.push_back(r); }, r, 0, 0, true);
        }
        layout->setCommonButtonCallbackShort(
            "RetryBtn", [this](engine::Node*) { results.push_back(CSLoaderExButtonListener::ShortTouch); });
    }

    size_t taps() const {
        size_t n = 0;
        for (const auto& play : audio::SimpleAudioPlayer::shared().plays()) {
            if (play.file == UISound::effectName(UISound::kCommonSheet, UISound::kCommonCue)) ++n;
        }
        return n;
    }

    // RetryBtn sits at (284, 100), 120 x 40.
    const engine::Vec2 retry{284, 100};
    CSLoaderEx* layout = nullptr;
    std::vector<int> results;
};

using R = std::vector<int>;

TEST_F(CSLoaderExTest, FileGeometryComesInDesignUnits) {
    EXPECT_EQ(layout->contentSize(), engine::Size(568, 320));
    ASSERT_NE(layout->root(), nullptr);
    EXPECT_EQ(layout->root()->tag(), CSLoaderEx::kRootTag);
    EXPECT_EQ(layout->childCount(), 1u);
    engine::Node* frame = layout->searchChild("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->position(), engine::Vec2(100, 50));
    EXPECT_EQ(frame->contentSize(), engine::Size(200, 100));
    auto* num = layout->searchChild<engine::ui::Text>("Frame.Score.Num");
    ASSERT_NE(num, nullptr);
    EXPECT_FLOAT_EQ(num->fontSize(), 14);

    auto* button = layout->searchChild<engine::ui::Button>("RetryBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->contentSize(), engine::Size(120, 40));
    EXPECT_EQ(button->capInsetsNormal(), engine::Rect(10, 10, 20, 20));
    EXPECT_FLOAT_EQ(button->titleFontSize(), 14);
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_EQ(button->tag(), 3);
}

TEST_F(CSLoaderExTest, ShadowOffsetIsAThirdOfTheScaledOffsetWithoutBlur) {
    auto* title = layout->searchChild<engine::ui::Text>("Title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->shadowOffset(), engine::Size(1, -1));
    EXPECT_EQ(title->shadowBlur(), 0);
    EXPECT_EQ(title->shadowColor(), engine::Color4(0, 0, 0, 255));
    EXPECT_FALSE(layout->searchChild<engine::ui::Text>("Plain")->isShadowEnabled());
}

TEST_F(CSLoaderExTest, DottedPathsStepThroughDirectChildrenAndNeverSearch) {
    support::ExpectPathMisses misses;
    EXPECT_NE(layout->searchChild("Frame.Score.Num"), nullptr);
    EXPECT_EQ(layout->searchChild("Popup.Missing.Text"), nullptr);
    EXPECT_EQ(layout->searchChild("Frame.Missing.Num"), nullptr);
    EXPECT_EQ(layout->searchChild("Score.Num"), nullptr) << "Score is no direct child of the root";
    EXPECT_EQ(layout->searchChild("//node_banner"), nullptr);
    EXPECT_EQ(layout->searchChild(""), nullptr);
    EXPECT_EQ(layout->searchChild("Frame..Score"), nullptr);
    // The search of the whole tree is the engine's own, on the layout node.
    EXPECT_NE(layout->findChild("//node_banner"), nullptr);
    EXPECT_EQ(misses.misses().size(), 6u);
}

// A misspelt path is a dead control on screen, so every lookup that misses says which file and
// which path, and a node of the wrong kind says what it is; only optionalChild asks quietly.
TEST_F(CSLoaderExTest, AMissNamesTheFileAndThePath) {
    const std::string file = uitest::fixture("loader_basic.csb");
    const struct {
        const char* what;
        std::function<void()> call;
        std::string report;
    } cases[] = {
        {"a text", [&] { layout->setLabelString("Frame.Scor.Num", "1"); }, file + ": Frame.Scor.Num: no node"},
        {"a button", [&] { layout->setCommonButtonCallbackShort("RetryButton", nullptr); },
         file + ": RetryButton: no node"},
        {"a long touch", [&] { layout->setCommonButtonCallbackLong("Retry", nullptr); }, file + ": Retry: no node"},
        {"a list", [&] { layout->setCommonButtonCallbackShortFromNameList({{"OtherBtn", nullptr}, {"Other", nullptr}}); },
         file + ": Other: no node"},
        {"another kind", [&] { layout->setLabelString("Frame", "x"); },
         file + ": Frame: a engine::Node, not a engine::ui::Text"},
        {"a check box", [&] { EXPECT_FALSE(layout->isCheckBoxSelected("Missing")); }, file + ": Missing: no node"},
    };
    for (const auto& c : cases) {
        support::ExpectPathMisses misses;
        c.call();
        EXPECT_EQ(misses.misses(), std::vector<std::string>{c.report}) << c.what;
    }
    support::ExpectPathMisses quiet;
    EXPECT_EQ(layout->optionalChild("Frame.Missing"), nullptr);
    EXPECT_NE(layout->optionalChild<engine::ui::Text>("Frame.Score.Num"), nullptr);
    EXPECT_TRUE(quiet.misses().empty());
}

TEST_F(CSLoaderExTest, MissingOrBrokenFilesGiveNull) {
    EXPECT_EQ(CSLoaderEx::createNode(uitest::fixture("nothing.csb")), nullptr);
    EXPECT_EQ(CSLoaderEx::createNode(uitest::fixture("broken.csb")), nullptr);
    // A listener given to a load that fails is deleted with it (the sanitizer build checks it).
    EXPECT_EQ(CSLoaderEx::create(uitest::fixture("broken.csb"), std::make_unique<CSLoaderExListener>()), nullptr);
}

TEST_F(CSLoaderExTest, ShortLongAndDoubleTouchesByTiming) {
    recordRetry();
    touches.press(retry);
    frames.stepSeconds(0.3f);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::ShortTouch}));
    EXPECT_EQ(taps(), 1u) << "the common tap sound";

    results.clear();
    frames.stepSeconds(1.0f);
    touches.press(retry);
    frames.stepSeconds(1.5f);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::LongTouch}));

    // A press 0.2 s after a short release is double, however long it is held.
    results.clear();
    frames.stepSeconds(1.0f);
    touches.press(retry);
    touches.release();
    frames.stepSeconds(0.2f);
    touches.press(retry);
    frames.stepSeconds(2.0f);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::ShortTouch,
                          CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::DoubleTouch}));

    // The double touch disarmed: the next quick tap is short again.
    results.clear();
    frames.stepSeconds(0.1f);
    touches.press(retry);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::ShortTouch}));
}

TEST_F(CSLoaderExTest, PressAfterHalfASecondIsNoDouble) {
    recordRetry();
    touches.press(retry);
    touches.release();
    frames.stepSeconds(0.5f);
    touches.press(retry);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::ShortTouch,
                          CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::ShortTouch}));
}

TEST_F(CSLoaderExTest, ReleaseOutsideGivesNothingAndDisarmsTheDouble) {
    recordRetry();
    touches.press(retry);
    touches.release();
    results.clear();
    frames.stepSeconds(0.1f);
    touches.press(retry);
    touches.move(500, 300);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan}));
    frames.stepSeconds(0.1f);
    touches.press(retry);
    touches.release();
    EXPECT_EQ(results, (R{CSLoaderExButtonListener::TouchBegan, CSLoaderExButtonListener::TouchBegan,
                          CSLoaderExButtonListener::ShortTouch}));
}

TEST_F(CSLoaderExTest, ChildrenZoomWhilePressedInside) {
    auto* button = layout->searchChild<engine::ui::Button>("RetryBtn");
    engine::Node* label = button->childByName("Text");
    ASSERT_NE(label, nullptr);
    touches.press(retry);
    frames.stepSeconds(0.1f);
    EXPECT_NEAR(label->scaleX(), 1.0f + button->zoomScale(), 1e-4);
    touches.move(500, 300);
    EXPECT_FLOAT_EQ(label->scaleX(), 1.0f);
    touches.move(retry);
    frames.stepSeconds(0.1f);
    EXPECT_NEAR(label->scaleX(), 1.0f + button->zoomScale(), 1e-4);
    touches.release();
    EXPECT_FLOAT_EQ(label->scaleX(), 1.0f);
}

TEST_F(CSLoaderExTest, DisabledButtonIsSilent) {
    recordRetry();
    layout->setButtonEnable("RetryBtn", false);
    auto* button = layout->searchChild<engine::ui::Button>("RetryBtn");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isBright());
    EXPECT_EQ(button->color(), engine::Color3(102, 102, 102));
    touches.press(retry);
    frames.stepSeconds(0.3f);
    touches.release();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(taps(), 0u);

    layout->setButtonEnable("RetryBtn", true);
    EXPECT_EQ(button->color(), engine::Color3::white());
    touches.tap(retry);
    EXPECT_EQ(taps(), 1u);
}

TEST_F(CSLoaderExTest, ACopiedButtonOutlivingItsLayoutIsSilent) {
    recordRetry();
    auto* button = layout->searchChild<engine::ui::Button>("RetryBtn");
    engine::Handle<engine::ui::Button> copy(dynamic_cast<engine::ui::Button*>(button->clone()));
    ASSERT_TRUE(copy);
    layout->removeFromParent();
    frames.step();  // the layout and its listeners are gone
    copy->setPosition(100, 100);
    scene->addChild(copy.get());
    touches.tap(100, 100);
    EXPECT_TRUE(results.empty());
}

TEST_F(CSLoaderExTest, TapSoundGoesToTheInstalledSoundManager) {
    std::vector<std::pair<int, int>> cues;
    UISound::setPlayer([&](int sheet, int cue) { cues.emplace_back(sheet, cue); });
    layout->setCommonButtonCallbackShort("RetryBtn", [](engine::Node*) {});
    layout->setButtonCallback("OtherBtn", [](engine::Node*) {}, CSLoaderExButtonListener::ShortTouch, 0, 9, true);
    touches.tap(retry);
    touches.tap(100, 200);  // OtherBtn: sheet 0 plays nothing
    UISound::setPlayer(nullptr);
    EXPECT_EQ(cues, (std::vector<std::pair<int, int>>{{5, 1}}));
    EXPECT_EQ(taps(), 0u) << "nothing went to the simple player meanwhile";
}

TEST_F(CSLoaderExTest, LongCallbackAndNameLists) {
    // A missing name in a list is skipped, and reported.
    support::ExpectPathMisses misses;
    int longs = 0, others = 0;
    layout->setCommonButtonCallbackLong("RetryBtn", [&](engine::Node*) { ++longs; });
    layout->setCommonButtonCallbackShortFromNameList({{"OtherBtn", [&](engine::Node*) { ++others; }},
                                                      {"Missing", [&](engine::Node*) { ++others; }}});
    touches.press(retry);
    frames.stepSeconds(1.6f);
    touches.release();
    EXPECT_EQ(longs, 1);
    EXPECT_EQ(taps(), 1u);
    touches.tap(100, 200);
    EXPECT_EQ(others, 1);

    layout->setVisibleFromNameList({"RetryBtn", "OtherBtn", "Missing"}, false, true);
    EXPECT_FALSE(layout->searchChild("RetryBtn")->isVisible());
    EXPECT_FALSE(layout->searchChild<engine::ui::Button>("OtherBtn")->isEnabled());
    layout->rightButtonFrameIn("OtherBtn");
    EXPECT_TRUE(layout->searchChild("OtherBtn")->isVisible());
    EXPECT_TRUE(layout->searchChild<engine::ui::Button>("OtherBtn")->isEnabled());
    layout->rightButtonFrameOut("OtherBtn");
    EXPECT_FALSE(layout->searchChild<engine::ui::Button>("OtherBtn")->isEnabled());
    EXPECT_EQ(misses.misses().size(), 2u);
}

TEST_F(CSLoaderExTest, NumbersWithUnitsAndLineFeeds) {
    layout->setLabelString("Plain", int64_t{1234567}, CSLoaderEx::Item);
    EXPECT_EQ(text("Plain"), "1,234,567個");
    layout->setLabelString("Plain", "3", CSLoaderEx::Sheet);
    EXPECT_EQ(text("Plain"), "3枚");
    layout->setLabelString("Plain", int64_t{5}, static_cast<CSLoaderEx::NumberUnit>(4));
    EXPECT_EQ(text("Plain"), "3枚") << "an unknown unit leaves the text";
    layout->setLabelString("Plain", "上#n下");
    EXPECT_EQ(text("Plain"), "上\n下");
    layout->setLabelStringFromInt("Plain", 98765);
    EXPECT_EQ(text("Plain"), "98,765");
    support::ExpectPathMisses misses;
    layout->setLabelString("Missing.Path", "x");  // nothing happens
    layout->setLabelString("Frame", "x");          // not a text: nothing happens
    EXPECT_EQ(misses.misses().size(), 2u);
}

TEST_F(CSLoaderExTest, FormatIsAlwaysTheFilesText) {
    layout->setLabelStringF("Level", 12, "剣士");
    EXPECT_EQ(text("Level"), "Lv.12 剣士");
    // The second call formats the file's text again, not "Lv.12 剣士".
    layout->setLabelStringF("Level", 3, std::string("魔法使い"));
    EXPECT_EQ(text("Level"), "Lv.3 魔法使い");
    layout->setLabelStringF("Rate", 12.345);
    EXPECT_EQ(text("Rate"), "12.3%");
    layout->setLabelStringF("Rate", 5);
    EXPECT_EQ(text("Rate"), "5.0%") << "an integer is taken as a number";
}

TEST_F(CSLoaderExTest, FormatsThatDoNotFitTheValuesChangeNothing) {
    layout->setLabelStringF("Level", 12, "剣士");
    const std::string before = text("Level");
    layout->setLabelStringF("Level", 12);                // too few values
    EXPECT_EQ(text("Level"), before);
    layout->setLabelStringF("Level", "12", "剣士");      // %d given a text
    EXPECT_EQ(text("Level"), before);
    layout->setLabelStringF("Hostile", "a", "b", 1);    // %n is never written
    EXPECT_EQ(text("Hostile"), "%s%s%n");
    layout->setLabelStringF("Plain", 1, 2);             // no conversions: the text stays as it is
    EXPECT_EQ(text("Plain"), "plain");
}

TEST(LabelFormatTest, ConversionsAreCheckedAndResultsBounded) {
    std::string out, error;
    EXPECT_TRUE(LabelFormat::format("%05d|%-3s|%x|%c", {LabelFormat::arg(42), LabelFormat::arg("ab"),
                                                         LabelFormat::arg(255), LabelFormat::arg('z')},
                                    254, out, error));
    EXPECT_EQ(out, "00042|ab |ff|z");
    EXPECT_TRUE(LabelFormat::format("%lld %hd", {LabelFormat::arg(int64_t{1} << 40), LabelFormat::arg(7)}, 254, out,
                                    error));
    EXPECT_EQ(out, "1099511627776 7") << "length modifiers do not change how values are read";
    for (const char* bad : {"%*d", "%.*f", "%q", "%", "%1000d", "%s"}) {
        out = "kept";
        EXPECT_FALSE(LabelFormat::format(bad, {LabelFormat::arg(1)}, 254, out, error)) << bad;
        EXPECT_EQ(out, "kept") << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // 300 bytes of Japanese cut at 254 bytes, on a letter boundary.
    std::string longText;
    for (int i = 0; i < 100; ++i) longText += "あ";
    EXPECT_TRUE(LabelFormat::format("%s", {LabelFormat::arg(longText)}, 254, out, error));
    EXPECT_EQ(out.size(), 252u);
    EXPECT_TRUE(LabelFormat::format("%999s", {LabelFormat::arg("x")}, 254, out, error));
    EXPECT_EQ(out.size(), 254u);
}

TEST_F(CSLoaderExTest, WidgetsByPath) {
    layout->setProgressBarPercent("Gauge", 30);
    EXPECT_FLOAT_EQ(layout->searchChild<engine::ui::LoadingBar>("Gauge")->percent(), 30);
    layout->setProgressBarPercent("Gauge", 1, 4);
    EXPECT_FLOAT_EQ(layout->searchChild<engine::ui::LoadingBar>("Gauge")->percent(), 25);
    layout->setProgressBarPercent("Gauge", 1, 0);
    EXPECT_FLOAT_EQ(layout->searchChild<engine::ui::LoadingBar>("Gauge")->percent(), 0);

    EXPECT_FALSE(layout->isCheckBoxSelected("Check"));
    layout->setCheckBoxSelected("Check", true);
    EXPECT_TRUE(layout->isCheckBoxSelected("Check"));
    {
        support::ExpectPathMisses misses;
        EXPECT_FALSE(layout->isCheckBoxSelected("Missing"));
        EXPECT_FALSE(layout->containsPoint("Missing", engine::Vec2(150, 60)));
    }

    layout->setScrollViewTouchEnabled("Scroll", false);
    EXPECT_FALSE(layout->searchChild<engine::ui::ScrollView>("Scroll")->isTouchEnabled());

    engine::Node* child = engine::Node::create();
    layout->addChildCenter("Frame", child);
    EXPECT_EQ(child->parent(), layout->searchChild("Frame"));
    EXPECT_EQ(child->position(), engine::Vec2(100, 50));

    // Frame: origin (100, 50), 200 x 100, anchor (0, 0).
    EXPECT_TRUE(layout->containsPoint("Frame", engine::Vec2(150, 60)));
    EXPECT_FALSE(layout->containsPoint("Frame", engine::Vec2(99, 60)));
}

TEST_F(CSLoaderExTest, ScrollToPositionClampsTheInnerContainer) {
    auto* view = layout->searchChild<engine::ui::ScrollView>("Scroll");
    ASSERT_EQ(view->contentSize(), engine::Size(200, 100));
    ASSERT_EQ(view->innerContainerSize(), engine::Size(400, 200));
    layout->scrollToPosition("Scroll", 0, engine::Vec2(150, 80), engine::Vec2(0.5f, 0.5f), 1);
    EXPECT_EQ(view->innerContainerPosition(), engine::Vec2(-50, -30));
    layout->scrollToPosition("Scroll", 0, engine::Vec2(1000, 1000), engine::Vec2(0.5f, 0.5f), 1);
    EXPECT_EQ(view->innerContainerPosition(), engine::Vec2(-200, -100));
    layout->scrollToPosition("Scroll", 0.5f, engine::Vec2(0, 0), engine::Vec2(0, 0), 2);
    frames.stepSeconds(0.6f);
    EXPECT_EQ(view->innerContainerPosition(), engine::Vec2(0, 0));

    // The engine never makes a container smaller than its view (the file asked for 100 x 50),
    // so the lower bounds leave it at the origin.
    auto* small = layout->searchChild<engine::ui::ScrollView>("SmallScroll");
    ASSERT_EQ(small->innerContainerSize(), engine::Size(200, 100));
    layout->scrollToPosition("SmallScroll", 0, engine::Vec2(-50, -50), engine::Vec2(0, 0), 1);
    EXPECT_EQ(small->innerContainerPosition(), engine::Vec2(0, 0));
}

TEST_F(CSLoaderExTest, ReplaceANodeByAnEditBox) {
    engine::ui::EditBox* box = layout->replaceNodeToEditBox("NameBox", "");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(layout->searchChild("NameBox"), box);
    EXPECT_EQ(box->contentSize(), engine::Size(100, 20));
    EXPECT_EQ(box->position(), engine::Vec2(150, 150));
    EXPECT_EQ(box->anchor(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(box->tag(), 7);
    EXPECT_FLOAT_EQ(box->fontSize(), 10);
    EXPECT_FLOAT_EQ(box->placeholderFontSize(), 10);
    EXPECT_EQ(box->inputMode(), engine::ui::EditBoxInputMode::SingleLine);
    EXPECT_EQ(box->returnType(), engine::ui::EditBoxReturnType::Done);
    EXPECT_EQ(box->fontColor(), engine::Color4(0, 0, 0, 255));
}

TEST_F(CSLoaderExTest, ReplaceSpritesAndImages) {
    writeImage("image/test/other.png", 30, 20);
    auto* icon = layout->searchChild<engine::Sprite>("Icon");
    ASSERT_NE(icon, nullptr);
    engine::Sprite* source = engine::Sprite::create("image/test/other.png");
    source->setFlippedX(true);
    layout->replaceSprite("Icon", source);
    EXPECT_EQ(icon->texture(), source->texture());
    EXPECT_TRUE(icon->isFlippedX());
    EXPECT_EQ(icon->textureRect(), engine::Rect(0, 0, 30, 20));

    auto* photo = layout->searchChild<engine::ui::ImageView>("Photo");
    engine::Texture* before = photo->sprite() ? photo->sprite()->texture() : nullptr;
    layout->replaceImage("Photo", "image/test/missing.png");
    EXPECT_EQ(photo->sprite() ? photo->sprite()->texture() : nullptr, before) << "no sprite from a missing file";
    layout->replaceImage("Photo", "image/test/other.png");
    ASSERT_NE(photo->sprite(), nullptr);
    EXPECT_EQ(photo->sprite()->texture(), source->texture());
}

TEST_F(CSLoaderExTest, RoutineTextAlternates) {
    layout->routineTextChange("Plain", "一#n行", "二");
    auto* plain = layout->searchChild<engine::ui::Text>("Plain");
    EXPECT_EQ(plain->string(), "一\n行");
    EXPECT_EQ(plain->opacity(), 0);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(plain->opacity(), 255);
    frames.stepSeconds(2.6f);
    EXPECT_EQ(plain->string(), "二");
    frames.stepSeconds(3.0f);
    EXPECT_EQ(plain->string(), "一\n行");
}

TEST_F(CSLoaderExTest, TouchEventNodeByPath) {
    std::shared_ptr<TouchUtils> utils = layout->setTouchEventNode("Frame", true);
    ASSERT_TRUE(utils);
    int taps = 0;
    utils->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node*) { ++taps; });
    touches.tap(250, 130);  // inside Frame, clear of the widgets drawn over it
    EXPECT_EQ(taps, 1);
    support::ExpectPathMisses misses;
    EXPECT_FALSE(layout->setTouchEventNode("Missing", true));
    EXPECT_EQ(misses.misses().size(), 1u);
}

}  // namespace
