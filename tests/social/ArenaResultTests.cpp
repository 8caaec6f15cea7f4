#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "ArenaTestSupport.h"
#include "data/ini/ItemUtils.h"
#include "data/master/ItemMaster.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"
#include "engine/Texture.h"
#include "lib/StrUtils.h"
#include "lwf/Movie.h"
#include "social/ArenaResultScene.h"
#include "social/ArenaResultSceneLayer.h"
#include "social/ClassIcon.h"
#include "social/FlashArenaRankUp.h"
#include "social/FlashArenaReward.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"
#include "popup/UiPopupServices.h"

namespace {

using engine::Value;
using socialtest::ArenaTest;
using Layer = ArenaResultSceneLayer;

// Classes 7 to 10 of a small table: 7 from 150 soul (45 for a win, -10 for a loss), 8 from 200
// (its reward 20 stones; middle rewards at 205, 215 and 230, and a mark at 235 without a text),
// 9 from 240 (30 stones), 10 from 300.
constexpr const char* kClasses = R"({
  "7": {"match_class_id": 7, "lvup_point": 150, "win_point": 45, "lose_point": -10},
  "8": {"match_class_id": 8, "lvup_point": 200, "promotion_battle_max": 3, "promotion_battle_min": 2,
        "lvup_reward": "1:20:0", "middle_reward_point": "205:215:230:235",
        "middle_reward": "0:100:0_0:200:0_0:300:0"},
  "9": {"match_class_id": 9, "lvup_point": 240, "lvup_reward": "1:30:0"},
  "10": {"match_class_id": 10, "lvup_point": 300}})";

std::string standingJson(int classNum, int total, int maxClass, int maxPoint, int promotionCnt = 0,
                         const std::string& latest = "1:0:1:1:0") {
    return R"({"1": {"class_num": )" + std::to_string(classNum) + R"(, "total_point": )" + std::to_string(total) +
           R"(, "max_class": )" + std::to_string(maxClass) + R"(, "max_point": )" + std::to_string(maxPoint) +
           R"(, "promotion_cnt": )" + std::to_string(promotionCnt) + R"(, "latest_win_data": ")" + latest + R"("}})";
}

class ArenaResultTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The real result screen in place of the double; the entrance it returns to is one.
        installSocialScreens();
        makers.install({ArenaManager::kArenaEntranceScreen}, false);
        // The reward flashes name each reward by its list entry, so that the log tells them apart;
        // the pictures are the game's own.
        FlashRewardBase::setItemLayoutMaker([](const std::string& item) {
            return FlashRewardBase::ItemLayout{item, ItemUtils::createSimpleLayoutData(item).iconPath};
        });
        for (BaseUserData* table : std::initializer_list<BaseUserData*>{UserData::getOrCreate(), UserItem::getInstance(),
                                                                       UserMaterial::getInstance()}) {
            ASSERT_TRUE(table->initRequest());
            ASSERT_TRUE(waitForIdle());
        }
    }
    void TearDown() override {
        FlashRewardBase::setItemLayoutMaker({});
        ItemMaster::destroyInstance();
        UserItem::destroyInstance();
        UserMaterial::destroyInstance();
        ArenaTest::TearDown();
    }

    // The screen opened by name, as --screen and the arena manager open it, once its layer shows.
    ArenaResultScene* openResult() {
        engine::Scene* next = SceneFactory::createScene(ArenaResultScene::kScreenName);
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        engine::Handle<engine::Scene> held(next);
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        ArenaResultScene* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (screen = running<ArenaResultScene>()) && screen->layer(); }));
        return screen;
    }
    // A world match whose opponent left: the server's room, its end reported by the peer as won
    // with everyone standing on a field not cleared, and the manager scoring it as the second
    // room event does.
    ArenaManager* abandonedMatch() {
        ArenaManager* arena = playedMatch(true, true, false);
        arena->scoreAbandonedMatch();
        return arena;
    }
    // A world match as the layer reads it: its base soul, result and alive bonus.
    ArenaManager* scoredMatch(int baseSoul, bool won, bool alive) {
        ArenaManager* arena = worldMatch();
        arena->setAddPoint(baseSoul);
        arena->setResult(won);
        arena->setBBAlive(alive);
        return arena;
    }
    // The layer built on the standing before the match, then the standing after it applied, as
    // the scene does.
    Layer* countFrom(const std::string& before, const std::string& after) {
        loadJson<UserMatch>(before);
        Layer* layer = Layer::create();
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        scene->addChild(layer);
        loadJson<UserMatch>(after);
        return layer;
    }

    // What the count showed, in order: "rankup 8", "rankdown 8>7", "rankfail", and the reward
    // flashes by title with their first reward. Reward flashes are tapped through as a player does.
    std::vector<std::string> runToEnd(Layer* layer, int maxFrames = 3000) {
        std::vector<std::string> shown;
        // Held, so that a later flash never takes a finished one's place in the set.
        std::vector<engine::Handle<engine::Node>> held;
        std::set<engine::Node*> seen;
        for (int frame = 0; frame < maxFrames && layer->getState() != Layer::kStateEnd; ++frame) {
            frames.step();
            for (engine::Node* node : support::SceneQuery::findAll([](engine::Node* n) {
                     return dynamic_cast<FlashArenaRankUp*>(n) || dynamic_cast<FlashArenaReward*>(n);
                 })) {
                if (auto* reward = dynamic_cast<FlashArenaReward*>(node)) {
                    if (seen.insert(node).second) {
                        held.emplace_back(node);
                        shown.push_back(reward->titleLabel()->text() + " " + reward->itemNameLabel()->text());
                    }
                    if (reward->getOnTouchEnded()) touches.tap(284, 160);
                    continue;
                }
                auto* rank = dynamic_cast<FlashArenaRankUp*>(node);
                // Logged once the emblems stand (the loop part has begun).
                if (!rank->loopSeen() || !seen.insert(node).second) continue;
                held.emplace_back(node);
                shown.push_back(describe(rank));
            }
        }
        return shown;
    }
    static int clipFrame(FlashArenaRankUp* flash, const char* clip) {
        lwf::Movie* movie = flash->animation()->player()->findMovie(std::string(FlashArenaRankUp::kIconPath) + clip);
        return movie ? movie->currentFrame() : -1;
    }
    static std::string describe(FlashArenaRankUp* flash) {
        switch (flash->kind()) {
            case FlashArenaRankUp::kKindRankUp:
                return "rankup " + std::to_string(clipFrame(flash, FlashArenaRankUp::kRankCurrent));
            case FlashArenaRankUp::kKindRankDown:
                return "rankdown " + std::to_string(clipFrame(flash, FlashArenaRankUp::kRankCurrent)) + ">" +
                       std::to_string(clipFrame(flash, FlashArenaRankUp::kRankNext));
            default:
                return "rankfail";
        }
    }
    static int shownEmblem(Layer* layer) {
        engine::Node* holder = layer->searchChild(Layer::kClassIconNode);
        if (!holder || holder->children().size() != 1) return 0;
        auto* icon = dynamic_cast<ClassIcon*>(holder->children().front());
        return icon ? icon->classId() : 0;
    }
    // Whether a sprite shows the image (its texture's path ends in it).
    static bool showsImage(engine::Node* node, const std::string& image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        const std::string path = sprite && sprite->texture() ? sprite->texture()->path() : "";
        return path.size() >= image.size() && path.compare(path.size() - image.size(), image.size(), image) == 0;
    }
    // The reward icons on the gauge.
    static size_t rewardIcons(Layer* layer) {
        size_t icons = 0;
        for (engine::Node* node : layer->gaugeMarks()) {
            icons += showsImage(node, Layer::kRewardIconImage);
        }
        return icons;
    }
    // The 回復薬 (item 1) held.
    static int potions() {
        auto* row = UserItem::getInstance()->findValue(1);
        return row ? row->getNum() : 0;
    }
    std::string shootResult(const std::string& name) { return shots.shoot(frames, "arena", "result-" + name); }
};

