#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/ui/Panel.h"
#include "support/RenderShots.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPageView.h"
#include "ui/LabelEx.h"
#include "ui/PageViewMarkerNodeDefault.h"
#include "ui/ScrollBar.h"
#include "LayoutNodeFixture.h"
#include "ListTestSupport.h"

using engine::Vec2;

namespace {

// Three posters in colours of their own, looping, with a caption that counts the pages.
class ColourPosters : public CSPageView {
public:
    static ColourPosters* create() { return engine::createObject<ColourPosters>(); }
    bool init() override {
        if (!CSPageView::init(uitest::fixture("page_poster.csb"), {400, 200}, 0, true, false)) return false;
        setPosition(84, 70);
        return true;
    }

    int createPageNumber() override { return 3; }
    void csbDataConvert(CSLoaderEx* layout, int page) override {
        if (!layout) return;
        const engine::Color3 colours[] = {{176, 64, 56}, {56, 120, 176}, {72, 150, 80}};
        const char* titles[] = {"A", "B", "C"};
        layout->setLabelString("Title", titles[page]);
        layout->setLabelString("Caption", "ポスター " + std::to_string(page + 1) + " / 3");
        if (auto* back = layout->searchChild<engine::ui::Panel>("Back")) back->setBackgroundColor(colours[page]);
    }
};

// Draws the frames of one test and saves the last one under the build's screenshot folder.
class ListRenderTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scene->addChild(engine::ColorLayer::create({28, 30, 40, 255}));
    }

    // Steps a frame and writes it; returns the path.
    std::string shoot(const std::string& name) { return shots.shoot(frames, "ui", name); }
    engine::Color4 pixelAt(const Vec2& point) const { return shots.pixelAt(point); }

    support::RenderShots shots;
};

TEST_F(ListRenderTest, AnIconGridWithItsScrollBar) {
    if (LabelEx* title = LabelEx::create("アイテム一覧", 2)) {
        title->setPosition(284, 280);
        scene->addChild(title);
    }
    uitest::IconGrid* grid = uitest::IconGrid::create(
        32, [](int, int) {}, [](int, int) {});
    grid->setPositionX(64);
    scene->addChild(grid);
    ScrollBar* bar = ScrollBar::create(grid, ScrollBar::kImagePathDefault, true, 4);
    ASSERT_NE(bar, nullptr);
    scene->addChild(bar);
    // A finger pushes the list slowly up; it glides on a little and rests half way down.
    touches.drag({284, 100}, {284, 160}, 20);
    frames.stepSeconds(2.0f);
    ASSERT_LT(grid->contentOffset().y, 0);
    ASSERT_GT(grid->contentOffset().y, grid->minContainerOffset().y);
    const std::string path = shoot("grid_list");
    EXPECT_TRUE(std::filesystem::exists(path));

    // The icons are drawn where the list holds them, and nothing outside the view.
    engine::Node* icon = support::SceneQuery::find("icon17");
    ASSERT_NE(icon, nullptr);
    const engine::Color4 drawn = pixelAt(support::TouchInjector::centreOnScreen(icon) + Vec2(-20, -20));
    EXPECT_EQ(drawn, engine::Color4(96, 168, 92, 255));
    EXPECT_EQ(pixelAt({30, 150}), engine::Color4(28, 30, 40, 255));
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(ListRenderTest, ALoopingPageViewWithItsMarkers) {
    ColourPosters* posters = ColourPosters::create();
    ASSERT_NE(posters, nullptr);
    scene->addChild(posters);
    posters->reloadData<PageViewMarkerNodeDefault>(PageViewMarkerDirection::Horizontal, {200, -16}, 4);
    frames.step();
    // Held half way back from the first poster, the last one shows on its left: the row loops.
    touches.press(150, 170);
    for (int x = 160; x <= 270; x += 10) touches.move(static_cast<float>(x), 170);
    const std::string dragged = shoot("page_view_loop_drag");
    EXPECT_EQ(pixelAt({100, 90}), engine::Color4(72, 150, 80, 255)) << "poster C";
    EXPECT_EQ(pixelAt({300, 90}), engine::Color4(176, 64, 56, 255)) << "poster A";
    touches.release();
    frames.stepSeconds(0.5f);
    ASSERT_EQ(posters->getPageIndex(), 0) << "a short drag slides back";

    touches.drag({450, 170}, {200, 170}, 5);
    frames.stepSeconds(0.5f);
    ASSERT_EQ(posters->getPageIndex(), 1);
    const std::string path = shoot("page_view_markers");
    EXPECT_TRUE(std::filesystem::exists(path));

    // Poster B fills the view; the second marker is lit.
    EXPECT_EQ(pixelAt({100, 90}), engine::Color4(56, 120, 176, 255));
    EXPECT_EQ(pixelAt({284 - 24 + 2, 44 + 2}), engine::Color4(0, 100, 0, 255));
    EXPECT_EQ(pixelAt({284 + 2, 44 + 2}), engine::Color4(255, 255, 255, 255));
}

}  // namespace
