/*
 * Drives the character synthesis screens the way a player would, by tapping named layout nodes and
 * stepping frames until a condition holds, against a test server that records requests and plays
 * scripted replies. Control runs from the synthesis screen to the material picker and back, then
 * through the money, limit and check popups to the request and the result scene. The account rows,
 * the balance and the campaign rules live in shared singletons, so a test sets them before it
 * opens the screen or taps the button that reads them. The result popup's tests skip the request
 * and start the result scene from handmade before and after records. The last tests open no
 * screen: they check the gauge arithmetic and the labels, events and images inside the movie
 * files.
 */
#include "CharacterTestSupport.h"
#include "character/CharaMaterialSelectScene.h"
#include "character/LimitCutinFlash.h"
#include "character/PointNotEnoughPopup.h"
#include "character/StatusGaugeAction.h"
#include "character/SynthesisCheckPopup.h"
#include "character/SynthesisResultPopup.h"
#include "character/SynthesisResultScene.h"
#include "character/SynthesisScene.h"
#include "character/SynthesisWarningPopup.h"
#include "data/ini/CharacterExpTableIni.h"
#include "data/ini/SynthesisCampainIni.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "engine/ui/LoadingBar.h"
#include "lib/DateTime.h"
#include "lwf/Player.h"
#include "support/MovieAssets.h"
#include "ui/LWFNodeEx.h"
#include "ui/NumberSprite.h"
#include "popup/LevelMaxPopup.h"

namespace {

using charatest::CharacterScreenTest;

// The path under which the tests script a reply, read back the fields that were sent, or prove
// that no request went out.
constexpr const char* kSynthesisConf = "/item_data/character/synthesis_conf.php";

// The growth screens' account: see server/data/tables/fixture_synthesis.py.
class SynthesisTest : public CharacterScreenTest {
protected:
    // A fatal assertion inside setUpScreens leaves that helper but not this method, hence the
    // explicit test before the account is loaded.
    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        play("synthesis");
    }