// The count's pace: each state begins a second after it is asked for; the base soul rises by
// base / 30 a frame (at least one), a base of 0 or below shows at once; the bonus reveal reads
// the multiplier and pulses both numbers red; the total moves by the gain / 30 a frame.
TEST_F(ArenaResultTest, TheCountsRunAtTheirPaceAndEachStateWaitsASecond) {
    loadJson<MatchClassMaster>(kClasses);
    const struct {
        int base;
        int framesToCount;  // frames of state 1 that add to the shown base
    } cases[] = {{45, 45}, {0, 0}, {-10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        scoredMatch(c.base, true, true);
        Layer* layer = countFrom(standingJson(7, 160, 7, 160), standingJson(7, 220, 7, 220));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(text(layer, "left_frame.frame1.title"), "バトル評価");
        EXPECT_EQ(text(layer, "left_frame.frame3.title"), "獲得ソウル");
        EXPECT_EQ(text(layer, Layer::kMultiplierNum), "× 1.0");
        EXPECT_EQ(layer->shownTotal(), 160) << "from the standing before the match";
        EXPECT_FALSE(shown(layer, Layer::kPromotionFrame));
        // Frame by frame until the bonus reveal has run: the frames the shown base changed on.
        std::vector<int> changes;
        int bonusFrame = 0;
        for (int frame = 1; frame <= 200 && !bonusFrame; ++frame) {
            const int before = layer->shownBaseSoul();
            frames.step();
            if (layer->shownBaseSoul() != before) {
                if (c.base > 0) EXPECT_EQ(layer->shownBaseSoul(), before + 1) << frame;
                changes.push_back(frame);
            }
            if (layer->gainedSoul() != 0) bonusFrame = frame;
        }
        ASSERT_NE(bonusFrame, 0);
        ASSERT_EQ(changes.size(), static_cast<size_t>(c.framesToCount) + (c.base < 0 ? 1 : 0))
            << "one a frame; a negative base is set at once";
        if (!changes.empty()) {
            EXPECT_GE(changes.front(), 30) << "a second before the base count";
            EXPECT_LE(changes.front(), 31);
            EXPECT_EQ(changes.back() - changes.front(), static_cast<int>(changes.size()) - 1) << "frame after frame";
        }
        // The reveal a second after the count has arrived: the frame after its last step, or
        // the count's first frame for a base shown at once (a base of 0 changes nothing).
        if (changes.empty()) {
            EXPECT_GE(bonusFrame, 60);
            EXPECT_LE(bonusFrame, 62);
        } else {
            const int arrived = c.base > 0 ? changes.back() + 1 : changes.back();
            EXPECT_GE(bonusFrame - arrived, 30);
            EXPECT_LE(bonusFrame - arrived, 31);
        }
        EXPECT_EQ(layer->shownBaseSoul(), c.base);
        EXPECT_EQ(text(layer, Layer::kBaseSoulNum), qfn::StrUtils::numberFormat(c.base) + "ソウル");
        EXPECT_EQ(text(layer, Layer::kMultiplierNum), "× 1.5");
        EXPECT_EQ(text(layer, Layer::kGainedSoulNum), "60ソウル");
        for (const char* number : {Layer::kMultiplierNum, Layer::kGainedSoulNum}) {
            auto* label = layer->searchChild<engine::ui::Text>(number);
            EXPECT_EQ(label->textColor(), (engine::Color4{255, 0, 0, 255})) << number;
            EXPECT_GT(label->scale(), 1.0f) << number;
        }
        EXPECT_EQ(layer->step(), 2) << "60 / 30";
        settle(0.3f);
        EXPECT_FLOAT_EQ(layer->searchChild(Layer::kGainedSoulNum)->scale(), 1.0f) << "back within 0.2 s";
        ASSERT_TRUE(stepUntil([layer] { return layer->getState() == Layer::kStateTotalCount; }, 40));
        const int start = layer->shownTotal();
        frames.step(3);
        EXPECT_EQ(layer->shownTotal(), start + 6);
        EXPECT_EQ(text(layer, Layer::kTotalSoulNum), std::to_string(layer->shownTotal()));
        layer->removeFromParent();
        ArenaManager::destroyInstance();
    }
}

// A gain across two thresholds plays two rank-ups, the class reward only after the one into a
// class above the old best; the middle rewards above the old best total are paid one at a time
// as the total passes them. A fall plays the rank-down of the lower class, without a reward.
TEST_F(ArenaResultTest, RankChangesPlayInTurnWithTheirRewards) {
    loadJson<MatchClassMaster>(kClasses);
    const struct {
        const char* what;
        std::string before, after;
        bool won;
        std::vector<std::string> shown;
        int classAtEnd;
    } cases[] = {
        {"two thresholds up, once in class 8 (best total 212)", standingJson(7, 180, 8, 212), standingJson(9, 247, 9, 247),
         true, {"rankup 8", "過程報酬 0:200:0", "過程報酬 0:300:0", "rankup 9", "ランクアップ報酬 1:30:0"}, 9},
        {"down across 200", standingJson(8, 205, 8, 260), standingJson(7, 190, 8, 260), false, {"rankdown 8>7"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scoredMatch(c.won ? 45 : -10, c.won, c.won);
        Layer* layer = countFrom(c.before, c.after);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(runToEnd(layer), c.shown);
        EXPECT_EQ(layer->getState(), Layer::kStateEnd);
        EXPECT_EQ(layer->shownClass(), c.classAtEnd);
        EXPECT_EQ(shownEmblem(layer), c.classAtEnd);
        EXPECT_EQ(layer->shownTotal(), layer->targetTotal());
        layer->removeFromParent();
        ArenaManager::destroyInstance();
    }
}

TEST_F(ArenaResultTest, TheGaugeMarksItsMiddleRewardsAndTheBonusesShowRedOrWhite) {
    loadJson<MatchClassMaster>(kClasses);
    ArenaManager* arena = scoredMatch(45, true, true);
    arena->setBBSkill(true);
    // Class 8 with 202 soul, best total 212: the mark at 205 lies below it, 235 has no reward.
    Layer* layer = countFrom(standingJson(8, 202, 8, 212), standingJson(8, 232, 8, 232));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gaugeMarks().size(), 4u + 2u) << "four marks, two of them with their icon";
    EXPECT_EQ(rewardIcons(layer), 2u);
    EXPECT_EQ(layer->middleRewards(), (std::map<int, std::string>{{215, "0:200:0"}, {230, "0:300:0"}}));
    // The marks stand where the gauge's fill is when the total passes them.
    engine::Node* gauge = layer->searchChild(Layer::kGauge);
    const float bottom = gauge->position().y;
    const float height = gauge->contentSize().height;
    std::vector<float> heights;
    for (engine::Node* node : layer->gaugeMarks()) {
        if (showsImage(node, Layer::kMarkImage)) {
            heights.push_back((node->position().y - bottom) / height);
        }
    }
    ASSERT_EQ(heights.size(), 4u);
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_NEAR(heights[i], Layer::gaugeFraction(std::vector<float>{205, 215, 230, 235}[i], 200, 240), 1e-4f) << i;
    }
    EXPECT_NEAR(gauge->scaleY(), 2.0f / 40.0f, 1e-5f) << "202 of 200 to 240";
    EXPECT_EQ(text(layer, Layer::kNextRankSoulNum), "38");
    // Earned bonuses (alive, skill) show red, the others white.
    for (const char* bonus : {"alive", "enemy", "attack", "speed", "damage", "sp"}) {
        const bool earned = std::string(bonus) == "alive" || std::string(bonus) == "sp";
        EXPECT_EQ(shown(layer, Layer::bonusMarkPath(bonus, true)), earned) << bonus;
        EXPECT_EQ(shown(layer, Layer::bonusMarkPath(bonus, false)), !earned) << bonus;
    }
    EXPECT_EQ(runToEnd(layer), (std::vector<std::string>{"過程報酬 0:200:0", "過程報酬 0:300:0"}));
    EXPECT_TRUE(layer->middleRewards().empty());
}

// The top class has no next threshold: a full gauge, 0 soul to go, and its marks at the top.
TEST_F(ArenaResultTest, AtTheTopClassTheGaugeIsFullAndNothingRemains) {
    loadJson<MatchClassMaster>(R"({"44": {"match_class_id": 44, "lvup_point": 13800},
      "45": {"match_class_id": 45, "lvup_point": 14100, "middle_reward_point": "14600:14700",
             "middle_reward": "0:100:0_0:200:0"}})");
    scoredMatch(235, true, true);
    Layer* layer = countFrom(standingJson(45, 14500, 45, 14500), standingJson(45, 14852, 45, 14852));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->nextClassThreshold(), 0);
    EXPECT_FLOAT_EQ(layer->searchChild(Layer::kGauge)->scaleY(), 1.0f);
    EXPECT_EQ(text(layer, Layer::kNextRankSoulNum), "0");
    engine::Node* gauge = layer->searchChild(Layer::kGauge);
    for (engine::Node* mark : layer->gaugeMarks()) {
        EXPECT_FLOAT_EQ(mark->position().y, gauge->position().y + gauge->contentSize().height);
    }
    EXPECT_EQ(runToEnd(layer), (std::vector<std::string>{"過程報酬 0:100:0", "過程報酬 0:200:0"}));
    EXPECT_EQ(text(layer, Layer::kNextRankSoulNum), "0");
    EXPECT_EQ(text(layer, Layer::kTotalSoulNum), "14,852");
}

