/*
 * Drives the count-up as a state machine on the per-frame update. init copies the standing's
 * numbers into the shown and old fields before the reply changes them, and the later steps compare
 * those copies with standing(), read afresh. A counting step that is done parks the state at
 * kStateWait, and a delayed setState or an animation's end callback moves it on. updateThird is
 * entered again after a class change or a reward, so one pass starts at most one animation.
 */
#include "social/ArenaResultSceneLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "data/master/MatchClassMaster.h"
#include "data/user/UserMatch.h"
#include "engine/Scale.h"
#include "engine/Sprite.h"
#include "lib/StrUtils.h"
#include "social/ArenaManager.h"
#include "social/ClassIcon.h"
#include "social/FlashArenaRankUp.h"
#include "social/FlashArenaReward.h"
#include "ui/AvatarCharaView.h"

namespace {

constexpr engine::Color4 kPulseColour{255, 0, 0, 255};

// "× 1.5": the multiplier with one decimal.
std::string multiplierText(float multiplier) {
    char text[32];
    std::snprintf(text, sizeof text, "× %.1f", static_cast<double>(multiplier));
    return text;
}

// A per-frame step that moves a count by `amount` over `frames`: at least one toward it.
int stepFor(int amount, int frames) {
    // Integer division drops the remainder, so the callers settle the end value themselves: 100
    // over 30 frames gives 3, while 20 gives 0 and becomes 1, and -20 becomes -1. Without that
    // minimum a small amount would never arrive.
    const int step = frames > 0 ? amount / frames : amount;
    if (step != 0) return step;
    return amount < 0 ? -1 : (amount > 0 ? 1 : 0);
}

}  // namespace

// Looks the record up on each call, so init gets the old numbers and the later steps the reply's.
// The empty record is static because a reference to it is returned.
const UserMatchValueEx& ArenaResultSceneLayer::standing() {
    static const UserMatchValueEx none;
    const UserMatchValueEx* record = UserMatch::getOrCreate()->getValue();
    return record ? *record : none;
}

std::string ArenaResultSceneLayer::bonusMarkPath(const std::string& name, bool red) {
    return std::string(kLeftFrame) + "." + name + (red ? "_red" : "_white");
}

std::string ArenaResultSceneLayer::promotionMarkPath(int battle, bool win) {
    return std::string(kPromotionFrame) + ".icon" + std::to_string(battle) + (win ? ".win" : ".lose");
}

float ArenaResultSceneLayer::gaugeFraction(float total, int classThreshold, int nextClassThreshold) {
    // Equal thresholds would divide by zero, so they count as full too. With thresholds 100 and
    // 300 a total of 150 gives 50 / 200 = 0.25; totals outside the range are clamped.
    if (nextClassThreshold == 0 || nextClassThreshold == classThreshold) return 1.0f;
    const float fraction = (total - static_cast<float>(classThreshold)) /
                           static_cast<float>(nextClassThreshold - classThreshold);
    return std::clamp(fraction, 0.0f, 1.0f);
}

