/*
 * Opens a web view layer on a first page and checks how its pop-up, page history and special links
 * work together. Tests follow links, tap the buttons or press the back key, then look at the page
 * address, the addresses handed to the application, the number of close callbacks and whether the
 * layer is still in the scene. Page loads and the pop-up's closing take frames, so these must be
 * stepped before the outcome is checked.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "ui/CSPopup.h"
#include "ui/WebViewLayer.h"
#include "UiFixture.h"

namespace {

class WebViewLayerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The application object is shared between tests. It is reset here and again in TearDown()
        // so that addresses opened in one test are not counted in another.
        engine::Application::shared().reset();
        layer = WebViewLayer::create("https://example.test/help/index.html");
        ASSERT_NE(layer, nullptr);
        layer->_closeCallback = [this] { ++closes; };
        scene->addChild(layer);
        frames.step();  // the first page finishes loading
    }
    void TearDown() override {
        engine::Application::shared().reset();
        UiFixture::TearDown();
    }
    engine::Node* backButton() const { return layer->popup()->searchChild("BackBtn"); }
    // Reads the layer itself, so a test that removes the layer must hold a handle to it first.
    bool inTree() const { return layer->parent() == scene; }

    WebViewLayer* layer = nullptr;
    int closes = 0;
};

TEST_F(WebViewLayerTest, OpensTheGamesPopupWithThePageInItsPanel) {
    CSPopup* popup = layer->popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    ASSERT_NE(layer->webView(), nullptr);
    EXPECT_EQ(layer->webView()->parent(), popup->searchChild("WebViewPanel"));
    EXPECT_EQ(layer->webView()->contentSize(), popup->searchChild("WebViewPanel")->contentSize());
    EXPECT_EQ(layer->webView()->url(), "https://example.test/help/index.html");
    EXPECT_FALSE(backButton()->isVisible()) << "nothing to go back to yet";
}

TEST_F(WebViewLayerTest, SchemeHooksMatchTheStartOfTheAddress) {
    engine::ui::WebView* view = layer->webView();
    // The browser: prefix is cut off and the rest is opened outside, whereas a mailto: address is
    // passed on whole.
    view->followLink("browser:https://example.test/news");
    EXPECT_EQ(engine::Application::shared().openedUrls(), (std::vector<std::string>{"https://example.test/news"}));
    EXPECT_EQ(view->url(), "https://example.test/help/index.html") << "the page stays as it was";

    view->followLink("mailto:support@example.test");
    EXPECT_EQ(engine::Application::shared().openedUrls().back(), "mailto:support@example.test");

    // Addresses that only mention a scheme are ordinary pages.
    view->followLink("https://example.test/faq?next=close:");
    view->followLink("https://example.test/a?b=browser:x&c=mailto:y");
    frames.step();
    EXPECT_EQ(view->url(), "https://example.test/a?b=browser:x&c=mailto:y");
    // The two addresses are those from the links above; neither of the ordinary pages added one.
    EXPECT_EQ(engine::Application::shared().openedUrls().size(), 2u);
    EXPECT_TRUE(inTree());
    EXPECT_TRUE(backButton()->isVisible()) << "pages to go back to";
}

TEST_F(WebViewLayerTest, CloseLinkRemovesAtOnceWithoutTheCloseCallback) {
    engine::Handle<WebViewLayer> keep(layer);
    // No frame is stepped before the checks, so the layer has to be gone by the time followLink()
    // returns.
    layer->webView()->followLink("close:");
    EXPECT_FALSE(inTree());
    EXPECT_EQ(closes, 0);
}

TEST_F(WebViewLayerTest, CloseButtonClosesThePopupThenCallsBackAndRemoves) {
    engine::Handle<WebViewLayer> keep(layer);
    frames.stepSeconds(0.4f);  // the buttons have arrived
    auto* close = layer->popup()->searchChild<engine::ui::Button>("CloseBtn");
    ASSERT_TRUE(close->isEnabled());
    touches.tapNode(close);
    // The tap just starts the pop-up's closing. The layer stays in the scene until that has run
    // its course, which the 0.6 s below allow for.
    EXPECT_TRUE(inTree());
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(inTree());
}

TEST_F(WebViewLayerTest, BackKeyGoesBackThenClosesOnTheFirstPage) {
    engine::Handle<WebViewLayer> keep(layer);
    layer->webView()->followLink("https://example.test/help/page2.html");
    // Lets the second page finish loading, so that the first back key has a page to return to.
    frames.step();
    touches.back();
    frames.step();
    EXPECT_EQ(layer->webView()->url(), "https://example.test/help/index.html");
    EXPECT_FALSE(backButton()->isVisible());
    EXPECT_TRUE(inTree());
    // Back on the first page there is no history left, so the same key now closes the layer the
    // way the close button does.
    touches.back();
    frames.stepSeconds(0.6f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(inTree());
}

TEST_F(WebViewLayerTest, BackButtonGoesBack) {
    layer->webView()->followLink("https://example.test/help/page2.html");
    // Long enough both for the page to load and for the buttons to arrive, as in the close
    // button's test.
    frames.stepSeconds(0.4f);
    ASSERT_TRUE(backButton()->isVisible());
    touches.tapNode(backButton());
    frames.step();
    EXPECT_EQ(layer->webView()->url(), "https://example.test/help/index.html");
}

TEST(WebViewLayerMissingTest, NullWithoutItsPopupLayout) {
    support::TempPaths paths;
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string assets = files.assetsPath();
    // The temporary folder holds no pop-up layout, so create() cannot build its window.
    files.setAssetsPath(paths.root());
    // EXPECT rather than ASSERT: a failed ASSERT would return at once and leave the shared assets
    // path changed for the tests that follow.
    EXPECT_EQ(WebViewLayer::create("https://example.test/"), nullptr);
    files.setAssetsPath(assets);
}

}  // namespace