// A promotion series shows its marks in place of the left panel and skips the base count; a
// falling total there ends in the failed promotion.
TEST_F(ArenaResultTest, APromotionSeriesShowsItsMarksAndAFallFailsIt) {
    loadJson<MatchClassMaster>(kClasses);
    const struct {
        const char* what;
        const char* latest;
        std::vector<std::pair<bool, bool>> marks;  // (win, lose) shown of battles 1..3
    } cases[] = {
        // Battle 1 reads entry 2 (a loss); battle 2 is this match, lost; battle 3 is to come.
        {"the second match of the series", "1:1:0:1:1", {{false, true}, {false, true}, {false, false}}},
        {"fewer recent results than the series has battles", "", {{false, false}, {false, true}, {false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadJson<UserMatch>(standingJson(7, 190, 7, 190, 2, c.latest));
        scoredMatch(-10, false, false);
        ASSERT_TRUE(ArenaManager::getOrCreate()->getPromotionBattle());
        Layer* layer = countFrom(standingJson(7, 190, 7, 190, 2, c.latest), standingJson(7, 180, 7, 190, 0, c.latest));
        ASSERT_NE(layer, nullptr);
        EXPECT_FALSE(shown(layer, Layer::kLeftFrame));
        EXPECT_TRUE(shown(layer, Layer::kPromotionFrame));
        EXPECT_EQ(text(layer, Layer::kPromotionMessage), "3戦中2勝で昇格");
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(shown(layer, Layer::promotionMarkPath(k, true)), c.marks[static_cast<size_t>(k - 1)].first) << k;
            EXPECT_EQ(shown(layer, Layer::promotionMarkPath(k, false)), c.marks[static_cast<size_t>(k - 1)].second) << k;
        }
        for (int k = 4; k <= Layer::kPromotionSlots; ++k) {
            EXPECT_FALSE(shown(layer, Layer::promotionMarkPath(k, true)) || shown(layer, Layer::promotionMarkPath(k, false)))
                << "slot " << k << " lies past the series' three battles";
        }
        frames.step(31);
        EXPECT_EQ(layer->gainedSoul(), -10) << "the bonus reveal first: no base count in a series";
        EXPECT_EQ(layer->shownBaseSoul(), 0);
        EXPECT_EQ(runToEnd(layer), std::vector<std::string>{"rankfail"});
        EXPECT_EQ(layer->shownTotal(), 180);
        layer->removeFromParent();
        ArenaManager::destroyInstance();
    }
}

// The screen against the local server, for the fixture standing "arena-result": class 7 with
// 2,980 soul, once in class 8 with 3,020. The match the opponent left scores 45 x 1.5 = 67 soul:
// class 8 again (no class reward: it is no higher than the best), and the middle reward at 3,040
// (one 回復薬) is paid by the server and shown as the total passes it.
TEST_F(ArenaResultTest, AWorldMatchIsSentAppliedCountedAndReturnsToTheEntrance) {
    playArena("arena-result");
    const int potionsBefore = potions();
    abandonedMatch();
    engine::Scene* next = SceneFactory::createScene(ArenaResultScene::kScreenName);
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    ArenaManager* arena = ArenaManager::getOrCreate();
    EXPECT_EQ(arena->getKind(), ArenaManager::kPlayKindWorld);
    EXPECT_TRUE(arena->getResult());
    EXPECT_TRUE(arena->getBBAlive());
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ArenaResultScene* screen = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (screen = running<ArenaResultScene>()) && screen->layer(); }));
    ASSERT_EQ(server->received(ArenaManager::kResultPath).size(), 1u);
    const engine::ValueMap posted = sent(ArenaManager::kResultPath);
    EXPECT_EQ(posted.at("add_soul").asInt(), 67);
    EXPECT_EQ(posted.at("result").asInt(), 1);
    Layer* layer = screen->layer();
    EXPECT_EQ(layer->baseSoul(), 45);
    EXPECT_EQ(layer->shownClass(), 7) << "built from the standing before the reply";
    EXPECT_EQ(layer->nextClassThreshold(), 3000);
    EXPECT_EQ(rewardIcons(layer), 0u) << "class 7's marks all lie below the best total";
    EXPECT_EQ(layer->gaugeMarks().size(), 3u);
    const UserMatchValueEx* standing = UserMatch::getOrCreate()->getValue();
    EXPECT_EQ(standing->getTotalPoint(), 3047);
    EXPECT_EQ(standing->getClassNum(), 8);
    EXPECT_EQ(potions(), potionsBefore + 1) << "the middle reward at 3,040";
    EXPECT_TRUE(screen->contestReward().empty());

    ASSERT_TRUE(waitForImages());
    ASSERT_TRUE(stepUntil([layer] { return layer->getState() == Layer::kStateTotalCount; }, 200));
    frames.step(8);
    shootResult("count");
    const std::vector<std::string> log = runToEnd(layer);
    EXPECT_EQ(log, (std::vector<std::string>{"rankup 8", "過程報酬 8:1:1"}));
    EXPECT_EQ(layer->shownTotal(), 3047);
    EXPECT_EQ(text(layer, Layer::kNextRankSoulNum), "253");
    EXPECT_EQ(makers.count(ArenaManager::kArenaEntranceScreen), 0);
    ASSERT_TRUE(stepUntil([this] { return makers.count(ArenaManager::kArenaEntranceScreen) == 1; }, 40))
        << "state 4 a second later, and with no contest reward the entrance at once";
}

