/*
 * Plays the refining of a piece through its screens against a test server, then reads back labels,
 * buttons, gold and requests. A run goes from the refining screen to a check popup, through an
 * animation to a result popup, whose button leads to a fresh check while the piece can still rise.
 * The fixture's helpers cover these steps: check() yields the popup that attempt() needs, and
 * attempt() yields the result popup. Screens and popups draw on shared gold, pieces, items and
 * rule tables, so the tests change those before opening whatever is to show them.
 */
#include "WorkshopTestSupport.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/ini/RefiningUseMoneyIni.h"
#include "data/user/UserItem.h"
#include "equipment/EquipListScene.h"
#include "ui/ModalLayer.h"
#include "equipment/RefiningAnimationPopup.h"
#include "equipment/RefiningCheckPopup.h"
#include "equipment/RefiningResultPopup.h"
#include "equipment/RefiningScene.h"

namespace {

using workshoptest::WorkshopScreenTest;

// A sale window open for good and no boost, and a boost window open for good and no sale.
constexpr const char* kSaleOpen = R"({"update_time": 1,
    "refining_sale": {"start_date": "", "end_date": "", "text": "精錬費用半額"},
    "refining_boost": {"start_date": "2015-01-01 00:00:00", "end_date": "2015-02-01 00:00:00", "text": "b"}})";

// The tests pick pieces by u_id: 3 is rarity 1 at level 9, 7 is rarity 2 at level 4, 6 has a
// rarity without a price, and 1 has two slots. The gold starts at 20,000.
class RefiningTest : public WorkshopScreenTest {
protected:
    // Hands the piece over as a scene parameter. Opened without one, as in the picker test, the
    // screen has nothing chosen and its button is disabled.
    RefiningScene* refining(int uId) { return open<RefiningScene>("refining", {{"u_id", engine::Value(uId)}}); }
    CSPopup* check(RefiningScene* screen) {
        tap(screen->getLayout(), "RefiningButton");
        return openPopup(screen, RefiningCheckPopup::kFile);
    }
    // Confirms in the check popup, lets the animation play out, and waits for the result.
    CSPopup* attempt(RefiningScene* screen, CSPopup* popup) {
        tap(popup, "RefiningButton");
        // A fatal ASSERT_ needs a function returning void, so this helper uses EXPECT_: a failed
        // wait is recorded, the helper runs on, and the caller checks the returned popup for null.
        EXPECT_TRUE(stepUntil([&] { return animation() != nullptr; }));
        EXPECT_TRUE(closed(screen, RefiningCheckPopup::kFile));
        return openPopup(screen, RefiningResultPopup::kFile);
    }
    // Searches afresh on each call and returns null when no animation is found, so it serves both
    // to wait for the start and to confirm the end. The second cast is needed because the search
    // hands back plain nodes.
    static RefiningAnimationPopup* animation() {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<RefiningAnimationPopup*>(n); });
        return found.empty() ? nullptr : dynamic_cast<RefiningAnimationPopup*>(found.front());
    }
};

TEST_F(RefiningTest, LevelNineRefinesToTenAndNoFurther) {
    RefiningScene* screen = refining(3);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(text(layout, "EquipSelectFrame.SelectFrame.NameText"), "銀の小太刀");
    EXPECT_EQ(text(layout, "EquipFrame.RefiningFrame.NumText"), "9");
    // Rarity 1 to level 10 by the table; the boost window of the fixture changes only the line.
    EXPECT_EQ(text(layout, "EquipFrame.CostFrame.NumText"), "1,000");
    EXPECT_TRUE(shown(layout, "InfoFrame"));
    EXPECT_EQ(text(layout, "InfoFrame.Text"), "精錬成功率アップ");
    EXPECT_TRUE(shown(layout, "EquipFrame.RarityIcon01"));
    EXPECT_FALSE(shown(layout, "EquipFrame.RarityIcon02"));
    EXPECT_TRUE(enabled(layout, "RefiningButton"));
    shootEquipment("refining");

    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "20,000");
    EXPECT_EQ(text(popup, "PopupFrame.ConsumeFrame.NumText"), "1,000");
    EXPECT_EQ(text(popup, "PopupFrame.RefiningFrame.NowRefiningText"), "9");
    EXPECT_EQ(text(popup, "PopupFrame.RefiningFrame.NextRefiningText"), "10");
    EXPECT_TRUE(enabled(popup, "RefiningButton"));
    EXPECT_FALSE(shown(popup, "RefiningButton.NoneText"));

    CSPopup* result = attempt(screen, popup);
    ASSERT_NE(result, nullptr);
    // The count is asserted before the body is read, so that sent() has a request to look at and a
    // confirm that went out twice stops the test here.
    ASSERT_EQ(server->received(kRefiningConf).size(), 1u);
    EXPECT_EQ(sent(kRefiningConf)["equipment_id"].asInt(), 3);
    EXPECT_TRUE(shown(result, "PopupFrame.SuccessText"));
    EXPECT_FALSE(shown(result, "PopupFrame.FailureText"));
    EXPECT_EQ(text(result, "PopupFrame.EquipNameText"), "銀の小太刀の");
    EXPECT_EQ(text(result, "PopupFrame.RefiningFrame.OldRefiningText"), "9");
    EXPECT_EQ(text(result, "PopupFrame.RefiningFrame.NewRefiningText"), "10");
    EXPECT_EQ(text(result, "PopupFrame.AtkFrame.OldAtkText"), "85");
    EXPECT_EQ(text(result, "PopupFrame.AtkFrame.NewAtkText"), "90");
    EXPECT_TRUE(shown(result, "PopupFrame.EquipFrame.Realityicon01"));
    EXPECT_FALSE(enabled(result, "RefiningButton"));
    // The screen under the result popup is already up to date: level 10 is the top, so its button
    // is dead too, and the gold is 20,000 - 1,000 = 19,000.
    EXPECT_FALSE(enabled(layout, "RefiningButton"));
    EXPECT_EQ(text(layout, "EquipFrame.RefiningFrame.NumText"), "10");
    EXPECT_EQ(gold(), 19000);
    shootEquipment("refining-result");
}

