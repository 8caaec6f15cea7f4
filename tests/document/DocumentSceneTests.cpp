/*
 * Exercises the hub from which the books and record screens are reached: its counts, its entries,
 * its ways out and its start when the player's tables fail to load. The hub reloads those tables
 * from the test server while opening, so a test that needs another account or a scripted failure
 * sets it up first. Menu entries are addressed through path() and scrolled into view before a tap.
 * Arrival is seen either as a running scene of the expected class or as a call counted by makers.
 */
#include "DocumentTestSupport.h"
#include "core/HttpConnectErrorPopUp.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CardMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/MaterialMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "document/DocumentCardListScene.h"
#include "document/DocumentItemListScene.h"
#include "engine/ui/ScrollView.h"
#include "lib/StrUtils.h"
#include "frame/HeaderEx.h"

namespace {

using doctest::DocumentScreenTest;

// The counted entries, with the rows of the fixture account `documents` in their books.
struct Count {
    const char* entry;
    int documents;
    // Called at check time, so the total comes from the master as it is then, not as it was when
    // the static table in counts() was built.
    std::function<int()> max;
};
const std::vector<Count>& counts() {
    static const std::vector<Count> all = {
        {"chara_button", 9, [] { return CharacterMaster::getOrCreate()->getValueMax(); }},
        {"material_button", 4, [] { return MaterialMaster::getOrCreate()->getValueMax(); }},
        {"item_button", 3, [] { return ItemMaster::getOrCreate()->getValueMax(); }},
        {"equip_button", 5, [] { return EquipmentMaster::getOrCreate()->getValueMax(); }},
        {"card_button", 3, [] { return CardMaster::getOrCreate()->getValueMax(); }},
        {"avatar_button", 2, [] { return AvatarMaster::getOrCreate()->getValueMax(); }},
        {"degree_button", 1, [] { return DegreeMaster::getOrCreate()->getValueMax(); }},
        {"theme_button", 2, [] { return ThemaSkillMaster::getOrCreate()->getValueMax(); }},
    };
    return all;
}

// The entry is simply appended, so a path may go on to a child, as in item_button.now.
std::string path(const std::string& entry) { return std::string(DocumentScene::kMenuPath) + entry; }

class DocumentSceneTest : public DocumentScreenTest {
protected:
    DocumentScene* hub() { return open<DocumentScene>("document"); }
    // Counts the requests for the player's tables that reached the test server.
    int userBatches() const { return static_cast<int>(server->received(DataBaseManager::kGetUserDataFileName).size()); }
    // Scrolls the menu until the entry lies inside the view, as a player drags it there.
    engine::Node* entryInSight(DocumentScene* screen, const std::string& entry) {
        engine::Node* node = screen->getLayout()->searchChild(path(entry));
        auto* view = screen->getLayout()->searchChild<engine::ui::ScrollView>("frame.scroll_view");
        if (!node || !view) return node;
        // An entry is in sight when its middle lies strictly between the view's bottom and top in
        // world coordinates. With the bottom at 100 and a height of 400, a middle at 300 passes
        // and one at 500 does not.
        auto inSight = [&] {
            const float y = node->toWorldSpace({0, node->contentSize().height / 2}).y;
            const float bottom = view->toWorldSpace({0, 0}).y;
            return y > bottom && y < bottom + view->contentSize().height;
        };
        // Only the two ends of the menu are tried, so an entry has to show at one of them; the
        // node is returned either way. An entry already in sight leaves the menu where it is.
        if (!inSight()) view->jumpToTop();
        if (!inSight()) view->jumpToBottom();
        frames.step();
        return node;
    }
    // A missing entry ends only this helper; the calling test goes on and fails at its own wait.
    void tapEntry(DocumentScene* screen, const std::string& entry) {
        engine::Node* node = entryInSight(screen, entry);
        ASSERT_NE(node, nullptr) << entry;
        touches.tapNode(node);
        frames.step();
    }
};

TEST_F(DocumentSceneTest, OpeningReloadsThePlayersTablesAndCountsEachBook) {
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    shootDocument("hub");
    EXPECT_GE(userBatches(), 1) << "the hub asks for the player's tables again";
    for (const Count& c : counts()) {
        SCOPED_TRACE(c.entry);
        // Plain digits are enough here because the counts in the table are all below 1000, whereas
        // the totals go through numberFormat.
        EXPECT_EQ(text(screen->getLayout(), path(c.entry) + ".now"), std::to_string(c.documents));
        EXPECT_EQ(text(screen->getLayout(), path(c.entry) + ".max"), qfn::StrUtils::numberFormat(c.max()));
    }
    // Exactly one header is wanted, so a missing one fails as well as a doubled one.
    EXPECT_EQ(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HeaderEx*>(n) != nullptr; }, screen).size(), 1u);
    engine::Node* npc = screen->getLayout()->searchChild("npc_node");
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(hasChildImage(npc, DocumentScene::kNpcImage));
}