// The rank-up and the middle reward of the same match, for the person who looks at them.
TEST_F(ArenaResultTest, TheRankUpAndTheMiddleRewardAsTheyShow) {
    playArena("arena-result");
    // The rewards named as the game names them.
    load<ItemMaster>(fixture("tables/master/item_master.json"));
    UiPopupServices::install();
    abandonedMatch();
    ArenaResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForImages());
    bool rankShot = false;
    bool rewardShot = false;
    for (int frame = 0; frame < 1500 && !(rankShot && rewardShot); ++frame) {
        frames.step();
        auto ranks = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashArenaRankUp*>(n); });
        if (!rankShot && !ranks.empty() && static_cast<FlashArenaRankUp*>(ranks.front())->loopSeen()) {
            shootResult("rank-up");
            rankShot = true;
        }
        auto rewards = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashArenaReward*>(n); });
        if (!rewardShot && !rewards.empty() && static_cast<FlashArenaReward*>(rewards.front())->getOnTouchEnded()) {
            shootResult("middle-reward");
            rewardShot = true;
        }
    }
    EXPECT_TRUE(rankShot);
    EXPECT_TRUE(rewardShot);
}

// The server pays the class reward of a class reached for the first time and the middle rewards
// passed above the best total. From 2,980 in class 7 (best class 8, best total 3,020), four won
// matches with everyone standing and the field cleared (x 1.7: 76 in class 7, then 85 a match in
// class 8) reach 3,311 in class 9. Class 9 gives 20 stones; the middle rewards at 3,040 (a 回復薬),
// 3,200 (3,000 gold) and 3,310 (1,000 gold) are passed; the one at 3,010 lies below the best total.
TEST_F(ArenaResultTest, TheServerPaysTheRewardsOfTheWayUp) {
    playArena("arena-result");
    const int potionsBefore = potions();
    const UserDataValueEx before = *UserData::getOrCreate()->getValue();
    // Each match scored and its reply applied as the result screen applies it; the class after it.
    auto score = [this](bool won, bool alive, bool cleared) {
        ArenaManager* arena = playedMatch(won, alive, cleared);
        arena->setResult(won);
        arena->setBBAlive(won && alive);
        arena->setBBAllEnemyKill(cleared);
        EXPECT_TRUE(arena->resultRequest());
        EXPECT_TRUE(waitForIdle());
        const engine::ValueMap reply = arena->getresultResponseData();
        UserMatch::getOrCreate()->setValue(reply, "match");
        ItemUtils::itemFormatResponse(reply);
        ArenaManager::destroyInstance();
        return reply;
    };
    const struct {
        int addSoul, classAfter;
    } wins[] = {{76, 8}, {85, 8}, {85, 8}, {85, 9}};
    int total = 2980;
    for (const auto& win : wins) {
        const engine::ValueMap reply = score(true, true, true);
        total += win.addSoul;
        EXPECT_EQ(sent(ArenaManager::kResultPath, server->received(ArenaManager::kResultPath).size() - 1).at("add_soul").asInt(),
                  win.addSoul);
        const engine::ValueMap& match = engine::valueFor(reply, "match").asValueMap();
        EXPECT_EQ(match.at("total_point").asInt(), total);
        EXPECT_EQ(match.at("class_num").asInt(), win.classAfter);
    }
    const UserDataValueEx* after = UserData::getOrCreate()->getValue();
    EXPECT_EQ(after->getRealMoneyPoint(), before.getRealMoneyPoint() + 20);
    EXPECT_EQ(after->getGameMoney(), before.getGameMoney() + 3000 + 1000);
    EXPECT_EQ(after->getRingNum(), before.getRingNum());
    EXPECT_EQ(potions(), potionsBefore + 1);

    // Points passed again below the best total pay nothing more: a loss (-45 in class 9, back in
    // class 8) and a win of 50 with a fallen member on a field not cleared, which passes 3,310
    // again.
    for (const auto& [won, total] : {std::tuple{false, 3266}, std::tuple{true, 3316}}) {
        const engine::ValueMap again = score(won, false, false);
        EXPECT_EQ(engine::valueFor(again, "match").asValueMap().at("total_point").asInt(), total);
        EXPECT_EQ(again.count("game_money"), 0u) << total;
        EXPECT_EQ(again.count("item"), 0u) << total;
    }
}