    SynthesisScene* synthesis(int baseUId) {
        return open<SynthesisScene>("synthesis", {{"u_id", engine::Value(baseUId)}});
    }
    // Taps the first material slot, ticks the characters in the picker and decides, as a player.
    void pickMaterials(SynthesisScene* screen, const std::vector<int>& uIds) {
        // The first slot serves for a second pick too; the picker then opens with the earlier
        // materials still ticked.
        tap(screen->getLayout(), "base_frame.material_frame.select_button01");
        CharaMaterialSelectScene* picker = nullptr;
        // The condition also stores the picker it finds. It waits for the layout and for the end
        // of the scene switch, so that the taps below meet a finished screen.
        ASSERT_TRUE(stepUntil([&] { return (picker = running<CharaMaterialSelectScene>()) && picker->getLayout() &&
                                           SwitchScene::_sceneInstance == nullptr; }));
        settle();
        // The old ticks are copied before any tap, because tapping changes the selection. Tapping
        // each of them once clears it, so the result is exactly uIds: after {9, 7, 8}, a call with
        // {6} unticks three icons and leaves {6}.
        const std::vector<int> ticked = picker->getList()->getSelectUID();
        for (int uId : ticked) tapIcon(picker->getList(), uId);
        for (int uId : uIds) tapIcon(picker->getList(), uId);
        tap(picker->getLayout(), "decision_button");
        // A timeout here ends this helper but not the calling test, so callers check the chosen
        // ids or the cost themselves where it matters.
        ASSERT_TRUE(stepUntil([&] { return runningScreen() == screen && SwitchScene::_sceneInstance == nullptr; }));
        settle();
    }
    // Opens the picker on its own, without a synthesis screen asking for it. The callback stores
    // its answer in `decided`, which is emptied first so that an earlier answer can't pass for a
    // new one.
    CharaMaterialSelectScene* picker(int baseUId, const std::vector<int>& selected) {
        decided.clear();
        return pushOverBelow<CharaMaterialSelectScene>(CharaMaterialSelectScene::createScene(
            8, baseUId, selected, [this](const std::vector<int>& uIds) { decided = uIds; }));
    }
    static bool listed(CharaMaterialSelectScene* screen, int uId) {
        const std::vector<int> ids = uIdsOf(screen->getList()->getAllCharacters());
        return std::find(ids.begin(), ids.end(), uId) != ids.end();
    }
    // Feeds the balance in as a one-entry reply map, which lets a test place it exactly at a cost
    // or one below it.
    static void setMoney(int money) {
        engine::ValueMap reply{{"game_money", engine::Value(money)}};
        UserData::getInstance()->setGameMoney(reply, "game_money");
    }
    // Opens the campaign windows as the rule table would give them (0 leaves one closed).
    static void campaigns(int percent, int add) {
        // The clock gives milliseconds and format takes seconds, hence the division. An open
        // window reaches one hour to each side of now, so a slow test can't run out of it.
        const std::string open = qfn::DateTime::format("Y-m-d H:i:s", static_cast<time_t>(qfn::DateTime::currentTimeMillis() / 1000) - 3600);
        const std::string end = qfn::DateTime::format("Y-m-d H:i:s", static_cast<time_t>(qfn::DateTime::currentTimeMillis() / 1000) + 3600);
        // A closed window is a single day in the past; it keeps its text and amount, so the dates
        // alone decide whether it counts. The amount's key differs between the two rules and is
        // passed in.
        auto window = [&](bool isOpen, const char* key, int amount, const char* words) {
            return engine::Value(engine::ValueMap{{"start_date", engine::Value(isOpen ? open : "2015-03-01 00:00:00")},
                                                  {"end_date", engine::Value(isOpen ? end : "2015-03-02 00:00:00")},
                                                  {"text", engine::Value(words)},
                                                  {key, engine::Value(amount)}});
        };
        // Both rules are written on each call, so campaigns(0, 2) closes a percent window that an
        // earlier call had opened.
        SynthesisCampainIni::getOrCreate()->setValue(
            {{"skill_exp_percent", window(percent != 0, "percent", percent, "スキル経験値アップ")},
             {"skill_exp_add", window(add != 0, "add", add, "スキル経験値プラス")}});
    }
    // Takes the synthesis through the check popup to the result screen.
    SynthesisResultScene* synthesizeThroughCheck(SynthesisScene* screen) {
        tap(screen->getLayout(), "synthesis_button");
        settle();
        // EXPECT is used because this method returns a value and ASSERT works only in void
        // functions. Callers therefore check the returned pointer.
        EXPECT_TRUE(screen->getCheckPopup()->isOpen());
        tap(screen->getCheckPopup(), "synthesis_button");
        SynthesisResultScene* result = nullptr;
        // Waits for the animation as well as the scene, since callers go straight on to read its
        // labels and images.
        EXPECT_TRUE(stepUntil([&] { return (result = running<SynthesisResultScene>()) && result->getAnimation(); }));
        return result;
    }
    // The fixture's reply with its fever flag set to `fever`, for base u_id 1.
    static std::string feverReply(int fever) {
        // The raw string is cut in two around the flag. The row is one level above the base's 20,
        // and its exp of 2300 lies between 2205 for level 21 and 2420 for level 22. The money is
        // the account's 5000 less the 200 that one material costs.
        return std::string(R"([{"result": {"data": {"u_id": 1, "own_id": 5750, "character_id": 16, "lv": 21,
            "exp": 2300, "skill_lv": 1, "skill_exp": 0, "element_lv": 1, "limit_num": 0, "hp": 520,
            "attack": 150, "defense": 104, "speed": 58, "total_hp": 520, "total_attack": 150, "total_defense": 104,
            "total_speed": 58, "equipment_id": 0, "insert_date": "2024-03-01 12:00:00", "lock_flg": 0,
            "new_flag": 0, "evolution_character_id": 0, "evolution_stage_id": 0},
            "fever_flg": )") + std::to_string(fever) + R"(, "game_money": 4800, "ring_num": 31}}])";
    }

    // Filled by the picker's callback; it stays empty when the picker is left without a decision.
    std::vector<int> decided;
};

// ---- the material picker ----

TEST_F(SynthesisTest, ThePickerCountsThePreselectedMaterialsAndTheirLimitBreaks) {
    CharaMaterialSelectScene* screen = picker(1, {5, 6});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getList()->getSelectUID(), (std::vector<int>{5, 6}));
    // The added 1 is a limit break carried by one of the two materials: 50 x 3 x 4 = 600, where
    // the bare count of two would give 400.
    EXPECT_EQ(screen->getCost(), 600) << "roundf(2.5 x 20 x (2 + 1) x 2 x 2)";
    EXPECT_EQ(screen->getRings(), 2);
    // The cast gives null for a plain node, so this proves that the cost is drawn by a
    // NumberSprite.
    EXPECT_NE(dynamic_cast<NumberSprite*>(screen->getLayout()->searchChild("cost")->childByName("num")), nullptr);
    shoot("synthesis-material");
    tap(screen->getLayout(), "decision_button");
    // The picker has to be gone before `decided` is read, since the decision arrives through the
    // callback on the way out.
    ASSERT_TRUE(backBelow());
    EXPECT_EQ(decided, (std::vector<int>{5, 6}));
}