TEST_F(RefiningTest, ASaleHalvesTheScreensPriceButNotTheChecks) {
    rule<EquipmentCampainIni>(kSaleOpen);
    // Prices are keyed by rarity, then by the level to be reached: piece 3, rarity 1 at level 9,
    // takes the entry "1", "10". The odd price shows the rounding, as half of 1001 is displayed as
    // 500.
    rule<RefiningUseMoneyIni>(R"({"update_time": 1, "1": {"10": 1001}, "2": {"5": 300}})");
    RefiningScene* screen = refining(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "500");
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.Text"), "精錬費用半額");
    // 1,000 gold covers the halved 500 but is one short of the full 1,001, so the state of the
    // popup's button tells which price it is compared with.
    setGold(1000);
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.ConsumeFrame.NumText"), "1,001");
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "1,000");
    EXPECT_FALSE(enabled(popup, "RefiningButton")) << "the money held is compared with the full price";
    EXPECT_TRUE(shown(popup, "RefiningButton.NoneText"));
    EXPECT_FALSE(shown(popup, "RefiningButton.Text"));
    // Tapping the disabled button must send nothing. Frames are run before the check, so a request
    // set off by the tap would have had time to arrive.
    tap(popup, "RefiningButton");
    settle();
    EXPECT_TRUE(server->received(kRefiningConf).empty());
}

TEST_F(RefiningTest, PricesByTicketRarityAndNoCampaign) {
    rule<EquipmentCampainIni>(R"({"update_time": 1})");
    // A rarity outside 1 to 3 has no price.
    RefiningScene* screen = refining(6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "0");
    EXPECT_FALSE(shown(screen->getLayout(), "InfoFrame")) << "no campaign, no line";

    // A refining ticket held costs one, whatever the table says.
    UserItem::getInstance()->setValue(4, engine::ValueMap{{"item_id", engine::Value(4)}, {"num", engine::Value(3)}});
    screen = refining(7);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "1,000") << "rarity 2 at level 5";
    // The screen still quotes the price in gold while the popup counts in tickets, so both of its
    // numbers change meaning: 1 consumed of the 3 held.
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.ConsumeFrame.NumText"), "1");
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "3");
    EXPECT_TRUE(enabled(popup, "RefiningButton"));
}

TEST_F(RefiningTest, SlotsShowWhatThePieceHas) {
    // Two slots, a card in the first.
    RefiningScene* screen = refining(1);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_TRUE(shown(layout, "EquipFrame.SlotFrame.SlotIcon01"));
    EXPECT_TRUE(shown(layout, "EquipFrame.SlotFrame.SlotIcon02"));
    EXPECT_FALSE(shown(layout, "EquipFrame.SlotFrame.SlotIcon03"));
    EXPECT_FALSE(shown(layout, "EquipFrame.SlotFrame.SlotIcon04"));
    // Gives an empty string when the sprite or its texture is missing, so a missing icon fails the
    // expectation instead of dereferencing null. The callers search within the path, so whatever
    // surrounds the image name does not matter.
    auto image = [&](const char* path) {
        auto* sprite = layout->searchChild<engine::Sprite>(path);
        return sprite && sprite->texture() ? sprite->texture()->path() : std::string();
    };
    EXPECT_NE(image("EquipFrame.SlotFrame.SlotIcon01").find(RefiningScene::kSlotCardImage), std::string::npos);
    EXPECT_NE(image("EquipFrame.SlotFrame.SlotIcon02").find(RefiningScene::kSlotEmptyImage), std::string::npos);
    EXPECT_TRUE(shown(layout, "EquipFrame.RarityIcon03"));
}

