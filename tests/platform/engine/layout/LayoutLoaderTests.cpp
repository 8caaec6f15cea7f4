/*
 * Loads layout files through LayoutLoader and checks the node trees, error texts and timelines
 * that come out. createNode builds the tree, reports its nodes to an optional callback and returns
 * null with a reason in lastError when a file is refused. createTimeline reads the clips from the
 * same kind of file; the timeline then runs as an action on the root and moves the nodes under it.
 * LayoutLoaderTest prepares the search path and log level, and TimelineTest adds a running scene
 * with a loaded layout. Besides the fixture files, some tests write their own layouts to a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using engine::layout::LayoutLoader;
using engine::layout::LayoutTimeline;
namespace ui = engine::ui;

namespace {

std::string fixtures() {
    // The path starts from the source folder given at build time, so it does not depend on a
    // folder chosen by the test run.
    return std::string(MIVY_SOURCE_DIR) + "/tests/platform/engine/layout/fixtures/";
}

class LayoutLoaderTest : public support::EngineFixture {
protected:
    void SetUp() override {
        support::EngineFixture::SetUp();
        // Search paths and the log threshold belong to shared objects that outlive the test, so
        // both are saved before they are changed and put back in TearDown.
        oldPaths = engine::FileSystem::shared().searchPaths();
        engine::FileSystem::shared().addSearchPath(fixtures(), true);
        oldThreshold = engine::Log::threshold();
        // Missing images and refused files are expected here, and their messages would only bury
        // real failures.
        engine::Log::setThreshold(engine::LogLevel::Silent);
    }
    void TearDown() override {
        engine::TextureCache::shared().removeAll();
        engine::Log::setThreshold(oldThreshold);
        engine::FileSystem::shared().setSearchPaths(oldPaths);
        support::EngineFixture::TearDown();
    }

    std::vector<std::string> oldPaths;
    engine::LogLevel oldThreshold = engine::LogLevel::Info;
};

TEST_F(LayoutLoaderTest, GeometryIsDividedByTheContentScale) {
    Node* root = LayoutLoader::createNode("screen.csb");
    ASSERT_NE(root, nullptr) << LayoutLoader::lastError();
    EXPECT_EQ(root->name(), "Root");
    // The file says 1136 by 640, and the default divisor here is 2. The frame's position of 200,
    // 100 becomes 100, 50 in the same way.
    EXPECT_EQ(root->contentSize(), Size(568, 320));
    auto* frame = root->childByName<ui::Panel>("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->position(), Vec2(100, 50));
    EXPECT_EQ(frame->contentSize(), Size(200, 100));
    EXPECT_TRUE(frame->hasBackgroundColor());
    EXPECT_EQ(frame->backgroundColorOpacity(), 128);
    auto* icon = frame->childByName<ui::ImageView>("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isScale9Enabled());
    EXPECT_EQ(icon->capInsets(), engine::Rect(4, 4, 8, 8));
    EXPECT_EQ(icon->contentSize(), Size(32, 32));
}

TEST_F(LayoutLoaderTest, ADivisorOfOneKeepsTheFilesValues) {
    // The empty second argument is the callback; the third replaces the divisor. Font size and
    // shadow offset are lengths too, so they read 28 and (6, -6) here against 14 and (3, -3) in
    // the default load.
    Node* root = LayoutLoader::createNode("screen.csb", {}, 1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->contentSize(), Size(1136, 640));
    EXPECT_EQ(root->childByName("Frame")->position(), Vec2(200, 100));
    auto* title = root->childByName("Frame")->childByName<ui::Text>("Title");
    EXPECT_FLOAT_EQ(title->fontSize(), 28);
    EXPECT_EQ(title->shadowOffset(), Size(6, -6));
}

TEST_F(LayoutLoaderTest, TextStyleIsReadable) {
    Node* root = LayoutLoader::createNode("screen.csb");
    ASSERT_NE(root, nullptr);
    auto* title = root->childByName("Frame")->childByName<ui::Text>("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), "タイトル");
    EXPECT_FLOAT_EQ(title->fontSize(), 14);
    EXPECT_EQ(title->textColor(), engine::Color4(255, 255, 0, 255));
    EXPECT_TRUE(title->isShadowEnabled());
    EXPECT_EQ(title->shadowOffset(), Size(3, -3));
    EXPECT_EQ(title->shadowColor(), engine::Color4(0, 0, 0, 255));
    EXPECT_EQ(title->outlineSize(), 1);
    EXPECT_EQ(title->outlineColor(), engine::Color4(99, 25, 141, 255));
}

TEST_F(LayoutLoaderTest, EveryTypeGetsItsFields) {
    Node* root = LayoutLoader::createNode("screen.csb");
    ASSERT_NE(root, nullptr);
    auto* button = root->childByName<ui::Button>("RetryBtn");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->tag(), 3);
    EXPECT_EQ(button->position(), Vec2(284, 100));
    EXPECT_EQ(button->contentSize(), Size(120, 40));
    EXPECT_TRUE(button->isScale9Enabled());
    EXPECT_EQ(button->capInsetsNormal(), engine::Rect(5, 5, 10, 10));
    // The pressed image has insets of its own, which must not be overwritten by those of the
    // normal image.
    EXPECT_EQ(button->capInsetsPressed(), engine::Rect(2, 2, 4, 4));
    EXPECT_FLOAT_EQ(button->titleFontSize(), 12);
    EXPECT_TRUE(button->isPressedActionEnabled());
    // Its image is missing: the stand-in has the button's size in pixels.
    ASSERT_NE(button->normalRenderer()->sprite(), nullptr);
    EXPECT_TRUE(button->normalRenderer()->sprite()->texture()->isPlaceholder());
    EXPECT_EQ(button->normalRenderer()->sprite()->texture()->width(), 240);
    EXPECT_EQ(button->normalRenderer()->sprite()->texture()->height(), 80);
    ASSERT_NE(button->childByName<ui::Text>("Text"), nullptr);
    EXPECT_EQ(button->childByName<ui::Text>("Text")->string(), "リトライ");

    auto* scroll = root->childByName<ui::ScrollView>("Scroll");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->innerContainerSize(), Size(200, 400));
    EXPECT_TRUE(scroll->isBounceEnabled());
    // The row is looked up on the scroll view itself, so a caller does not have to go through the
    // inner container.
    EXPECT_NE(scroll->childByName("Row"), nullptr);
    auto* list = root->childByName<ui::ListView>("List");
    ASSERT_NE(list, nullptr);
    // Counts list items, not plain children: a child that was merely added would not be laid out
    // by the list. The page count below makes the same point for pages.
    EXPECT_EQ(list->listItems().size(), 2u);
    EXPECT_FLOAT_EQ(list->itemsMargin(), 10);
    auto* pages = root->childByName<ui::PageView>("Pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 2u);

    auto* check = root->childByName<ui::CheckBox>("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isSelected());
    // The box is selected and hidden at once, so the two fields are independent. The clip named in
    // relies on this hidden start when it shows the box later.
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(root->childByName<ui::Slider>("Volume")->percent(), 40);
    auto* gauge = root->childByName<ui::LoadingBar>("Gauge");
    EXPECT_FLOAT_EQ(gauge->percent(), 75);
    EXPECT_EQ(gauge->direction(), ui::LoadingBar::Direction::Right);
    auto* input = root->childByName<ui::TextInput>("Input");
    EXPECT_EQ(input->placeholder(), "名前");
    EXPECT_FLOAT_EQ(input->fontSize(), 12);
    EXPECT_EQ(input->maxLength(), 8);
    auto* deco = root->childByName<engine::Sprite>("Deco");
    ASSERT_NE(deco, nullptr);
    EXPECT_TRUE(deco->isFlippedX());
    EXPECT_EQ(deco->opacity(), 128);
    EXPECT_FLOAT_EQ(deco->scaleX(), 2);
    EXPECT_FLOAT_EQ(deco->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(deco->rotation(), 90);
    EXPECT_EQ(deco->localZ(), 5);
}

TEST_F(LayoutLoaderTest, AnIncludeBringsInTheNestedFileUnderTheIncludesFields) {
    Node* root = LayoutLoader::createNode("screen.csb");
    ASSERT_NE(root, nullptr);
    Node* footer = root->childByName("Footer");
    ASSERT_NE(footer, nullptr);
    // The include's own fields replace those of the nested file's root, down to its name, which is
    // why the node is found as Footer and not as FooterRoot.
    EXPECT_EQ(footer->position(), Vec2(0, 10));
    EXPECT_EQ(footer->contentSize(), Size(568, 40));
    auto* home = footer->childByName<ui::Button>("HomeBtn");
    ASSERT_NE(home, nullptr);
    // This position comes from the nested file and is relative to the footer, so moving the
    // include moves the button with it.
    EXPECT_EQ(home->position(), Vec2(50, 20));
}

TEST_F(LayoutLoaderTest, TheCallbackSeesChildrenBeforeParentsAfterTheyAreAddedAndNeverTheRoot) {
    std::vector<std::string> order;
    bool allHadParents = true;
    Node* root = LayoutLoader::createNode("screen.csb", [&](Node* node) {
        order.push_back(node->name());
        // A callback may therefore use the parent, since each node it is given is already
        // attached.
        allHadParents = allHadParents && node->parent() != nullptr;
    });
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(allHadParents);
    auto at = [&](const std::string& name) {
        // A name that was not seen gives order.size(), which is past each real index, so an absent
        // child fails the comparisons below.
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_EQ(std::count(order.begin(), order.end(), "Root"), 0);
    EXPECT_LT(at("Title"), at("Frame"));
    EXPECT_LT(at("Icon"), at("Frame"));
    // Siblings keep the order of the file, so the frame's part of the list runs Title, Icon,
    // Frame.
    EXPECT_LT(at("Title"), at("Icon"));
    EXPECT_LT(at("Text"), at("RetryBtn"));
    EXPECT_LT(at("HomeBtn"), at("Footer"));
    EXPECT_EQ(std::count(order.begin(), order.end(), "FooterRoot"), 0);  // it is named Footer by its include
    // The last child of the root closes the list, because the root itself is not reported.
    EXPECT_EQ(order.back(), "Footer");
}

// A file that must not load, and the part of the error that says why.
struct RefusedFile {
    const char* file;
    const char* expected;
};

void expectRefused(const RefusedFile& c) {
    SCOPED_TRACE(c.file);
    int calls = 0;
    EXPECT_EQ(LayoutLoader::createNode(c.file, [&](Node*) { ++calls; }), nullptr);
    // Looks for a part of the message, so a case can name just the words that matter.
    EXPECT_NE(LayoutLoader::lastError().find(c.expected), std::string::npos) << LayoutLoader::lastError();
    // The count must stay 0 even when valid nodes come before the bad one, as in bad_field.csb,
    // where children[0] precedes the error in children[1]. A callback may store or wire up nodes,
    // and those would dangle after a refusal.
    EXPECT_EQ(calls, 0) << "nothing half-built is shown";
}

TEST_F(LayoutLoaderTest, BadFilesGiveNullAndNameTheFileAndTheField) {
    // Indexes in the error path count from 0, so children[1] is the second child. An error inside
    // an include starts with the place of the include in the outer file and then gives the nested
    // reason. Files that include each other end at the nesting limit of 8, not in endless
    // recursion.
    const RefusedFile cases[] = {
        {"bad_field.csb", "bad_field.csb: root.children[1].position: expected an array of 2 numbers"},
        {"bad_type.csb", "bad_type.csb: root.children[0].type: unknown node type \"Gizmo\""},
        {"bad_json.csb", "bad_json.csb: not JSON"},
        {"missing.csb", "missing.csb: the file is missing or unreadable"},
        {"loop_a.csb", "includes nest deeper than 8"},
        {"bad_include.csb", "bad_include.csb: root.children[0].file: layout missing.csb"},
    };
    for (const RefusedFile& c : cases) expectRefused(c);
    // Timelines report through the same lastError as nodes, so the text must be read before the
    // next load of either kind.
    EXPECT_EQ(LayoutLoader::createTimeline("bad_timeline.csb"), nullptr);
    EXPECT_NE(LayoutLoader::lastError().find("timelines.in.tracks[0].property"), std::string::npos);
    EXPECT_NE(LayoutLoader::createNode("screen.csb"), nullptr);
    // A successful load clears the text, so an old error cannot be mistaken for a new one.
    EXPECT_EQ(LayoutLoader::lastError(), "");
}

std::string textNode(const std::string& fields) {
    // The given fields close the object after a comma, so they must not be empty or end in a
    // comma. The text is the root's first child, hence the paths that begin with root.children[0]
    // in the cases below.
    return R"({"version": 1, "root": {"type": "Node", "children": [{"type": "Text", "text": "Hi", )" + fields + "}]}}";
}

std::string nestedNodes(int depth, const std::string& innermost) {
    std::string text;
    // Each round opens one node and its child list, and the second loop closes them in turn. A
    // depth of 2 gives a node in a node around the innermost text, three levels in all.
    for (int i = 0; i < depth; ++i) text += R"({"type": "Node", "children": [)";
    text += innermost;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// A few bytes of file once asked for minutes of outline dilation, a gigabyte of label texture or
// tens of thousands of nested loads. Each is refused, naming the file and the field.
TEST_F(LayoutLoaderTest, HostileFilesAreRefusedWithinTheLoadsBudget) {
    support::TempPaths paths;
    // Nine files that each include the next four times: 65,536 loads without a budget.
    for (int i = 1; i <= 9; ++i) {
        std::string children;
        // The test on i leaves fan9 without children, which ends the chain. From fan1 to fan9
        // there are 8 nested includes, which the depth limit of 8 still allows, so it is the count
        // of files that has to stop this one.
        for (int k = 0; i < 9 && k < 4; ++k) {
            children += std::string(k ? ", " : "") + R"({"type": "Include", "file": "fan)" + std::to_string(i + 1) +
                        R"(.csb"})";
        }
        paths.writeFile("writable/fan" + std::to_string(i) + ".csb",
                        R"({"root": {"type": "Node", "children": [)" + children + "]}}");
    }
    std::string wide;
    // The root counts as a node as well. It is the first, children[0] the second, and
    // children[9999] the 10001st, which is where the error points.
    for (int i = 0; i < LayoutLoader::kMaxNodes; ++i) wide += std::string(i ? ", " : "") + R"({"type": "Node"})";
    paths.writeFile("writable/wide.csb", R"({"root": {"type": "Node", "children": [)" + wide + "]}}");
    // Each file nests about 40 levels and would pass alone; joined by the include they exceed 64.
    // The depth must therefore carry over into a nested file and not start again at 0.
    paths.writeFile("writable/deep_outer.csb",
                    R"({"root": )" + nestedNodes(40, R"({"type": "Include", "file": "deep_inner.csb"})") + "}");
    paths.writeFile("writable/deep_inner.csb", R"({"root": )" + nestedNodes(40, R"({"type": "Node"})") + "}");
    paths.writeFile("writable/outline.csb", textNode(R"("outline": {"size": 500})"));
    paths.writeFile("writable/blur.csb", textNode(R"("shadow": {"blur": 1000})"));
    // A negative offset shows that the limit is on the distance, not just on values that are too
    // large.
    paths.writeFile("writable/offset.csb", textNode(R"("shadow": {"offset": [0, -9000]})"));
    paths.writeFile("writable/area.csb", textNode(R"("areaSize": [16000, 16000])"));
    paths.writeFile("writable/font.csb", textNode(R"("fontSize": 100000)"));
    paths.writeFile("writable/title.csb",
                    R"({"root": {"type": "Node", "children": [{"type": "Button", "titleFontSize": 9000}]}})");
    // Both 1e300 and the -1e39 below are valid doubles that a float cannot hold, so they have to
    // be caught as numbers from the file and not after narrowing.
    paths.writeFile("writable/far.csb",
                    R"({"root": {"type": "Node", "children": [{"type": "Node", "position": [1e300, 0]}]}})");
    paths.writeFile("writable/scale.csb",
                    R"({"root": {"type": "Node", "children": [{"type": "Node", "scale": -1e39}]}})");

    const RefusedFile cases[] = {
        {"fan1.csb", "the layout includes more than 64 files"},
        {"wide.csb", "wide.csb: root.children[9999]: the layout holds more than 10000 nodes"},
        {"deep_outer.csb", "nodes nest deeper than 64"},
        {"outline.csb", "outline.csb: root.children[0].outline.size: at most 16"},
        {"blur.csb", "blur.csb: root.children[0].shadow.blur: at most 16"},
        {"offset.csb", "offset.csb: root.children[0].shadow.offset: at most 256 either way"},
        {"area.csb", "area.csb: root.children[0].areaSize: at most 1280 a side"},
        {"font.csb", "font.csb: root.children[0].fontSize: at most 512"},
        {"title.csb", "title.csb: root.children[0].titleFontSize: at most 512"},
        {"far.csb", "far.csb: root.children[0].position: a number beyond 1000000 either way"},
        {"scale.csb", "scale.csb: root.children[0].scale: a number beyond 1000000 either way"},
    };
    for (const RefusedFile& c : cases) expectRefused(c);
    // At the maxima the same fields load.
    paths.writeFile("writable/edge.csb",
                    textNode(R"("outline": {"size": 16}, "shadow": {"blur": 16, "offset": [256, -256]}, )"
                             R"("areaSize": [1280, 1280], "fontSize": 512)"));
    EXPECT_NE(LayoutLoader::createNode("edge.csb"), nullptr) << LayoutLoader::lastError();
    auto twice = [](const std::string& file) {
        const std::string include = R"({"type": "Include", "file": ")" + file + R"("})";
        return R"({"root": {"type": "Node", "children": [)" + include + ", " + include + "]}}";
    };
    // These three replace the fan files written above. fan7 includes fan8 twice and each of those
    // includes fan9 twice, making 2 + 4 = 6 includes. They load after fan1 was refused for its
    // count, so the budget starts afresh with each call to createNode.
    paths.writeFile("writable/fan9.csb", R"({"root": {"type": "Node"}})");
    paths.writeFile("writable/fan8.csb", twice("fan9.csb"));
    paths.writeFile("writable/fan7.csb", twice("fan8.csb"));
    EXPECT_NE(LayoutLoader::createNode("fan7.csb"), nullptr) << "six includes are well within the budget";
}

class TimelineTest : public LayoutLoaderTest {
protected:
    void SetUp() override {
        LayoutLoaderTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        // This frame passes before the timeline exists, so it takes nothing from the clip times
        // measured in the tests.
        frames.step();
        root = LayoutLoader::createNode("screen.csb");
        // A failed ASSERT in SetUp makes the test body be skipped, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        timeline = LayoutLoader::createTimeline("screen.csb");
        ASSERT_NE(timeline, nullptr);
        // The frames drive the timeline only as an action on the root, and clips find their nodes
        // under that root. Nothing moves until a test calls play.
        root->runAction(timeline);
    }

    engine::Scene* scene = nullptr;
    Node* root = nullptr;
    LayoutTimeline* timeline = nullptr;
};

TEST_F(TimelineTest, PlayingByNameMovesTheNodeOverTheDuration) {
    Node* button = root->childByName("RetryBtn");
    int lastFrames = 0;
    timeline->setLastFrameCallback([&] { ++lastFrames; });
    EXPECT_EQ(timeline->clipNames(), (std::vector<std::string>{"in", "pulse"}));
    EXPECT_FLOAT_EQ(timeline->duration("in"), 0.5f);
    ASSERT_TRUE(timeline->play("in", false));
    // play applies the first key at once: the button has jumped to its start before any frame has
    // run.
    EXPECT_EQ(button->position(), Vec2(568, 100));
    frames.step(6);  // 0.2 s
    // One step is 1/30 s. After 0.2 of 0.5 s the clip is 0.4 of the way from 568 to 284, so x is
    // 568 - 113.6 = 454.4.
    EXPECT_NEAR(button->positionX(), 568 - 284 * 0.4f, 0.01f);
    // Visibility cannot be blended: it is still off at 0.2 s and fully on at 0.3 s.
    EXPECT_FALSE(root->childByName("Check")->isVisible());
    frames.step(3);  // 0.3 s
    EXPECT_TRUE(root->childByName("Check")->isVisible());
    EXPECT_EQ(lastFrames, 0);
    frames.step(6);  // 0.5 s
    // Compared exactly, without the tolerance used on the way: the end must land on the last key,
    // free of rounding from summed frame times.
    EXPECT_EQ(button->position(), Vec2(284, 100));
    EXPECT_EQ(root->childByName("Frame")->childByName("Title")->opacity(), 255);
    EXPECT_EQ(lastFrames, 1);
    EXPECT_FALSE(timeline->isPlaying());
    frames.step(10);
    // Ten more frames add no second call, so the callback marks the end once and not each frame
    // after it.
    EXPECT_EQ(lastFrames, 1);
    // An unknown name is reported by the return value alone, so callers that build names have to
    // check it.
    EXPECT_FALSE(timeline->play("missing", false));
}

TEST_F(TimelineTest, ALoopingClipStartsAgainAtItsEnd) {
    Node* deco = root->childByName("Deco");
    int lastFrames = 0;
    timeline->setLastFrameCallback([&] { ++lastFrames; });
    ASSERT_TRUE(timeline->play("pulse", true));
    frames.step(6);
    // Six frames, or 0.2 s, are one full pass. The callback fires at the end of each pass even
    // though the clip goes on playing.
    EXPECT_EQ(lastFrames, 1);
    EXPECT_TRUE(timeline->isPlaying());
    frames.step(3);
    // Three frames into the second pass is its middle. A clip that stopped at its end or restarted
    // late would not be at 1.5 here.
    EXPECT_NEAR(deco->scaleX(), 1.5f, 0.01f);
    frames.step(3);
    // Twelve frames make two passes, so the restart at the first end lost no time.
    EXPECT_EQ(lastFrames, 2);
}

}  // namespace
