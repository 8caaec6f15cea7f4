/*
 * Drives the support menu by tapping its list and checks what each tap leaves behind: an opened
 * address, a popup among the scene's children, or nothing at all. The fixture turns a place
 * counted from the top into a cell index, and tells popups apart by type or by layout file.
 * Requests and opened addresses pile up over a whole test, so later checks count from a noted
 * starting number or name the total. The last test compares boxes in world space, using two free
 * functions that find a node by name and measure it.
 */
#include "MenuScreenTestSupport.h"
#include "frame/Header.h"
#include "social/SupportScene.h"
#include "startup/OneTimePasswordCreatePopup.h"

namespace {

using menutest::MenuScreenTest;

class SupportTest : public MenuScreenTest {
protected:
    // Taps the entry at the place from the top.
    void tapEntry(SupportScene* support, size_t position) {
        // Cells are numbered from the bottom, so the place is mirrored: with 7 entries, place 0
        // taps cell 6 and place 6 taps cell 0. The place must be below the entry count, since the
        // unsigned subtraction would wrap around.
        tapCell(support->table(), support->entries().size() - 1 - position);
        settle();
    }
    static size_t childCount(SupportScene* support, const std::function<bool(engine::Node*)>& match) {
        size_t n = 0;
        // Each match adds 1. Only direct children are looked at, so a popup nested deeper is not
        // counted.
        for (engine::Node* child : support->children()) n += match(child);
        return n;
    }
    static size_t historyCount(SupportScene* support) {
        return childCount(support, [](engine::Node* n) {
            auto* popup = dynamic_cast<CSPopup*>(n);
            // Other popups share this class, so the layout file is what marks the stone history.
            return popup && popup->file() == SupportScene::kStoneHistoryFile;
        });
    }
    static size_t takeoverCount(SupportScene* support) {
        return childCount(support, [](engine::Node* n) { return dynamic_cast<OneTimePasswordCreatePopup*>(n) != nullptr; });
    }
};

TEST_F(SupportTest, EachPlaceDoesItsOwnThingAndASeventhDoesNothing) {
    // A strings file with a seventh entry beyond the six the menu knows.
    qfn::LocalizedStrings::getInstance()->attachStringsWithString("SupportMenu\tArray\t七番目\n");
    play("menus");
    SupportScene* support = open<SupportScene>("support");
    ASSERT_NE(support, nullptr);
    // Seven shows that the attached line was added to the existing array instead of replacing it;
    // the mirrored cell index relies on this count too.
    ASSERT_EQ(support->entries().size(), 7u);
    EXPECT_EQ(support->entries().front(), "利用規約");
    shoot("support");

    const std::string official = kOfficialSite;
    tapEntry(support, 0);
    tapEntry(support, 1);
    tapEntry(support, 2);
    tapEntry(support, 5);
    // Opened in the order of the taps: places 0, 1, 2 and 5. Place 1 is the one that leads to the
    // other site.
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{official + "?i=rules", std::string(kMakerSite) + "/sp/shikin/index.html",
                                                      official + "?i=trade", official + "?i=inquiry"}));
    tapEntry(support, 3);
    EXPECT_EQ(takeoverCount(support), 1u);
    ASSERT_TRUE(support->currentPopup() != nullptr);
    EXPECT_TRUE(dynamic_cast<CSPopup*>(support->currentPopup())->isOpen());
    tap(support->currentPopup(), "button_close");
    settle();

    // The current popup is replaced, never stacked.
    tapEntry(support, 4);
    EXPECT_EQ(takeoverCount(support), 0u);
    EXPECT_EQ(historyCount(support), 1u);
    // The close button stays hidden until the numbers have arrived, so the tap on it has to wait
    // for the reply.
    ASSERT_TRUE(waitForIdle());
    settle();
    tap(support->currentPopup(), "btn_close");
    settle();

    // Noted just before the tap, so the comparison below covers the seventh entry alone.
    const size_t urls = openedUrls().size();
    const size_t popups = support->children().size();
    tapEntry(support, 6);
    EXPECT_EQ(openedUrls().size(), urls);
    EXPECT_EQ(support->children().size(), popups);
    // The one request belongs to the history opened at place 4; the seventh entry added none.
    EXPECT_EQ(sentCount(SupportScene::kStoneNumPath), 1u);
}