TEST_F(DocumentSceneTest, APlayerWhoOwnsNothingReadsZeroOfEveryCount) {
    // The account is switched before the hub opens, since the hub loads the tables while opening.
    // The totals come from the masters and do not depend on what the player owns.
    play("documents-empty");
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    for (const Count& c : counts()) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(text(screen->getLayout(), path(c.entry) + ".now"), "0");
        EXPECT_EQ(text(screen->getLayout(), path(c.entry) + ".max"), qfn::StrUtils::numberFormat(c.max()));
    }
}

TEST_F(DocumentSceneTest, ACountOfAThousandOrMoreHasItsSeparator) {
    play("documents-many");
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    // Shows that the player's own number is formatted too, which the small counts of the other
    // accounts cannot reveal.
    EXPECT_EQ(text(screen->getLayout(), path("item_button.now")), "1,234");
}

TEST_F(DocumentSceneTest, EveryEntryLeadsToItsScreenWithTheButtonSound) {
    const struct {
        const char* entry;
        // The five entries that share one screen class are told apart by its kind. The last four
        // lead to screens that makers records, and each of those belongs to a single case, so its
        // count must be exactly 1.
        std::function<bool()> arrived;
    } cases[] = {
        {"chara_button", [] { auto* s = running<DocumentItemListScene>(); return s && s->getKind() == 5; }},
        {"equip_button", [] { auto* s = running<DocumentItemListScene>(); return s && s->getKind() == 6; }},
        {"material_button", [] { auto* s = running<DocumentItemListScene>(); return s && s->getKind() == 7; }},
        {"item_button", [] { auto* s = running<DocumentItemListScene>(); return s && s->getKind() == 8; }},
        {"avatar_button", [] { auto* s = running<DocumentItemListScene>(); return s && s->getKind() == 9; }},
        {"card_button", [] { return running<DocumentCardListScene>() != nullptr; }},
        {"degree_button", [this] { return makers.count(DocumentScene::kDegreeScreen) == 1; }},
        {"theme_button", [this] { return makers.count(DocumentScene::kThemeSkillScreen) == 1; }},
        {"record_button", [this] { return makers.count(DocumentScene::kRecordScreen) == 1; }},
        {"area_clear_button", [this] { return makers.count(DocumentScene::kAreaRecordScreen) == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The hub is opened anew for each case, because the tap before has left it.
        DocumentScene* screen = hub();
        ASSERT_NE(screen, nullptr);
        // Cleared once the hub is open, so the list holds only what is played from the tap
        // onwards; the comparison then demands one sound and no more.
        sounds.clear();
        tapEntry(screen, c.entry);
        EXPECT_TRUE(stepUntil([&] { return c.arrived() && waitForSwitch(); }));
        EXPECT_EQ(sounds, (std::vector<std::pair<int, int>>{{UISound::kCommonSheet, UISound::kCommonCue}}));
    }
}

TEST_F(DocumentSceneTest, TwoEntriesTappedInOneFrameReplaceTheScreenOnce) {
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    // tapEntry would step a frame between the taps, so both entries are found first and then
    // tapped back to back. The second search may scroll the menu again, so the two have to fit
    // into one view.
    engine::Node* chara = entryInSight(screen, "chara_button");
    engine::Node* item = entryInSight(screen, "item_button");
    ASSERT_TRUE(chara && item);
    touches.tapNode(chara);
    touches.tapNode(item);
    auto* book = support::ScreenSteps(frames, touches).arrive<DocumentItemListScene>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->getKind(), PHPDefine::kItemUtilKindCharacter) << "the first tap's screen";
    // A second switch gets time to show itself before the running screen is compared.
    settle();
    EXPECT_EQ(running<DocumentItemListScene>(), book) << "and no second switch";
}

TEST_F(DocumentSceneTest, AFlickFromAnEntryOpensNothing) {
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    engine::Node* node = entryInSight(screen, "chara_button");
    ASSERT_NE(node, nullptr);
    // The drag starts in the middle of the entry, so only the movement sets it apart from a tap
    // that would open the book.
    const engine::Vec2 from = node->toWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
    touches.drag(from, {from.x, from.y + 120}, 3);
    settle();
    EXPECT_EQ(runningScreen(), screen);
    // Besides the running screen, a switch still under way and a screen requested from makers are
    // ruled out.
    EXPECT_EQ(SwitchScene::_sceneInstance, nullptr);
    EXPECT_TRUE(makers.calls.empty());
}

TEST_F(DocumentSceneTest, ReturnAndTheBackKeyLeadToTheLand) {
    DocumentScene* screen = hub();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "return_button");
    EXPECT_TRUE(stepUntil([this] { return makers.count(DocumentScene::kLandScreen) == 1; }));
    screen = hub();
    ASSERT_NE(screen, nullptr);
    touches.back();
    // The count runs on through the test, so the second way back brings it to 2.
    EXPECT_TRUE(stepUntil([this] { return makers.count(DocumentScene::kLandScreen) == 2; }));
}