bool ArenaResultSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    ArenaManager* arena = ArenaManager::getOrCreate();
    const MatchClassMaster* classes = MatchClassMaster::getOrCreate();
    // The standing before the match: the scene applies the reply after building the layer.
    const UserMatchValueEx& before = standing();
    std::vector<std::string> hidden;

    if (engine::Node* holder = searchChild(kCharacterNode)) {
        if (AvatarCharaView* figure = AvatarCharaView::createOwn()) {
            figure->setLwfScale(kCharacterScale, kCharacterScale);
            holder->addChild(figure);
        }
    }
    if (engine::Node* holder = searchChild(kClassIconNode)) {
        if (ClassIcon* icon = ClassIcon::create(before.getClassNum())) {
            icon->setScale(kClassIconScale);
            holder->addChild(icon);
        }
    }

    const ArenaManager::PlayKind kind = arena->getKind();
    world_ = kind == ArenaManager::kPlayKindWorld;
    // The numbers are copied because the standing changes later: shownTotal_ is where the count
    // starts, and oldBestClass_ and oldMaxPoint_ decide which rewards are still to be played. For
    // the other kinds these fields stay 0.
    if (world_ || kind == ArenaManager::kPlayKindFriendHost) {
        nextClassThreshold_ = classes->getNextSoul(before.getClassNum());
        classThreshold_ = classes->getValueFromPrimaryKey(before.getClassNum())->lvup_point();
        shownTotal_ = before.getTotalPoint();
        baseSoul_ = arena->getAddPoint();
        shownClass_ = before.getClassNum();
        oldBestClass_ = before.getMaxClass();
        oldMaxPoint_ = before.getMaxPoint();
        for (const char* board : {"tournament_frame", "ranking_boad1", "ranking_boad2"}) hidden.emplace_back(board);
    }

    promotion_ = arena->getPromotionBattle();
    int first = kStateBaseCount;
    if (!promotion_) {
        hidden.emplace_back(kPromotionFrame);
    } else {
        hidden.emplace_back(kLeftFrame);
        createPromotionLayout(before, hidden);
        // The base count belongs to the hidden left panel, so a series skips it. The bonus step
        // cannot be skipped: it works out the target total.
        first = kStateBonus;
    }

    setLabelString("left_frame.frame1.title", kBaseTitle);
    setLabelString("left_frame.frame3.title", kGainedTitle);
    refresh_ = [this] { createNormalResultLayout(); };
    refresh_();
    // Reads shownClass_, the thresholds and oldMaxPoint_, so it has to follow their assignment
    // above.
    createMiddleRewardLayout();

    step_ = stepFor(baseSoul_, countFrames_);

    const Bonus bonuses[] = {{"alive", arena->getBBAlive()},   {"enemy", arena->getBBAllEnemyKill()},
                             {"attack", arena->getBBAttack()}, {"speed", arena->getBBSpeed()},
                             {"damage", arena->getBBNoDamage()}, {"sp", arena->getBBSkill()}};
    for (const Bonus& bonus : bonuses) createBonusLayout(bonus.name, bonus.earned);

    setVisibleFromNameList(hidden, false, true);
    if (world_) {
        setState(first);
    } else {
        // Only world matches are scored and counted: any other match ends here and goes back.
        state_ = kStateEnd;
    }
    scheduleUpdate();
    return true;
}

void ArenaResultSceneLayer::createPromotionLayout(const UserMatchValueEx& before, std::vector<std::string>& hidden) {
    // The series promotes into the class above the one played in.
    const MatchClassMasterValueEx* next = MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(before.getClassNum() + 1);
    const int max = next->promotion_battle_max();
    setLabelStringF(kPromotionMessage, max, next->promotion_battle_min());
    const int current = before.getPromotionCnt();
    const bool won = ArenaManager::getOrCreate()->getResult();
    // The list names what to hide, hence the negated results. With 5 battles and this match the
    // third, won: battles 1 and 2 go by the record, battle 3 hides its lose mark, 4 and 5 hide
    // both. This match's result comes from ArenaManager, as the standing here predates the reply.
    for (int k = 1; k <= std::max(max, kPromotionSlots); ++k) {
        if (k == current && k <= max) {
            hidden.push_back(promotionMarkPath(k, !won));
            continue;
        }
        // Battles to come, played ones whose entry lies before the start of the recent results,
        // and the layout's slots past the series' battles show neither mark.
        const std::optional<bool> played = k < current && k <= max ? before.getPromotionBattleWon(k, max) : std::nullopt;
        if (played) {
            hidden.push_back(promotionMarkPath(k, !*played));
        } else {
            hidden.push_back(promotionMarkPath(k, true));
            hidden.push_back(promotionMarkPath(k, false));
        }
    }
}

void ArenaResultSceneLayer::createBonusLayout(const std::string& name, bool earned) {
    // An earned bonus shows its red mark, a missed one its white mark.
    setVisibleFromNameList({bonusMarkPath(name, !earned)}, false, false);
}

void ArenaResultSceneLayer::setState(int state) {
    // Waiting first keeps update from repeating the finished step during the delay; updateSecond
    // would otherwise add the bonus rate again on every frame.
    state_ = kStateWait;
    scheduleOnce([this, state](float) { state_ = state; }, stateDelay_, kChangeStateKey);
}

void ArenaResultSceneLayer::update(float dt) {
    CSLoaderEx::update(dt);
    switch (state_) {
        case kStateBaseCount:
            updateFirst();
            break;
        case kStateBonus:
            updateSecond();
            break;
        case kStateTotalCount:
            updateThird();
            break;
        default:
            return;
    }
    // Runs even when the step above has just parked the state, so a count's last numbers and a new
    // class's gauge scale are drawn before the wait.
    if (refresh_) refresh_();
}

