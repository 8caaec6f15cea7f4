/*
 * Checks how HTML text becomes a flat list of typed blocks, how a link's address is worked out
 * from the page it stands on, and how a web view shows such pages. The first two tests are tables
 * over static functions and need no engine. The others run a view in a live scene whose page
 * source only records the address and the reply callback, so a page arrives at the moment a test
 * calls that reply. Replies are kept in the order they were asked for, which lets a test answer
 * late, out of turn or with a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ui/WebPage.h"
#include "engine/ui/WebView.h"
#include "WidgetTestSupport.h"

using engine::ui::WebPage;
using engine::ui::WebView;
using Kind = WebPage::Kind;
using Block = WebPage::Block;

namespace {

TEST(WebPage, ReadsHeadingsParagraphsItemsAndLinksInTheirOrder) {
    // One input and the blocks expected of it in order. A block is its kind, its text and, for a
    // link, the target as written in the page, not yet resolved.
    struct Case {
        const char* html;
        std::vector<Block> blocks;
    };
    const Case cases[] = {
        {"<h1>お知らせ</h1><p>本文です。</p>", {{Kind::Heading1, "お知らせ"}, {Kind::Paragraph, "本文です。"}}},
        {"<h2>a</h2><h3>b</h3><h5>c</h5>", {{Kind::Heading2, "a"}, {Kind::Heading3, "b"}, {Kind::Heading3, "c"}}},
        // Running text between blocks is a paragraph of its own; white space collapses.
        {"<body>  one\n   two <div>three</div> four</body>",
         {{Kind::Paragraph, "one two"}, {Kind::Paragraph, "three"}, {Kind::Paragraph, "four"}}},
        {"<p>line one<br>line two</p>", {{Kind::Paragraph, "line one\nline two"}}},
        {"<ul><li>first</li><li>second <b>bold</b></li></ul>",
         {{Kind::ListItem, "first"}, {Kind::ListItem, "second bold"}}},
        // A link is a line of its own, wherever it stands.
        {"<p>see <a href=\"?id=5\">the notice</a> now</p>",
         {{Kind::Paragraph, "see"}, {Kind::Link, "the notice", "?id=5"}, {Kind::Paragraph, "now"}}},
        {"<a>no target</a>", {{Kind::Paragraph, "no target"}}},
        // What a reader does not see stays out.
        {"<head><title>T</title><style>p{}</style></head><script>x()</script><p>shown</p><img src=a.png>",
         {{Kind::Paragraph, "shown"}}},
        {"<p>&lt;tag&gt; &amp; &#x3042;</p>", {{Kind::Paragraph, "<tag> & あ"}}},
        {"", {}},
        // Not HTML at all: the text as it is.
        {"plain words", {{Kind::Paragraph, "plain words"}}},
        {"<p>unclosed <div>nested", {{Kind::Paragraph, "unclosed"}, {Kind::Paragraph, "nested"}}},
    };
    for (const Case& c : cases) {
        // Names the HTML in a failure, as all rows share the one expectation below.
        SCOPED_TRACE(c.html);
        EXPECT_EQ(WebPage::parse(c.html).blocks(), c.blocks);
    }
    // The title is kept apart from the blocks, with the spaces around it trimmed.
    EXPECT_EQ(WebPage::parse("<title> 利用規約 </title><p>x</p>").title(), "利用規約");
}

TEST(WebPage, ResolvesALinkAgainstThePageItIsOn) {
    // The base carries a query and a fragment so the table can show what is replaced:
    // "?i=info&id=5" keeps the path but drops both "?i=list" and "#top", and "3.html" replaces
    // everything after "/info/". A bare fragment or an empty link gives the base back unchanged,
    // "#top" included.
    const std::string base = "http://127.0.0.1:8765/info/index.php?i=list#top";
    const std::pair<const char*, const char*> cases[] = {
        {"?i=info&id=5", "http://127.0.0.1:8765/info/index.php?i=info&id=5"},
        {"/tmp/index.php", "http://127.0.0.1:8765/tmp/index.php"},
        {"3.html", "http://127.0.0.1:8765/info/3.html"},
        {"//other.test/a", "http://other.test/a"},
        {"https://example.test/x", "https://example.test/x"},
        {"browser:https://example.test/news", "browser:https://example.test/news"},
        {"mailto:support@example.test", "mailto:support@example.test"},
        {"#section", base.c_str()},
        {"", base.c_str()},
    };
    for (const auto& [href, expected] : cases) EXPECT_EQ(WebPage::resolve(base, href), expected) << href;
    // A base with no path still gets the slash between the host and what follows, before a file
    // name and before a query alike.
    EXPECT_EQ(WebPage::resolve("http://host", "a.html"), "http://host/a.html");
    EXPECT_EQ(WebPage::resolve("http://host", "?q=1"), "http://host/?q=1");
}

// A web view whose pages come from a source the test answers, as the host's fetch would.
class WebViewPageTest : public widgets_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The source is set on the class, not on one view, and it captures this fixture. It
        // therefore has to be in place before a load and be taken away again in TearDown.
        WebView::setPageSource([this](const std::string& url, WebView::PageReply reply) {
            asked.push_back(url);
            replies.push_back(std::move(reply));
        });
        web = WebView::create();
        web->setContentSize({300, 200});
        web->setPosition({50, 50});
        scene->addChild(web);
        web->setDidFinishLoadingCallback([this](WebView*, const std::string& url) { finished.push_back(url); });
        web->setDidFailLoadingCallback([this](WebView*, const std::string& url) { failed.push_back(url); });
    }
    // Clears the shared source first, since its lambda points at a fixture about to be destroyed.
    void TearDown() override {
        WebView::setPageSource(nullptr);
        WidgetTest::TearDown();
    }
    // The texts the view shows, top to bottom.
    std::vector<std::string> shownTexts() const {
        std::vector<std::pair<float, std::string>> found;
        collect(web, found);
        // World y grows upwards, so the larger y comes first. Labels at the same height have no
        // fixed order among themselves.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> texts;
        for (const auto& [y, text] : found) texts.push_back(text);
        return texts;
    }
    // Gathers each label's text with the world height of its lower edge, walking down from the
    // node. A hidden child is skipped with everything under it, but a label that is merely
    // scrolled out of the view still counts.
    static void collect(const engine::Node* node, std::vector<std::pair<float, std::string>>& found) {
        for (const engine::Node* child : node->children()) {
            if (!child->isVisible()) continue;
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) {
                found.emplace_back(label->toWorldSpace({0, 0}).y, std::string(label->text()));
            }
            collect(child, found);
        }
    }
    // Finds a label by its exact text, or gives null. It walks the tree with its own stack, the
    // last child first, and tests the visible flag of the label alone, not that of its parents as
    // collect does.
    const engine::Label* labelShowing(const std::string& text) const {
        std::vector<const engine::Node*> open = {web};
        while (!open.empty()) {
            const engine::Node* node = open.back();
            open.pop_back();
            const auto* label = dynamic_cast<const engine::Label*>(node);
            if (label && label->isVisible() && label->text() == text) return label;
            for (const engine::Node* child : node->children()) open.push_back(child);
        }
        return nullptr;
    }

    // Added to the scene as a child in SetUp; the tests use it through this plain pointer.
    WebView* web = nullptr;
    std::vector<std::string> asked;
    // One entry for each address in asked, at the same index, so replies[1] answers asked[1].
    std::vector<WebView::PageReply> replies;
    std::vector<std::string> finished;
    std::vector<std::string> failed;
};

TEST_F(WebViewPageTest, ShowsThePageWhenItArrivesAndATouchOnALinkFollowsIt) {
    web->loadURL("http://site.test/info/index.php");
    ASSERT_EQ(asked, (std::vector<std::string>{"http://site.test/info/index.php"}));
    EXPECT_TRUE(web->isLoading());
    EXPECT_TRUE(finished.empty()) << "the load finishes when the page has come";
    // The href is written with "&amp;", as HTML wants it. It has to be decoded before it is
    // resolved, or the request after the tap would not end in "?i=info&id=5".
    replies.back()(true, "<h1>お知らせ</h1><ul><li><a href=\"?i=info&amp;id=5\">メンテナンス</a></li></ul><p>以上</p>");
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(finished, (std::vector<std::string>{"http://site.test/info/index.php"}));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"お知らせ", "メンテナンス", "以上"})) << "the address is not shown";

    const engine::Label* link = labelShowing("メンテナンス");
    ASSERT_NE(link, nullptr);
    // The tap starts a second load, so from here replies.back() is the reply of the linked page.
    // Until that is called the first page's history is not yet complete.
    touches.tapNode(link);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back(), "http://site.test/info/index.php?i=info&id=5");
    replies.back()(true, "<h2>メンテナンスのお詫び</h2>");
    // The new page replaces the old one's labels instead of adding to them.
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"メンテナンスのお詫び"}));
    EXPECT_TRUE(web->canGoBack());
    // A touch on the text that is not a link leads nowhere.
    touches.tapNode(labelShowing("メンテナンスのお詫び"));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(WebViewPageTest, APageThatCannotBeHadSaysSoAndAPageOvertakenByAnotherLoadIsNotShown) {
    web->loadURL("http://site.test/a");
    // The failure's own text is not put on the page: the view shows its fixed message and below it
    // the address that failed.
    replies.back()(false, "Couldn't connect to server");
    EXPECT_EQ(failed, (std::vector<std::string>{"http://site.test/a"}));
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{WebView::kFailedText, "http://site.test/a"}));

    web->loadURL("http://site.test/b");
    web->loadURL("http://site.test/c");
    ASSERT_EQ(replies.size(), 3u);
    // Index 0 was the failed load of a, so 1 is b and 2 is c. The reply for b must neither show
    // its page nor report a finish, and it must not stop the later reply for c from being taken.
    replies[1](true, "<p>page b</p>");  // late: the view has gone on to c
    EXPECT_TRUE(finished.empty());
    replies[2](true, "<p>page c</p>");
    EXPECT_EQ(finished, (std::vector<std::string>{"http://site.test/c"}));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"page c"}));

    // A page stopped before it came is not shown either.
    web->reload();
    // Stopping gives up the reload but leaves the page already on show in place.
    web->stopLoading();
    replies.back()(true, "<p>reloaded</p>");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"page c"}));
}

TEST_F(WebViewPageTest, ALongPageScrollsInsideTheView) {
    std::string html;
    // Forty paragraphs are far more than a view 200 high can hold, so the page has to scroll.
    for (int i = 0; i < 40; ++i) html += "<p>paragraph " + std::to_string(i) + "</p>";
    web->loadURL("http://site.test/long");
    replies.back()(true, html);
    const engine::Label* first = labelShowing("paragraph 0");
    // Found although it lies outside the view, because the search looks at the visible flag and
    // not at clipping.
    const engine::Label* last = labelShowing("paragraph 39");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // The world height of the view's upper edge. The first label's own upper edge is held against
    // it, with half a point allowed for rounding.
    const float top = web->toWorldSpace({0, 200}).y;
    EXPECT_LE(first->toWorldSpace({0, first->contentSize().height}).y, top + 0.5f) << "the page starts at the top";
    EXPECT_LT(last->toWorldSpace({0, 0}).y, web->toWorldSpace({0, 0}).y) << "the end is below the view";
    const float before = first->toWorldSpace({0, 0}).y;
    // The finger goes up by 120 points in ten steps. The label pointers stay good because no other
    // page is loaded meanwhile.
    touches.drag({200, 100}, {200, 220}, 10);
    // Gives the scrolling time to act before the position is read again.
    frames.step(30);
    EXPECT_GT(first->toWorldSpace({0, 0}).y, before) << "dragged up, the page moves up";
}

}  // namespace