TEST_F(SynthesisTest, ThePickerListsOnlyWhatMayBeFed) {
    CharaMaterialSelectScene* screen = picker(1, {});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CharaMaterialSelectScene::hiddenUIds(1), (std::vector<int>{1, 2, 3, 4, 13, 14, 15}))
        << "the base, party, locked and invasion members";
    for (int uId : {1, 2, 3, 4, 13, 14, 15}) EXPECT_FALSE(listed(screen, uId)) << uId;
    // Together with the seven ids checked above, the count proves that the list drops no other
    // character.
    EXPECT_EQ(screen->getList()->characterCount(), UserCharacter::getOrCreate()->getValue().size() - 7);
    EXPECT_TRUE(shown(screen->getLayout(), "decision_button"));
}

TEST_F(SynthesisTest, TheTotalsFollowTheTicksAndANinthChangesNothing) {
    CharaMaterialSelectScene* screen = picker(1, {});
    ASSERT_NE(screen, nullptr);
    // The ticks stay on from one row to the next, so `rings` is a running total: 1, then 1 + 0,
    // then 1 + 2 = 3.
    const struct {
        int uId, rings;
        const char* what;
    } ticks[] = {
        {6, 1, "an N material pays the N ring"},
        {12, 1, "none_ring_flg adds no ring"},
        {7, 3, "an R material pays two"},
    };
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.what);
        tapIcon(screen->getList(), t.uId);
        EXPECT_EQ(screen->getRings(), t.rings) << ::testing::PrintToString(screen->getList()->getSelectUID());
    }
    // Five more on top of the three already ticked fill the selection to eight.
    for (int uId : {5, 8, 9, 10, 11}) tapIcon(screen->getList(), uId);
    ASSERT_EQ(screen->getList()->getSelectUID().size(), 8u);
    // The totals are noted while the selection is full, to be compared after the ninth tap.
    const int cost = screen->getCost();
    const int exp = screen->getExp();
    const int rings = screen->getRings();
    // The ninth character is refused without a change to the eight ticked before it or to the
    // three totals.
    tapIcon(screen->getList(), 16);
    EXPECT_EQ(screen->getList()->getSelectUID().size(), 8u);
    EXPECT_EQ(screen->getCost(), cost);
    EXPECT_EQ(screen->getExp(), exp);
    EXPECT_EQ(screen->getRings(), rings);
    // Unticking takes back what the tick added.
    tapIcon(screen->getList(), 7);
    // Character 7 brought two rings when it was ticked, and the same two leave with it.
    EXPECT_EQ(screen->getRings(), rings - 2);
    tap(screen->getLayout(), "return_button");
    ASSERT_TRUE(backBelow());
    EXPECT_TRUE(decided.empty()) << "the return button hands nothing back";
}

// ---- the prediction ----