TEST_F(SupportTest, TheStoneHistoryCannotCloseBeforeItsNumbersArriveAndOpensOnce) {
    play("menus");
    SupportScene* support = open<SupportScene>("support");
    ASSERT_NE(support, nullptr);
    // Tapped without the settling that tapEntry does, so the popup can be looked at before its
    // reply is in.
    tapCell(support->table(), support->entries().size() - 1 - SupportScene::kPositionStoneHistory);
    auto* history = dynamic_cast<CSPopup*>(support->currentPopup());
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isOpen());
    EXPECT_FALSE(shown(history, "btn_close")) << "hidden until the reply";
    ASSERT_TRUE(waitForIdle());
    settle();
    EXPECT_TRUE(shown(history, "btn_close"));
    // The menus account holds 200 stones, 150 of them bought.
    EXPECT_EQ(text(history, "popup.purchase_num"), "150個");
    // The two labels share out the whole holding: 200 - 150 = 50.
    EXPECT_EQ(text(history, "popup.present_num"), "50個");
    shoot("support_stone_history");
    tap(history, "btn_close");
    settle();

    tapCell(support->table(), support->entries().size() - 1 - SupportScene::kPositionStoneHistory);
    ASSERT_TRUE(waitForIdle());
    settle();
    // One, although it was opened twice: the first popup has left the scene's children after its
    // close.
    EXPECT_EQ(historyCount(support), 1u);
    EXPECT_NE(support->currentPopup(), history);
    tap(support->currentPopup(), "btn_close");
    settle();

    touches.back();
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    EXPECT_EQ(makers.calls[0].args.at("view").asInt(), 3);
}

// Where a node's own box lies on screen: its lowest and highest y.
std::pair<float, float> screenSpan(const engine::Node* node) {
    const engine::Size& size = node->contentSize();
    // Both corners are converted and then sorted, so the span is right even if a parent's
    // transform turns the box upside down.
    const float a = node->toWorldSpace({0, 0}).y, b = node->toWorldSpace({size.width, size.height}).y;
    return {std::min(a, b), std::max(a, b)};
}
engine::Node* named(engine::Node* from, const std::string& name) {
    // Accepting null lets a caller pass a popup that may not exist and assert on the result alone.
    if (!from) return nullptr;
    if (from->name() == name) return from;
    // Depth first, with the node itself before its children, so the first match in child order
    // wins.
    for (engine::Node* child : from->children()) {
        if (engine::Node* found = named(child, name)) return found;
    }
    return nullptr;
}

// The takeover's password popup opens over a screen with the header: the whole panel, its title
// among it, stands below the header's bar instead of running under it.
TEST_F(SupportTest, TheTakeoverPopupStandsWholeBelowTheHeader) {
    play("menus");
    SupportScene* screen = open<SupportScene>("support");
    ASSERT_NE(screen, nullptr);
    tapEntry(screen, 3);
    ASSERT_EQ(takeoverCount(screen), 1u);
    settle();
    const std::vector<engine::Node*> headers =
        support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<Header*>(n) != nullptr; });
    ASSERT_FALSE(headers.empty());
    engine::Node* bar = named(headers.front(), "bar");
    ASSERT_NE(bar, nullptr);
    engine::Node* panel = named(screen->currentPopup(), "background");
    ASSERT_NE(panel, nullptr);
    // World y grows upwards, so the panel's highest point is held against the bar's lowest.
    // Touching edges still pass.
    EXPECT_LE(screenSpan(panel).second, screenSpan(bar).first) << "the panel's top lies under the header";
    shoot("support-takeover");
}

}  // namespace