void ArenaResultSceneLayer::updateFirst() {
    if (!world_) return;
    // With a base of 100 the step is 3: 34 calls reach 102, and the 35th settles on 100 and moves
    // on.
    if (shownBaseSoul_ >= baseSoul_) {
        // A base of 0 or below shows at once.
        shownBaseSoul_ = baseSoul_;
        setState(kStateBonus);
        return;
    }
    shownBaseSoul_ += step_;
}

void ArenaResultSceneLayer::updateSecond() {
    if (!world_) return;
    multiplier_ += ArenaManager::getOrCreate()->makeBattleBonusRate();
    // The standing must hold the reply by now, while shownTotal_ is still the old total. Their
    // difference is the gain, negative when points were lost.
    const int newTotal = standing().getTotalPoint();
    gainedSoul_ = newTotal - shownTotal_;
    targetTotal_ = std::max(newTotal, 0);
    // The step follows the unclamped gain, but the count stops at the clamped target, so a new
    // total below 0 ends at 0.
    step_ = stepFor(gainedSoul_, countFrames_);
    setState(kStateTotalCount);
    for (const char* path : {kMultiplierNum, kGainedSoulNum}) {
        engine::Node* number = searchChild(path);
        if (!number) continue;
        number->setScale(kPulseScale);
        number->runAction(engine::Scale::to(kPulseSeconds, 1.0f));
        setLabelColor(path, kPulseColour);
    }
}

// Moves the total one step, then looks in this order for a lost series, a class change and a
// middle reward. Whichever is found parks the state and returns. The callbacks of the last two
// lead back here; a lost series goes straight to the end state.
void ArenaResultSceneLayer::updateThird() {
    if (!world_) return;
    const int previous = shownTotal_;
    shownTotal_ += step_;
    const bool arrived = step_ >= 0 ? targetTotal_ <= shownTotal_ : targetTotal_ >= shownTotal_;
    if (arrived) {
        // Keeps the last real move, whose sign shows a loss below. From 118 to a target of 120
        // with step 3, the total passes to 121, the step becomes 2 and the total 120. If an
        // animation then plays, the next pass reaches 122, returns to 120 and leaves a step of 0,
        // so coming back never shifts the result.
        step_ = targetTotal_ - previous;
        shownTotal_ = targetTotal_;
        if (promotion_ && step_ < 0) {
            state_ = kStateWait;
            play(FlashArenaRankUp::createRankFail([this] { setState(kStateEnd); }));
            return;
        }
    }

    // The reply decides whether the class changes at all: a threshold reached while the standing
    // keeps its class plays nothing. Each pass moves one class, so a second boundary waits until
    // the first animation has ended.
    if (shownClass_ != standing().getClassNum()) {
        if (nextClassThreshold_ != 0 && shownTotal_ >= nextClassThreshold_) {
            ++shownClass_;
            // The thresholds move to the new class before the count resumes; with the old ones the
            // next pass could take the same boundary again.
            normalResultRankUpDown();
            state_ = kStateWait;
            play(FlashArenaRankUp::createRankUp(shownClass_, [this] { callbackRankUpDown(); }));
            return;
        }
        if (classThreshold_ != 0 && shownTotal_ < classThreshold_) {
            --shownClass_;
            normalResultRankUpDown();
            state_ = kStateWait;
            play(FlashArenaRankUp::createRankDown(shownClass_, [this] { callbackRankUpDown(); }));
            return;
        }
    }

    for (auto it = middleRewards_.begin(); it != middleRewards_.end(); ++it) {
        if (it->first > shownTotal_) continue;
        // Copied before the erase, which destroys the entry and ends the iterator's use; the
        // return leaves the loop at once. Further rewards already passed wait for the next pass.
        const std::string reward = it->second;
        middleRewards_.erase(it);
        state_ = kStateWait;
        play(FlashArenaReward::create(kMiddleRewardTitle, reward, [this] { callbackReward(); }));
        return;
    }
    // Reached only when this pass had nothing to play, so the end comes after the animations still
    // due.
    if (arrived) setState(kStateEnd);
}

void ArenaResultSceneLayer::play(engine::Node* flash) {
    if (auto* reward = dynamic_cast<FlashRewardBase*>(flash)) {
        reward->addParent(this);
    } else if (flash) {
        addChild(flash);
    }
}