TEST_F(SynthesisTest, TheLevelWalkStopsAtTheTableEnd) {
    // The walk tests the entries below the table's size; past them it gives the size.
    const std::map<int, int> table = {{1, 0}, {2, 10}, {3, 30}, {4, 60}};
    // Just below a threshold the level holds: 29 is short of level 3's 30 and gives 2. Reaching 30
    // passes the last entry that is tested, so the answer is the table's size, 4, although row 4
    // reads 60.
    const struct {
        int level;
        float exp;
        int expected;
    } cases[] = {{1, 5, 1}, {1, 10, 2}, {1, 29, 2}, {2, 15, 2}, {1, 30, 4}, {1, 1000, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(SynthesisScene::predictLevel(table, c.level, c.exp), c.expected) << c.level << " " << c.exp;
    }
}

TEST_F(SynthesisTest, MaterialsPastTheMaximumShowTheMaxMarks) {
    SynthesisScene* screen = synthesis(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.lv_frame.now_lv"), "20");
    pickMaterials(screen, {9, 7, 8});
    // The ids come back in the order they were ticked, not sorted.
    EXPECT_EQ(screen->getMaterialUIds(), (std::vector<int>{9, 7, 8}));
    // The prediction stops at this base's maximum of 30 however much experience the materials
    // hold.
    EXPECT_EQ(screen->getPredictedLevel(), 30);
    EXPECT_TRUE(shown(screen->getLayout(), "chara_frame.lv_frame.next_max"));
    EXPECT_FALSE(shown(screen->getLayout(), "chara_frame.lv_frame.next_lv"));
    // At the maximum the gain reads 0 and the gauge is full, since there is no further level to
    // count towards.
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.exp_frame.num"), "0");
    auto* gauge = screen->getLayout()->searchChild<engine::ui::LoadingBar>("base_frame.chara_frame.exp_frame.next_gauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_FLOAT_EQ(gauge->percent(), 100);
    // Reaching the maximum doesn't block the synthesis; the button stays usable.
    EXPECT_TRUE(enabled(screen->getLayout(), "synthesis_button"));

    // One material stays below the maximum: the gain and the level it reaches.
    pickMaterials(screen, {6});
    EXPECT_EQ(screen->getMaterialUIds(), (std::vector<int>{6}));
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.exp_frame.num"), "45") << "level 1 x 30 x the kind boost 1.5";
    // A gain of 45 isn't enough for level 21, so the predicted level equals the present one and is
    // still shown as a number instead of the maximum mark.
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.lv_frame.next_lv"), "20");
    EXPECT_TRUE(shown(screen->getLayout(), "chara_frame.lv_frame.next_lv"));
    // One material at 2.5 x 20 x 2 x 2 costs 200.
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.cost_frame.num"), "200");
}

TEST_F(SynthesisTest, SkillCampaignsRaiseTheGain) {
    // Only the percent window is open here, which shows its factor and its extra 1 without the
    // flat bonus.
    campaigns(150, 0);
    EXPECT_EQ(SynthesisScene::campaignSkillExp(10, 1), 16) << "10 x 1.5 + 1";
    // No gain stays no gain: the extra 1 isn't handed out when there is nothing to multiply.
    EXPECT_EQ(SynthesisScene::campaignSkillExp(0, 3), 0);
    campaigns(150, 2);
    // The flat bonus is counted per material, here 2 for each of three, and comes after the
    // percentage.
    EXPECT_EQ(SynthesisScene::campaignSkillExp(10, 3), 22) << "16 + 2 x 3";
    campaigns(0, 2);
    // With the percent window closed both the factor and its extra 1 fall away, leaving 10 + 2 x 3
    // = 16.
    EXPECT_EQ(SynthesisScene::campaignSkillExp(10, 3), 16);

    // Both windows are open, to see which of the two texts the single info line takes.
    campaigns(150, 2);
    SynthesisScene* screen = synthesis(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shown(screen->getLayout(), "info_frame"));
    EXPECT_EQ(text(screen->getLayout(), "info_frame.text"), "スキル経験値アップ") << "the percent campaign's text";
    campaigns(0, 0);
    // The screen is opened again after the rules change, and with both windows closed its info
    // frame is hidden.
    SynthesisScene* closed = synthesis(1);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(shown(closed->getLayout(), "info_frame"));
}

TEST_F(SynthesisTest, TheCostIgnoresTheMaterialsLimitBreaks) {
    SynthesisScene* screen = synthesis(7);
    ASSERT_NE(screen, nullptr);
    pickMaterials(screen, {5, 6, 8});
    // Each material costs 2.5 x 10 x 3 x 3 = 225, and three make 675. Materials 5 and 6 are the
    // pair whose limit break the picker counts; counted here it would make four shares, 900.
    EXPECT_EQ(screen->getCost(), 675) << "roundf(2.5 x 10 x 3 x 3 x 3)";
    EXPECT_EQ(text(screen->getLayout(), "chara_frame.cost_frame.num"), "675");
}

// ---- the checks before the request ----

TEST_F(SynthesisTest, GoldBelowTheCostOpensTheShortfallAndSendsNothing) {
    SynthesisScene* screen = synthesis(1);
    ASSERT_NE(screen, nullptr);
    pickMaterials(screen, {6, 16, 17});
    // Fixes the cost that the next balances are measured against: 599 is one short, 600 is exact.
    ASSERT_EQ(screen->getCost(), 600);
    setMoney(599);
    tap(screen->getLayout(), "synthesis_button");
    settle();
    ASSERT_TRUE(screen->getMoneyPopup()->isOpen());
    EXPECT_EQ(text(screen->getMoneyPopup(), "popup_frame.possession.num"), "599");
    EXPECT_EQ(text(screen->getMoneyPopup(), "popup_frame.cost.num"), "600");
    // The shortfall takes the place of the check popup; the two don't open together.
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    tap(screen->getMoneyPopup(), "close_button");
    settle();
    // Looked at after the popup has closed, so a request sent on closing would be caught too.
    EXPECT_TRUE(server->received(kSynthesisConf).empty());

    // The same selection is tried again on the same screen, so the balance is the only thing that
    // changed.
    setMoney(600);
    tap(screen->getLayout(), "synthesis_button");
    settle();
    EXPECT_FALSE(screen->getMoneyPopup()->isOpen());
    EXPECT_TRUE(screen->getCheckPopup()->isOpen()) << "gold equal to the cost passes";
}

TEST_F(SynthesisTest, LimitBreaksPastTheMaximumWarnFirst) {
    SynthesisScene* screen = synthesis(8);
    ASSERT_NE(screen, nullptr);
    pickMaterials(screen, {6, 19});
    // Each of the two materials adds one limit break. The base already has three, so the sum of 5
    // passes the limit of 4.
    EXPECT_EQ(screen->getLimitGain(), 2);
    EXPECT_TRUE(screen->isLimitOver()) << "3 + 2 > 4";
    tap(screen->getLayout(), "synthesis_button");
    settle();
    ASSERT_TRUE(screen->getWarningPopup()->isOpen());
    // The warning has to be accepted before the check may open.
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    tap(screen->getWarningPopup(), "synthesis_button");
    settle();
    EXPECT_TRUE(screen->getCheckPopup()->isOpen());
    EXPECT_TRUE(screen->getWarningPopup()->isOpen()) << "the warning stays under the check";
    // Both popups are open at once, so the check must have the higher z to be drawn over the
    // warning.
    EXPECT_GT(screen->getCheckPopup()->localZ(), screen->getWarningPopup()->localZ());
    // Backing out of the check closes the warning beneath it as well, and nothing has been sent by
    // then.
    tap(screen->getCheckPopup(), "close_button");
    settle();
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
    EXPECT_FALSE(screen->getWarningPopup()->isOpen());
    EXPECT_TRUE(server->received(kSynthesisConf).empty());
}

TEST_F(SynthesisTest, TheCheckPaysRingsByRarity) {
    // The last row shows that kind 5 pays nothing whatever its rarity: rarity 4 pays 5 rings with
    // kind 2 and 0 with kind 5.
    const struct {
        int rarity, kind, rings;
    } cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 1, 3}, {4, 2, 5}, {5, 3, 10}, {4, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(SynthesisCheckPopup::ringsOf(c.rarity, c.kind), c.rings) << c.rarity << " " << c.kind;
    }
    SynthesisScene* screen = synthesis(1);
    ASSERT_NE(screen, nullptr);
    // Eight materials fill all the slots and mix the rarities and kinds, so the ring total draws
    // on several of the amounts above.
    pickMaterials(screen, {6, 7, 9, 16, 17, 18, 19, 20});
    shoot("synthesis");
    tap(screen->getLayout(), "synthesis_button");
    settle();
    SynthesisCheckPopup* check = screen->getCheckPopup();
    ASSERT_TRUE(check->isOpen());
    // N 0, R 1, UR 5, kind 5 0, SR 3, R 1 (リリス is SR), N 0, R 1.
    EXPECT_EQ(text(check, "popup_frame.ring.num"), "11");
    EXPECT_TRUE(shown(check, "popup_frame.sr_text"));
    // The eighth icon is on display because the eighth slot is in use.
    EXPECT_TRUE(shown(check, "popup_frame.icon08"));
    // Character ids follow the order of the ticks and repeats are kept: 16 and 15 both appear
    // twice, for different u_ids.
    EXPECT_EQ(check->getMaterialCharacterIds(), (std::vector<int>{16, 15, 11, 14, 3, 2, 16, 15}));
    shoot("synthesis-check");
}

TEST_F(SynthesisTest, AGivenUpSynthesisBringsTheMaterialsBack) {
    SynthesisScene* screen = synthesis(1);
    ASSERT_NE(screen, nullptr);
    // The handle keeps the screen alive through the failed request, so the raw pointer can still
    // be read afterwards.
    engine::Handle<SynthesisScene> keep(screen);
    pickMaterials(screen, {6, 16});
    tap(screen->getLayout(), "synthesis_button");
    settle();
    tapAndGiveUp(screen->getCheckPopup(), "synthesis_button", kSynthesisConf);
    // The popup must be closed and the request traffic finished before the rows are examined;
    // sooner, the undo might not have run.
    ASSERT_TRUE(stepUntil([&] { return !screen->getCheckPopup()->isOpen() && waitForIdle(); }));
    settle();
    // The materials travel as one comma-joined string of u_ids, apart from the base's id.
    EXPECT_EQ(sent(kSynthesisConf)["list"].asString(), "6,16");
    EXPECT_EQ(sent(kSynthesisConf)["base_id"].asString(), "1");
    EXPECT_NE(UserCharacter::getOrCreate()->findValue(6), nullptr) << "the undo record put the rows back";
    EXPECT_NE(UserCharacter::getOrCreate()->findValue(16), nullptr);
    EXPECT_EQ(running<SynthesisResultScene>(), nullptr) << "nothing plays";
    // The selection survives as well, so the player can try again without picking anew.
    EXPECT_EQ(screen->getMaterialUIds(), (std::vector<int>{6, 16}));
    EXPECT_TRUE(shown(screen->getLayout(), "base_frame.material_frame.select_button02.node"));
    // The balance is still the full 5000; two materials would have cost 400.
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 5000);
}

// ---- the result ----

TEST_F(SynthesisTest, TheFeverFlagChoosesTheEnding) {
    // Flags 0 to 2 each have an ending of their own. A flag of 5 has none, and the movie stays at
    // its "start" label.
    const struct {
        int fever;
        const char* label;
    } cases[] = {{0, "result1"}, {1, "result2"}, {2, "result3"}, {5, "start"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fever);
        // Loads the account again as SetUp does, because the round before has already spent
        // material 6 and raised the base.
        play("synthesis");
        SynthesisScene* screen = synthesis(1);
        ASSERT_NE(screen, nullptr);
        pickMaterials(screen, {6});
        // The reply must be in place before the check's button sends the request.
        ASSERT_TRUE(server->script(kSynthesisConf, feverReply(c.fever)));
        SynthesisResultScene* result = synthesizeThroughCheck(screen);
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(stepUntil([&] { return result->isResultShown(); }));
        // The label is read one frame after the result is reported as shown.
        frames.step();
        EXPECT_EQ(UserCharacter::getOrCreate()->getFeverFlg(), c.fever);
        EXPECT_EQ(result->getAnimation()->getCurrentLabel(LWFNodeEx::kRoot), c.label);
        // The scene holds both records: level 20 from the account and 21 from the scripted reply.
        EXPECT_EQ(result->getBefore().lv(), 20);
        EXPECT_EQ(result->getAfter().lv(), 21);
        EXPECT_EQ(result->getAnimation()->imageMap().at("graphic_thum1.png"), "image/chara/16/_thum.png");
        // A thumbnail without a material is mapped to an empty name, not left out of the map, so
        // at() finds it.
        EXPECT_EQ(result->getAnimation()->imageMap().at("graphic_thum2.png"), "") << "no second material";
        // The centre of the 568 x 320 screen.
        touches.tap({284, 160});
        settle();
        EXPECT_TRUE(result->getPopup()->isOpen()) << "a tap opens the popup whatever the ending";
    }
}

// Tests the result popup from two made-up records, which lets a test pick exact levels, experience
// and limit breaks without a server reply.
class SynthesisResultTest : public SynthesisTest {
protected:
    // Varies the growth values and takes the rest from base u_id 1, which must already be loaded
    // since its row is dereferenced here. The totals lie 10 hp and 5 attack above the row's own
    // values, the same for `before` and `after`.
    static UserCharacterValueEx record(int lv, int exp, int skillLv, int skillExp, int limit) {
        UserCharacterValueEx row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(1);
        engine::ValueMap map{{"u_id", engine::Value(1)}, {"character_id", engine::Value(16)},
                             {"lv", engine::Value(lv)}, {"exp", engine::Value(exp)},
                             {"skill_lv", engine::Value(skillLv)}, {"skill_exp", engine::Value(skillExp)},
                             {"limit_num", engine::Value(limit)}, {"hp", engine::Value(row.hp())},
                             {"attack", engine::Value(row.attack())}, {"defense", engine::Value(row.defense())},
                             {"speed", engine::Value(row.speed())}, {"total_hp", engine::Value(row.hp() + 10)},
                             {"total_attack", engine::Value(row.attack() + 5)},
                             {"total_defense", engine::Value(row.defense())}, {"total_speed", engine::Value(row.speed())}};
        return UserCharacterValueEx(map);
    }
    // Plays the result scene up to its ending and taps once to open the popup. It returns null,
    // with a failure recorded, if no result scene comes up, so callers assert the pointer first.
    SynthesisResultPopup* resultPopup(const UserCharacterValueEx& before, const UserCharacterValueEx& after) {
        engine::Scene* next = SynthesisResultScene::createScene(before, after, {16, 16, 15});
        // The new scene has no other holder until it is handed to replaceScene, so the handle
        // carries it through the wait.
        engine::Handle<engine::Scene> held(next);
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        EXPECT_TRUE(stepUntil([&] { return (result = running<SynthesisResultScene>()) && result->getAnimation(); }));
        if (!result) return nullptr;
        EXPECT_TRUE(stepUntil([&] { return result->isResultShown(); }));
        // The first tap opens the popup and just one frame follows, so a test gets it near the
        // start of its count.
        touches.tap({284, 160});
        frames.step();
        return result->getPopup();
    }
    std::string label(SynthesisResultPopup* popup, const char* path) { return text(popup, path); }

    // Set by resultPopup and null until then.
    SynthesisResultScene* result = nullptr;
};

TEST_F(SynthesisResultTest, ThreeLevelUpsStepTheNumbersThrough) {
    // N: E(n) = 5 n n; level 20 at 2000 of 2205, level 23 at 2700 of 2880.
    SynthesisResultPopup* popup = resultPopup(record(20, 2100, 1, 0, 0), record(23, 2700, 1, 0, 0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevelsGained(), 3);
    EXPECT_EQ(label(popup, "popup_frame.lv.new_num"), "20");
    // The button stays locked while the numbers count up.
    EXPECT_FALSE(enabled(popup, "close_button"));
    std::vector<std::string> levels;
    std::vector<std::string> hps;
    // The condition doubles as a recorder: at each check it notes a level text that has changed,
    // with the hp shown beside it. A skipped level would leave a gap in the list.
    ASSERT_TRUE(stepUntil([&] {
        const std::string now = label(popup, "popup_frame.lv.new_num");
        if (levels.empty() || levels.back() != now) {
            levels.push_back(now);
            hps.push_back(label(popup, "popup_frame.hp.new_num"));
        }
        return popup->isLimitStageStarted();
    }));
    EXPECT_EQ(levels, (std::vector<std::string>{"20", "21", "22", "23"}));
    EXPECT_EQ(popup->getHpSteps().size(), 3u);
    EXPECT_EQ(hps.back(), std::to_string(popup->getHpSteps().back()));
    // Three levels take four gauge steps: one for each level filled, and a last one that runs part
    // of the way into level 23.
    EXPECT_EQ(popup->getLevelStepsDone(), 4);
    EXPECT_NE(popup->getLevelFlash(), nullptr);
    EXPECT_NEAR(popup->getLevelGauge()->percent(), popup->getFinalLevelPercent(), 0.01);
    // Level 23 runs from 2645 to 2880, so 2700 stands at 55 / 235, about 23.4 percent.
    EXPECT_NEAR(popup->getFinalLevelPercent(), (2700.0f - 2645) / (2880 - 2645) * 100, 0.01);
    EXPECT_TRUE(enabled(popup, "close_button")) << "no limit break gained";
    EXPECT_FALSE(popup->getLevelMaxPopup()->isOpen());
}

TEST_F(SynthesisResultTest, ATapJumpsToTheEndOnce) {
    SynthesisResultPopup* popup = resultPopup(record(20, 2100, 1, 0, 0), record(23, 2700, 3, 300, 0));
    ASSERT_NE(popup, nullptr);
    // Lets the count run for a while; the next assertion makes sure it is still under way, or the
    // tap would have nothing to skip.
    settle(1.5f);
    ASSERT_LT(popup->getLevelStepsDone(), 3);
    shoot("synthesis-result-counting");
    touches.tap({60, 300});
    frames.step();
    // One frame after the tap the levels, skill, hp and both gauges all stand at their final
    // values.
    EXPECT_TRUE(popup->isFinished());
    EXPECT_TRUE(popup->isLimitStageStarted());
    EXPECT_EQ(label(popup, "popup_frame.lv.new_num"), "23");
    EXPECT_EQ(label(popup, "popup_frame.skill.new_num"), "3");
    EXPECT_EQ(label(popup, "popup_frame.hp.new_num"), std::to_string(popup->getHpSteps().back()));
    EXPECT_NEAR(popup->getLevelGauge()->percent(), popup->getFinalLevelPercent(), 0.01);
    EXPECT_NEAR(popup->getSkillGauge()->percent(), popup->getFinalSkillPercent(), 0.01);
    EXPECT_EQ(popup->getLevelTween(), nullptr);
    // The stopped tweens tell no one: the numbers stay where the skip put them.
    const int steps = popup->getLevelStepsDone();
    // Long enough for a tween that was still running to move the numbers again.
    settle(3.0f);
    EXPECT_EQ(popup->getLevelStepsDone(), steps);
    EXPECT_EQ(label(popup, "popup_frame.lv.new_num"), "23");
    // A second tap after the end must not start the jump over or change a number.
    touches.tap({60, 300});
    frames.step();
    EXPECT_EQ(label(popup, "popup_frame.lv.new_num"), "23");
    EXPECT_TRUE(enabled(popup, "close_button"));
}

TEST_F(SynthesisResultTest, LimitBreaksPlayTheCutInAndTheIcons) {
    // From one limit break to three: icon 1 is lit from the start, while icons 2 and 3 are still
    // to be won.
    SynthesisResultPopup* popup = resultPopup(record(20, 2100, 1, 0, 1), record(20, 2100, 1, 0, 3));
    ASSERT_NE(popup, nullptr);
    LWFNodeEx* icons = popup->getLimitIcons();
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->getCurrentLabel("icon1_mc"), "active");
    EXPECT_NE(icons->getCurrentLabel("icon2_mc"), "active");
    // The label is passed through on the way to "end", so it must be caught at some check during
    // the wait; afterwards it is gone.
    bool sawGenkai2 = false;
    ASSERT_TRUE(stepUntil([&] {
        sawGenkai2 = sawGenkai2 || icons->getCurrentLabel(LWFNodeEx::kRoot) == "genkai2";
        return enabled(popup, "close_button");
    }));
    EXPECT_TRUE(sawGenkai2);
    EXPECT_EQ(icons->getCurrentLabel(LWFNodeEx::kRoot), "end");
    EXPECT_EQ(icons->getCurrentLabel("icon3_mc"), "active");
}

TEST_F(SynthesisResultTest, ReachingTheMaximumOpensTheLevelMaxPopup) {
    // Level 29 starts at 4205 and level 30 at 4500, so this is one level up that lands exactly on
    // the maximum.
    SynthesisResultPopup* popup = resultPopup(record(29, 4300, 1, 0, 0), record(30, 4500, 1, 0, 0));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(stepUntil([&] { return enabled(popup, "close_button"); }));
    settle();
    EXPECT_TRUE(popup->getLevelMaxPopup()->isOpen());
    // Level 30 has no next level to measure against, so the gauge rests at full instead of at
    // empty.
    EXPECT_FLOAT_EQ(popup->getFinalLevelPercent(), 100);
}

TEST_F(SynthesisResultTest, NothingGainedEndsQuietlyAndCloseReopensSynthesis) {
    SynthesisResultPopup* popup = resultPopup(record(30, 4500, 5, 0, 0), record(30, 4500, 5, 0, 0));
    ASSERT_NE(popup, nullptr);
    // Equal records leave nothing to animate, so neither tween is made.
    EXPECT_EQ(popup->getLevelTween(), nullptr);
    EXPECT_EQ(popup->getSkillTween(), nullptr);
    // The button is still locked at 0.3 seconds and free by 0.9, so the popup pauses briefly even
    // with nothing to count.
    settle(0.3f);
    EXPECT_FALSE(enabled(popup, "close_button"));
    settle(0.6f);
    EXPECT_TRUE(enabled(popup, "close_button"));
    // The level-max popup belongs to reaching the maximum during this synthesis, not to being
    // there beforehand.
    EXPECT_FALSE(popup->getLevelMaxPopup()->isOpen()) << "already at the maximum";
    tap(popup, "close_button");
    SynthesisScene* again = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (again = running<SynthesisScene>()) && again->getLayout(); }));
    // The close button leads back to a new synthesis screen for the same base.
    EXPECT_EQ(again->getBaseUId(), 1);
}