TEST_F(ArenaResultTest, AContestRewardPlaysBeforeTheEntrance) {
    playArena("arena-result");
    ASSERT_TRUE(server->script(ArenaManager::kResultPath,
                               R"([{"result": {"match": {"class_num": 7, "total_point": 2980, "max_point": 3020,
                                    "max_class": 8}, "competition_item_format": "1:100:0,0:5000:0"}}])"));
    ArenaResultScene* screen = openResult();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->contestReward(), "1:100:0,0:5000:0");
    const std::vector<std::string> log = runToEnd(screen->layer());
    EXPECT_TRUE(log.empty()) << log.front();
    FlashArenaReward* contest = nullptr;
    ASSERT_TRUE(stepUntil([&] {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<FlashArenaReward*>(n); });
        contest = found.empty() ? nullptr : static_cast<FlashArenaReward*>(found.front());
        return contest != nullptr;
    }, 60));
    EXPECT_EQ(contest->titleLabel()->text(), "争奪戦報酬");
    EXPECT_EQ(contest->rewards().size(), 1u) << "the first of two shows";
    EXPECT_EQ(makers.count(ArenaManager::kArenaEntranceScreen), 0) << "not before the reward";
    engine::Handle<FlashArenaReward> held(contest);
    for (int tapped = 0; tapped < 2; ++tapped) {
        ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(contest->getOnTouchEnded()); }, 200));
        touches.tap(284, 160);
    }
    ASSERT_TRUE(stepUntil([this] { return makers.count(ArenaManager::kArenaEntranceScreen) == 1; }, 200));
}