void ArenaResultSceneLayer::normalResultRankUpDown() {
    const MatchClassMaster* classes = MatchClassMaster::getOrCreate();
    nextClassThreshold_ = classes->getNextSoul(shownClass_);
    classThreshold_ = classes->getValueFromPrimaryKey(shownClass_)->lvup_point();
    if (engine::Node* holder = searchChild(kClassIconNode)) {
        holder->removeAllChildren();
        if (ClassIcon* icon = ClassIcon::create(shownClass_)) {
            icon->setScale(kClassIconScale);
            holder->addChild(icon);
        }
    }
    createMiddleRewardLayout();
}

void ArenaResultSceneLayer::callbackRankUpDown() {
    const MatchClassMasterValueEx* row = MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(shownClass_);
    // With an old best class of 7, climbing back to 7 plays no reward and reaching 8 does. The
    // count then resumes from callbackReward instead of here.
    if (!row->lvup_reward().empty() && shownClass_ > oldBestClass_) {
        play(FlashArenaReward::create(kRankUpRewardTitle, row->lvup_reward(), [this] { callbackReward(); }));
        return;
    }
    state_ = kStateTotalCount;
}

void ArenaResultSceneLayer::callbackReward() { state_ = kStateTotalCount; }

void ArenaResultSceneLayer::createMiddleRewardLayout() {
    for (engine::Node* mark : gaugeMarks_) mark->removeFromParent();
    gaugeMarks_.clear();
    middleRewards_.clear();

    const MatchClassMasterValueEx* row = MatchClassMaster::getOrCreate()->getValueFromPrimaryKey(shownClass_);
    if (row->middle_reward_point().empty() || row->middle_reward().empty()) return;
    engine::Node* frame = searchChild(kRightFrame);
    engine::Node* gauge = searchChild(kGauge);
    if (!frame || !gauge) return;
    // The two lists are matched by position: points "100:200" with rewards "x_y" give x at 100 and
    // y at 200.
    const std::vector<std::string> points = qfn::StrUtils::split(row->middle_reward_point(), ":");
    const std::vector<std::string> rewards = qfn::StrUtils::split(row->middle_reward(), "_");
    const engine::Size gaugeSize = gauge->contentSize();
    for (size_t i = 0; i < points.size(); ++i) {
        const float point = static_cast<float>(std::atof(points[i].c_str()));
        engine::Sprite* mark = engine::Sprite::create(kMarkImage);
        if (!mark) continue;
        mark->setAnchor({0.0f, 0.5f});
        const float x = gauge->position().x + gaugeSize.width * 0.5f - mark->contentSize().width * 0.5f;
        // On the gauge's own scale, so that the fill reaches a mark as the total passes it.
        const float y = gauge->position().y + gaugeFraction(point, classThreshold_, nextClassThreshold_) * gaugeSize.height;
        mark->setPosition(x, y);
        frame->addChild(mark);
        gaugeMarks_.push_back(mark);
        // A point reached before was paid then; a point without its reward text pays nothing.
        if (point <= static_cast<float>(oldMaxPoint_) || i >= rewards.size() || rewards[i].empty()) continue;
        if (engine::Sprite* icon = engine::Sprite::create(kRewardIconImage)) {
            icon->setPosition(x + kRewardIconShift * mark->contentSize().width, y);
            frame->addChild(icon);
            gaugeMarks_.push_back(icon);
        }
        middleRewards_[static_cast<int>(point)] = rewards[i];
    }
}

void ArenaResultSceneLayer::createNormalResultLayout() {
    using qfn::StrUtils;
    if (!promotion_) {
        setLabelString(kBaseSoulNum, StrUtils::numberFormat(shownBaseSoul_) + kSoulUnit);
        setLabelString(kMultiplierNum, multiplierText(multiplier_));
        setLabelString(kGainedSoulNum, StrUtils::numberFormat(gainedSoul_) + kSoulUnit);
    }
    // Without a next threshold the difference would be negative, so the top class shows 0.
    const int remaining = nextClassThreshold_ != 0 ? nextClassThreshold_ - shownTotal_ : 0;
    setLabelString(kNextRankSoulNum, StrUtils::numberFormat(remaining));
    setLabelString(kTotalSoulNum, StrUtils::numberFormat(shownTotal_));
    if (engine::Node* gauge = searchChild(kGauge)) {
        gauge->setScaleY(gaugeFraction(static_cast<float>(shownTotal_), classThreshold_, nextClassThreshold_));
    }
}