TEST_F(RefiningTest, AFailureShowsTheSameLevelAndAnotherTryStartsFresh) {
    RefiningScene* screen = refining(7);
    ASSERT_NE(screen, nullptr);
    // This reply serves the first attempt only. Its 18,000 differs from 20,000 less the price of
    // 1,000, so the gold expected below can only come from game_money in the reply, not from a
    // subtraction on the client.
    ASSERT_TRUE(server->script(kRefiningConf, R"([{"result": {"flg": false, "game_money": 18000, "item": {}}}])"));
    CSPopup* result = attempt(screen, check(screen));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(shown(result, "PopupFrame.FailureText"));
    EXPECT_FALSE(shown(result, "PopupFrame.SuccessText"));
    EXPECT_EQ(text(result, "PopupFrame.RefiningFrame.OldRefiningText"), "4");
    EXPECT_EQ(text(result, "PopupFrame.RefiningFrame.NewRefiningText"), "4");
    EXPECT_TRUE(enabled(result, "RefiningButton"));
    EXPECT_EQ(gold(), 18000) << "a failure still takes the gold";
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.RefiningFrame.NumText"), "4");

    // Again, this time by the server's own answer: a fresh check with the piece as it is.
    tap(result, "RefiningButton");
    CSPopup* popup = openPopup(screen, RefiningCheckPopup::kFile);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.RefiningFrame.NowRefiningText"), "4");
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "18,000");
    result = attempt(screen, popup);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(shown(result, "PopupFrame.SuccessText"));
    EXPECT_EQ(text(result, "PopupFrame.RefiningFrame.NewRefiningText"), "5");
    // Going on from a success, the new check must start from the raised level: it asks about 5 to
    // 6, where the previous one asked about 4 to 5.
    tap(result, "RefiningButton");
    popup = openPopup(screen, RefiningCheckPopup::kFile);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.RefiningFrame.NowRefiningText"), "5");
    EXPECT_EQ(text(popup, "PopupFrame.RefiningFrame.NextRefiningText"), "6");
}

TEST_F(RefiningTest, ARequestGivenUpPlaysTheFailure) {
    RefiningScene* screen = refining(7);
    ASSERT_NE(screen, nullptr);
    // The error's way out leaves for the start; the screen is read as it was left.
    engine::Handle<RefiningScene> keep(screen);
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    tapAndGiveUp(popup, "RefiningButton", kRefiningConf);
    RefiningAnimationPopup* played = nullptr;
    // Looks through the children of the screen itself instead of calling animation(), since the
    // app is leaving this screen and the popup hangs on the one being left.
    ASSERT_TRUE(stepUntil([&] {
        for (engine::Node* child : screen->children()) {
            if ((played = dynamic_cast<RefiningAnimationPopup*>(child))) return true;
        }
        return false;
    }));
    EXPECT_FALSE(played->isSuccess()) << "the level did not rise";
    // Unlike a failure the server reports, which costs gold, a request without a reply changes
    // neither the level nor the 20,000.
    EXPECT_EQ(UserEquipment::getOrCreate()->getValueFromPrimaryKey(7)->lv(), 4);
    EXPECT_EQ(gold(), 20000);
}

TEST_F(RefiningTest, TheAnimationGivesWayToATouch) {
    RefiningScene* screen = refining(7);
    ASSERT_NE(screen, nullptr);
    tap(check(screen), "RefiningButton");
    ASSERT_TRUE(stepUntil([&] { return animation() != nullptr; }));
    EXPECT_TRUE(animation()->getSkipFlg());
    settle(0.4f);
    // The touch goes to the animation's mask while it is still playing; one frame delivers it, and
    // the result must then open with the animation gone.
    touches.tapNode(animation()->mask());
    frames.step();
    EXPECT_NE(openPopup(screen, RefiningResultPopup::kFile), nullptr);
    EXPECT_EQ(animation(), nullptr);
}

TEST_F(RefiningTest, ThePickerOffersNoPieceAtTen) {
    RefiningScene* screen = open<RefiningScene>("refining");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen->getLayout(), "RefiningButton")) << "nothing chosen yet";
    tap(screen->getLayout(), "EquipSelectFrame.SelectFrame.SelectButton");
    EquipListScene* picker = nullptr;
    // The picker can be running before its list exists, so the wait asks for both; the rows are
    // read through that pointer below.
    ASSERT_TRUE(stepUntil([&] { return (picker = running<EquipListScene>()) && picker->getList(); }));
    settle();
    EXPECT_EQ(picker->getMode(), EquipListScene::kShowModeRefining);
    for (const auto& row : picker->getList()->getRows()) EXPECT_LT(row.lv(), 10) << row.u_id();
    tapPiece(picker->getList(), 11);
    // Comparing pointers proves that the picker returns to the very screen that opened it, not to
    // a new one. The scene switch must also be over before the labels are read and the button is
    // checked.
    ASSERT_TRUE(stepUntil([&] { return running<RefiningScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    EXPECT_EQ(screen->getEquipUID(), 11);
    EXPECT_EQ(text(screen->getLayout(), "EquipSelectFrame.SelectFrame.NameText"), "樫の杖改");
    EXPECT_TRUE(enabled(screen->getLayout(), "RefiningButton"));
}

}  // namespace