TEST(StatusGaugeActionTest, AStepWithoutExperienceShowsFull) {
    // Start and end are equal, so the share would be a division by zero; it counts as full.
    EXPECT_FLOAT_EQ(StatusGaugeAction::percentOf(100, 100, 100), 100) << "a missing table row";
    // An end below the start gives a negative span and is treated as full too.
    EXPECT_FLOAT_EQ(StatusGaugeAction::percentOf(100, 0, 50), 100);
    // Halfway through the span: (150 - 100) / (200 - 100) = 50 percent.
    EXPECT_FLOAT_EQ(StatusGaugeAction::percentOf(100, 200, 150), 50);
    // Experience past the end is held at 100 instead of giving 150.
    EXPECT_FLOAT_EQ(StatusGaugeAction::percentOf(100, 200, 250), 100);
}

// ---- the files the screens name ----

TEST(SynthesisAssetsTest, TheMoviesCarryWhatTheCodeBinds) {
    support::MovieAssets marge(SynthesisResultScene::kMovie);
    ASSERT_TRUE(marge.loaded()) << marge.error();
    EXPECT_TRUE(marge.hasImage("chara_base.png"));
    for (const std::string& image : SynthesisResultScene::thumbnailImages()) EXPECT_TRUE(marge.hasImage(image)) << image;
    EXPECT_TRUE(support::MovieAssets::events(marge.root()).count("mix_start_end"));
    for (const char* label : {"result1", "result2", "result3"}) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(marge.root(), label)) << label;
    }
    // Each ending is a clip of its own and needs both the label its loop starts from and the event
    // that marks the loop's end.
    for (const char* name : {"result1_mc", "result2_mc", "result3_mc"}) {
        const lwf::MovieData* movie = support::MovieAssets::instance(marge.root(), name);
        // The pointer is asserted because the checks below dereference it.
        ASSERT_NE(movie, nullptr) << name;
        EXPECT_TRUE(support::MovieAssets::hasLabel(*movie, "result_loop"));
        EXPECT_TRUE(support::MovieAssets::events(*movie).count("result_loop_end"));
    }
    const lwf::MovieData* main = support::MovieAssets::instance(marge.root(), "main_mc");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(support::MovieAssets::hasLabel(*main, "skip"));

    support::MovieAssets icons(SynthesisResultPopup::kLimitIconMovie);
    ASSERT_TRUE(icons.loaded()) << icons.error();
    EXPECT_TRUE(support::MovieAssets::hasLabel(icons.root(), "end"));
    // There are four icons, and each needs a play label and an end event on the root plus an
    // "active" label in its own clip.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(icons.root(), "genkai" + std::to_string(i)));
        EXPECT_TRUE(support::MovieAssets::events(icons.root()).count("genkai" + std::to_string(i) + "_end"));
        const lwf::MovieData* icon = support::MovieAssets::instance(icons.root(), "icon" + std::to_string(i) + "_mc");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(support::MovieAssets::hasLabel(*icon, "active"));
    }
    support::MovieAssets letter(LimitCutinFlash::kFile);
    EXPECT_TRUE(letter.loaded()) << letter.error();
}

}  // namespace