// The tables' reload failing: the switch ends, the connection popup goes over to the hub, and its
// retry brings the tables and then the hub's layout.
TEST_F(DocumentSceneTest, AFailedReloadBuildsTheHubOnceTheRetryBringsTheTables) {
    // The script holds a single failing answer, meant for the hub's first request; the retry below
    // is then served the account's tables.
    ASSERT_TRUE(server->script(DataBaseManager::kGetUserDataFileName, R"([{"http": 500}])"));
    engine::Scene* next = SceneFactory::createScene("document", {});
    ASSERT_NE(next, nullptr);
    // The handle keeps a hold on the new scene while waitForSwitch runs, before replaceScene takes
    // it over.
    engine::Handle<engine::Scene> held(next);
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    CSPopup* error = nullptr;
    // The popup, the running hub and the end of the switch are awaited together, and error is
    // looked up again on each step. The checks below need all three at the same moment.
    ASSERT_TRUE(stepUntil([&] {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<HttpConnectErrorPopUp*>(n); });
        error = found.empty() ? nullptr : dynamic_cast<CSPopup*>(found.front());
        return error && running<DocumentScene>() && waitForSwitch();
    }));
    DocumentScene* screen = running<DocumentScene>();
    EXPECT_EQ(error->parent(), screen) << "the popup stands on the hub";
    EXPECT_EQ(screen->getLayout(), nullptr) << "no layout while the tables are missing";
    // The popup gets time to settle before its button is tapped.
    settle();
    tap(error, "button_retry");
    ASSERT_TRUE(stepUntil([&] { return screen->getLayout() != nullptr; }));
    // The retry has to complete the hub already on screen, not open another, so the scene must
    // still be the same object.
    EXPECT_EQ(runningScreen(), screen);
    EXPECT_EQ(text(screen->getLayout(), path("chara_button.now")), "9");
    tap(screen->getLayout(), "return_button");
    EXPECT_TRUE(stepUntil([this] { return makers.count(DocumentScene::kLandScreen) == 1; })) << "and a way back";
}

}  // namespace