// A friend match is not scored: nothing is sent, and the screen goes back at once.
TEST_F(ArenaResultTest, AFriendMatchIsNotCountedAndReturnsAtOnce) {
    ArenaManager* arena = ArenaManager::getOrCreate();
    arena->init(ArenaManager::kPlayKindFriendHost, {});
    arena->scoreAbandonedMatch();
    engine::Scene* next = SceneFactory::createScene(ArenaResultScene::kScreenName);
    ASSERT_NE(next, nullptr);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([this] { return makers.count(ArenaManager::kArenaEntranceScreen) == 1; }, 120));
    EXPECT_TRUE(server->received(ArenaManager::kResultPath).empty());
    auto* screen = dynamic_cast<ArenaResultScene*>(next->childByTag(SceneBase::kSceneTag));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->layer(), nullptr);
    EXPECT_EQ(screen->layer()->getState(), Layer::kStateEnd);
    EXPECT_EQ(arena->getKind(), ArenaManager::kPlayKindFriendHost) << "the match kind stays as it was";
}

// A result whose request fails leaves the standing as it was and the screen waiting behind the
// error popup.
TEST_F(ArenaResultTest, AFailedResultKeepsTheStandingAndWaits) {
    playArena("arena-result");
    ASSERT_TRUE(server->script(ArenaManager::kResultPath, R"([{"code": 3}])"));
    engine::Scene* next = SceneFactory::createScene(ArenaResultScene::kScreenName);
    engine::Handle<engine::Scene> held(next);
    SceneBase::replaceScene(next, kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle(1.0f);
    EXPECT_EQ(running<ArenaResultScene>(), nullptr) << "the screen is not entered";
    EXPECT_EQ(UserMatch::getOrCreate()->getValue()->getTotalPoint(), 2980);
}

}  // namespace
