/*
 * Plays the result as a chain of steps: number count-up, rank bonus, player gauge, level-up banner
 * and popup, esoteric popup, reward boxes, the supporter's bond, and a newly cleared invasion. A
 * step hands over to the next by a callback, a timer or a touch, and waitState_ tells skip what a
 * touch may do at the moment. init keeps the values from before the result, and later steps
 * compare them with what the user tables hold by then. The count-up and both gauges share one
 * update slot, which the steps switch on and off. The chain closes by setting the end flag that
 * ResultScene polls.
 */
#include "quest/ResultSceneLayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/ini/CharacterSkillExpTableIni.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/FriendLevelRewardIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserParty.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserStatus.h"
#include "data/user/UserTutorial.h"
#include "engine/Eased.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Parallel.h"
#include "engine/Scale.h"
#include "engine/Series.h"
#include "quest/FlashFriendLevelReward.h"
#include "quest/FlashLevelUp.h"
#include "quest/FlashRankIcon.h"
#include "quest/FlashRewardBox.h"
#include "quest/FlashSimpleLevelUp.h"
#include "quest/FlashStoryObi.h"
#include "quest/PopUpEsotericLevelUp.h"
#include "quest/PopUpInvasionResult.h"
#include "quest/PopUpLevelUp.h"
#include "quest/QuestPopup.h"
#include "quest/StoryManager.h"
#include "tutorial/TutorialService.h"
#include "ui/ModalLayer.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaView.h"
#include "popup/FriendBattleResultApplyLayer.h"

namespace {

constexpr const char* kBase = "base_frame";
constexpr const char* kFriend = "friend_frame";
constexpr const char* kRewardFrame1 = "reward_frame1";
constexpr const char* kRewardFrame2 = "reward_frame2";
constexpr int kPartySlots = 5;
constexpr float kSkillFlashY = 97.0f;
constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.2f;
constexpr float kBonusPopScale = 1.4f;
constexpr float kBonusPopTime = 0.11f;
constexpr float kTitleEaseRate = 10.0f;
constexpr int kBoxKeyWrap = 100;
// The last tutorial step that still shows the result's tutorial pages.
constexpr int kLastTutorialStep = 4;
const engine::Color4 kRed(255, 0, 0, 255);

StoryManager& story() { return *StoryManager::getOrCreate(); }

// The row is looked up at each call, so a later step sees the current values and not those init
// kept. Without a row the caller gets a default one and needs no null check.
const UserStatusValueEx& status() {
    static const UserStatusValueEx empty;
    const UserStatusValueEx* row = UserStatus::getInstance()->getValue();
    return row ? *row : empty;
}

// A level the table does not hold gives 0. setLevelData can ask for the level above the top one,
// and guards the use of that answer itself.
int playerExpOf(int level) {
    const LevelExpIniBase::ExpData* data = UserExpTableIni::getOrCreate()->getExpData(level);
    return data ? data->exp : 0;
}

int friendExpOf(int level) {
    const LevelExpIniBase::ExpData* data = FriendExpTableIni::getOrCreate()->getExpData(level);
    return data ? data->exp : 0;
}

// The rate in its shortest decimal form ("1.05", "1").
std::string rateText(float rate) {
    // to_chars writes no terminating zero, so the string is built from the range it reports. A
    // failed conversion gives an empty text.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rate);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// A label pops: it grows to `scale` and back, each way in `time`, then runs `done`.
void pop(engine::Node* node, float scale, float time, std::function<void()> done = nullptr) {
    // `done` runs even when the label is missing from the layout, because startBonus hangs the
    // start of the player gauge on it.
    if (!node) {
        if (done) done();
        return;
    }
    std::vector<engine::TimedAction*> steps{engine::Scale::to(time, scale), engine::Scale::to(time, 1.0f)};
    if (done) steps.push_back(engine::Invoke::create(std::move(done)));
    node->runAction(engine::Series::create(steps));
}

// The character's skill experience table's total for a skill level.
int skillExpOf(int characterUId, int level) {
    // The id is that of the player's own character. Its row leads to the character, the character
    // to its skill, and the skill's rank and kind select the column of the experience table.
    const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(characterUId)->character_id();
    const int skillId = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->skill_id();
    const auto* skill = CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(skillId);
    return CharacterSkillExpTableIni::getOrCreate()->getExpFromLevel(skill->rank(), skill->kind(), level);
}

// Every node of a subtree passes its fading on: a child's shown opacity only follows a parent
// whose whole chain cascades.
void cascadeOpacity(engine::Node* node) {
    // A path the layout does not have arrives here as null and is passed over.
    if (!node) return;
    node->setCascadeOpacity(true);
    for (engine::Node* child : node->children()) cascadeOpacity(child);
}

}  // namespace

ResultSceneLayer::ResultSceneLayer() = default;

ResultSceneLayer::~ResultSceneLayer() = default;

int ResultSceneLayer::mainStep() const {
    const UserTutorialValue* record = UserTutorial::getOrCreate()->getValue();
    return record ? record->main_step : 0;
}

// Has to run before the result request is sent, since level, experience, limits, bond and invasion
// clears are read here as the state to count up from. ResultScene::init creates the layer first
// for that reason.
bool ResultSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    StoryManager& quest = story();
    const int stageId = StageMaster::getOrCreate()->getStageIdFromQuestId(quest.getQuestId());
    const QuestMasterValueEx* questRow = QuestMaster::getOrCreate()->getValueFromPrimaryKey(quest.getQuestId());
    const UserQuestEntryValueEx* entry = UserQuestEntry::getOrCreate()->getValue();
    // Stands in for a missing entry record, so the code below can read rewards and gains without
    // checking. It is static because `entry` points to it.
    static const UserQuestEntryValueEx noEntry;
    if (!entry) entry = &noEntry;
    const UserStatusValueEx& player = status();

    // The labels count one after the other in this order, each over its own number of frames.
    countUps_ = {{std::string(kBase) + ".clear_turn", quest.getClearTurn(), kTurnFrames},
                 {std::string(kBase) + ".over_kill", quest.getOverKillCnt(), kOverKillFrames},
                 {std::string(kBase) + ".game_money", entry->add_game_money(), kMoneyFrames},
                 {std::string(kBase) + ".exp", entry->add_exp(), kExpFrames}};
    moneyGained_ = entry->add_game_money();
    setLabelString("stage_name.text", StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());

    playerLevel_.level = player.getLv();
    playerLevel_.exp = static_cast<float>(player.getExp());
    playerLevel_.maxLevel = UserExpTableIni::getOrCreate()->getMaxLevel();
    playerLevel_.addExp = static_cast<float>(entry->add_exp());
    playerLevel_.expOfLevel = playerExpOf;
    actptMaxBefore_ = player.getActptMax();
    statusPtBefore_ = player.getStatusPt();
    friendMaxBefore_ = player.getFriendMax();
    esotericLevelBefore_ = quest.getInitEsotericLevel();
    setLevelData(playerLevel_, kBase);

    // These parts start invisible; startReward and startFriend fade them in.
    for (const char* path : {kRewardFrame1, kRewardFrame2, kFriend, "title_sprite2"}) {
        if (engine::Node* node = searchChild(path)) node->setOpacity(0);
    }

    // The party that played, each member moving about above its skill gauge.
    const UserParty::UsePartyKind kind =
        quest._evolutionQuestFlg ? UserParty::kUsePartyKindEvolution : UserParty::kUsePartyKindNormal;
    const std::vector<int> members = UserParty::getOrCreate()->getUserPartyValueBySelectedPartyId(kind).getIdList();
    const std::map<int, std::pair<float, int>> initSkills = quest.getInitSkillData();
    std::vector<std::string> emptyGauges;
    for (int n = 1; n <= kPartySlots; ++n) {
        const std::string gauge = "mask.skill_gauge" + std::to_string(n);
        // Slots count from 1 and members from 0. With three members, slot 1 takes members[0],
        // while slots 4 and 5 get id 0 and their gauges are collected to be hidden.
        const int uId = n <= static_cast<int>(members.size()) ? members[n - 1] : 0;
        if (uId == 0) {
            emptyGauges.push_back(gauge);
            continue;
        }
        const UserCharacterValueEx* character = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
        const auto* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character->character_id());
        if (CharaView* view = CharaView::create(character->character_id(), 0, false)) {
            view->setLwfAnchorPoint({0.5f, 0.0f});
            if (engine::Node* place = searchChild("mask.chara" + std::to_string(n))) {
                view->setPosition(engine::Vec2(place->contentSize().width / 2, 0));
                place->addChild(view);
            }
            std::vector<std::string> motions{"yawn1", "jump", "indication", "panic", "think", "stretch1", "hurray", "guts_pose"};
            if (master->isMale()) motions.push_back("wear_dress1");
            if (master->isFeMale()) motions.push_back("joy");
            view->gotoAndPlayFromMotionListRandom(motions, "wait");
        }
        SkiiExpGaugeData data;
        // A member the departure did not record starts where it stands now.
        auto init = initSkills.find(uId);
        data.skillExp = init != initSkills.end() ? init->second.first : static_cast<float>(character->skill_exp());
        data.skillLevel = init != initSkills.end() ? init->second.second : character->skill_lv();
        // Target and final level are only provisional here: startLevel reads both again just
        // before the gauges move.
        data.targetSkillExp = static_cast<float>(character->skill_exp());
        data.finalSkillLevel = character->skill_lv();
        // The path names the bar inside its holder; updateSkillGauge cuts the last part off to
        // find the holder for the flash.
        data.gaugePath = gauge + ".bar";
        skillGauges_[uId] = data;
    }
    setVisibleFromNameList(emptyGauges, false, false);

    levelUpPopup_ = PopUpLevelUp::create();
    if (levelUpPopup_) {
        addChild(levelUpPopup_, 1);
        levelUpPopup_->setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackLevelUpPopUpEnd(); });
    }
    esotericPopup_ = PopUpEsotericLevelUp::create(player.getEsotericId());
    if (esotericPopup_) {
        addChild(esotericPopup_, 1);
        esotericPopup_->setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackEsotericLevelUpPopup(); });
    }
    // Draws the skill bars at their starting values, before any gain per frame has been set.
    updateSkillGauge();

    // The boxes the battle dropped, then the speed and no-continue rewards.
    const UserQuestEntry* entries = UserQuestEntry::getOrCreate();
    const std::vector<std::string> drops = entries->parseEnemyDropDataByResultData();
    const std::vector<int> chests = entries->parseEnemyDropChestData();
    for (size_t i = 0; i < drops.size(); ++i) {
        // Empty drops take no place in the frame, since the item number counts the boxes made.
        // With the drops "0", A, B, box A goes to item1 and B to item2, while the chest kind is
        // still looked up by the drop's own index.
        if (drops[i] == "0") continue;
        const int chest = i < chests.size() ? chests[i] : 0;
        FlashRewardBox* box = FlashRewardBox::create(FlashRewardBox::kStateWait, drops[i], FlashRewardBox::ChestKind(chest));
        if (!box) continue;
        baseBoxes_.push_back(box);
        addChildCenter(std::string(kRewardFrame1) + ".item" + std::to_string(baseBoxes_.size()), box);
    }
    auto specialBox = [this](const std::string& reward, const char* path) {
        FlashRewardBox* box = FlashRewardBox::create(FlashRewardBox::kStateWait, reward, FlashRewardBox::kChestSuperRare);
        if (!box) return;
        specialBoxes_.push_back(box);
        addChildCenter(path, box);
    };
    // The quest says whether it has these rewards; the entry says what they are this time.
    if (!questRow->speed_reward().empty() && questRow->speed_reward_turn() >= quest.getSpeedRewardTurn()) {
        // The turn limit is inclusive: with a limit of 5, a speed turn of 5 earns the box and 6
        // does not.
        specialBox(entry->speed_reward(), "reward_frame2.speed.icon");
    }
    if (!questRow->no_continue_reward().empty() && entry->continue_cnt() == 0) {
        specialBox(entry->no_continue_reward(), "reward_frame2.continue.icon");
    }
    // The closed lists shrink as boxes open. The full lists stay as they are, so startReward can
    // still tell whether there was anything to open.
    closedBaseBoxes_ = baseBoxes_;
    closedSpecialBoxes_ = specialBoxes_;

    // The supporter: a friend's bond gauge is shown beside both players' avatars.
    supportUserId_ = quest.getSelectedCharacterData().own_id();
    // Only a friend gets the bond panel. For any other supporter supportLevel_ keeps no experience
    // table, and startFriend takes a different road.
    if (supportUserId_ != 0 && UserFriend::getOrCreate()->isFriend(supportUserId_)) {
        for (const StoryManager::FriendAndGuestData& support : quest.getFriendAndGuestData()) {
            if (support.own_id != supportUserId_) continue;
            supportName_ = support.name;
            setLabelString("friend_frame.friend_name", support.name);
            setLabelString("friend_frame.degree_name", DegreeMaster::getOrCreate()->getValueFromPrimaryKey(support.degree_id)->name());
            if (AvatarCharaView* own = AvatarCharaView::createOwn()) addChildCenter("friend_frame.own_chara", own);
            if (AvatarCharaView* other = AvatarCharaView::create(support.weapon_avatar_id, support.head_avatar_id,
                                                                 support.body_avatar_id, support.acc_avatar_id)) {
                addChildCenter("friend_frame.friend_chara", other);
            }
            break;
        }
        // The bond's level and experience are kept as they stand before the result; startFriend
        // works out the gain from them.
        const UserFriendValue* bond = UserFriend::getOrCreate()->getValueFromPrimaryKey(supportUserId_);
        supportLevel_.level = bond->lv();
        supportLevel_.exp = static_cast<float>(bond->exp());
        supportLevel_.maxLevel = FriendExpTableIni::getOrCreate()->getMaxLevel();
        supportLevel_.expOfLevel = friendExpOf;
        setLevelData(supportLevel_, kFriend);
    }
    // end looks for stage ids that are missing from this list to find an invasion cleared by this
    // battle.
    invasionClearsBefore_ = UserInvasion::getOrCreate()->getClearStageIds();
    // The frames that fade in and out carry their contents (boxes, figures, avatars) with them.
    for (const char* path : {kBase, kRewardFrame1, kRewardFrame2, kFriend, "title_sprite1", "title_sprite2"}) {
        // This comes last because the walk reaches only the children present now; a box or avatar
        // added later would not fade with its frame.
        cascadeOpacity(searchChild(path));
    }
    return true;
}

// ---- count-up ----

bool ResultSceneLayer::startBaseFrame() {
    // An empty queue means the count-up is over. The false return is what makes updateBaseFrame go
    // on to the bonus.
    if (countUps_.empty()) {
        countingUp_ = false;
        unscheduleUpdate();
        return false;
    }
    const GetNumberData& front = countUps_.front();
    counter_ = kCountStart;
    // Whole-number division, so the steps may fall short of the target. For 100 over 30 frames the
    // step is 3, the last counted value is 29 * 3 = 87, and the next update writes 100. A target
    // smaller than its frame count has step 0 and jumps at the end.
    step_ = front.frames > 0 ? front.target / front.frames : 0;
    countingUp_ = true;
    scheduleUpdate();
    return true;
}

void ResultSceneLayer::updateBaseFrame() {
    const GetNumberData& front = countUps_.front();
    if (counter_ < front.frames) {
        // Nothing is written until the counter is above zero, so a start value below that acts as
        // a pause before the number moves.
        if (counter_ > 0) setLabelStringFromInt(front.path, counter_ * step_);
        ++counter_;
        return;
    }
    // `front` refers into the queue, so its final value has to be written before the entry is
    // removed.
    setLabelStringFromInt(front.path, front.target);
    countUps_.pop_front();
    if (!startBaseFrame()) startBonus();
}

void ResultSceneLayer::finishCountUps() {
    // Writes the final value of the label now counting and of those still waiting, then joins the
    // chain at the same point as the normal end of the count-up.
    for (const GetNumberData& data : countUps_) setLabelStringFromInt(data.path, data.target);
    countUps_.clear();
    countingUp_ = false;
    unscheduleUpdate();
    startBonus();
}

void ResultSceneLayer::update(float dt) {
    CSLoaderEx::update(dt);
    // The gauges stand still while numbers count, and the frame that ends the count-up does not
    // move them either.
    if (countingUp_ && !countUps_.empty()) {
        updateBaseFrame();
        return;
    }
    // Each call does nothing while its gain per frame is 0, so only a started gauge moves. The
    // player gauge ends by waiting for a touch, whereas the bond gauge goes on by itself.
    updateLevel(playerLevel_, kBase, [this] { waitState_ = kWaitGaugeDone; });
    updateLevel(supportLevel_, kFriend, [this] { supportGaugeDone(); });
}

// ---- rank bonus and gauges ----

void ResultSceneLayer::startBonus() {
    switch (story().getRank()) {
        case 1: bonusRate_ = 1.0f; break;
        case 2: bonusRate_ = 1.05f; break;
        case 3: bonusRate_ = 1.1f; break;
        case 4: bonusRate_ = 1.2f; break;
        // A rank the table does not know gives what the battle gave, no more and no less: a
        // rate of 0 would take the whole gain away.
        default: bonusRate_ = 1.0f; break;
    }
    // The bonus is worked into the gain itself, so label and gauge agree: at rank 4, a gain of 200
    // becomes 240.
    playerLevel_.addExp *= bonusRate_;
    // The end value is fixed now because updateLevel uses addExp up as the gauge runs.
    playerLevel_.finalExp = playerLevel_.exp + playerLevel_.addExp;
    if (FlashRankIcon* icon = FlashRankIcon::create(FlashRankIcon::kStateAppear, story().getRank(), 0.5f)) {
        addChildCenter(std::string(kBase) + ".rank_node", icon);
    }
    scheduleOnce(
        [this](float) {
            const std::string base = kBase;
            setLabelString(base + ".bonus", rateText(bonusRate_));
            setLabelStringFromInt(base + ".exp", static_cast<int>(playerLevel_.addExp));
            // The money is multiplied only here, since moneyGained_ keeps the plain gain; the
            // experience already carries the rate.
            setLabelStringFromInt(base + ".game_money", static_cast<int>(std::lround(moneyGained_ * bonusRate_)));
            const char* labels[] = {".bonus", ".exp", ".game_money"};
            for (const char* label : labels) {
                setLabelColor(base + label, kRed);
                // The three pops end together: the last one starts the one gauge.
                const bool last = label == labels[2];
                pop(searchChild(base + label), kBonusPopScale, kBonusPopTime,
                    last ? std::function<void()>([this] { startLevel(playerLevel_); }) : nullptr);
            }
            if (mainStep() <= kLastTutorialStep && parent()) TutorialService::getInstance()->attachTutorialLayer(parent());
        },
        kBonusDelay, "start bonus");
}

// `data` is held by reference over the delay, so it has to outlive it. Both callers pass a member
// of the layer.
void ResultSceneLayer::startLevel(LevelData& data) {
    scheduleOnce(
        [this, &data](float) {
            // The minimum of 1 keeps the chain going when nothing was gained, because updateLevel
            // ignores a rate of 0. A gain of 0 gets rate 1, the first update brings it to -1, and
            // finishGauge runs at once.
            data.addExpPerFrame = std::max(data.addExp / kGaugeFrames, 1.0f);
            for (auto& [uId, gauge] : skillGauges_) {
                const UserCharacterValueEx* character = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
                // The target is read again because init read it before the result was requested.
                // The difference to the starting value is spread over the gauge's frames.
                gauge.targetSkillExp = static_cast<float>(character->skill_exp());
                gauge.finalSkillLevel = character->skill_lv();
                gauge.addPerFrame = (gauge.targetSkillExp - gauge.skillExp) / kGaugeFrames;
            }
            scheduleUpdate();
        },
        kGaugeDelay, "start exp gauge");
}

// Called once per frame by update and in a loop by skip. With a gain of 90 and a rate of 30, two
// calls draw 60 and 30 left, and the third reaches 0 and finishes the gauge. skip's loop ends
// because finishGauge sets the rate to 0.
void ResultSceneLayer::updateLevel(LevelData& data, const std::string& path, const std::function<void()>& done) {
    if (data.addExpPerFrame == 0) return;
    data.addExp -= data.addExpPerFrame;
    if (data.addExp > 0) {
        data.exp += data.addExpPerFrame;
        setLevelData(data, path);
    } else {
        finishGauge(data, path, done);
    }
    updateSkillGauge();
}

void ResultSceneLayer::finishGauge(LevelData& data, const std::string& path, const std::function<void()>& done) {
    data.addExpPerFrame = 0;
    // Taking the fixed end value drops the rounding left by the single steps and any overshoot of
    // the last one.
    data.exp = data.finalExp;
    data.nextExp = static_cast<float>(data.expOfLevel(data.level + 1)) - data.exp;
    unscheduleUpdate();
    setLevelData(data, path);
    // `done` has to come last: setLevelData may still raise the level, and the following steps
    // read levelUps.
    if (done) done();
}

// Raises the level as far as the experience allows, then draws level, remainder and bar. Say level
// 3 holds 160, and levels 4, 5 and 6 need totals of 100, 150 and 350. The level goes to 5 with two
// level-ups, 190 are left of a span of 200, and the bar gets 100 - 95 = 5.
void ResultSceneLayer::setLevelData(LevelData& data, const std::string& path) {
    if (!data.expOfLevel) return;
    float percent = 100.0f;
    data.nextExp = 0;
    if (data.level < data.maxLevel) {
        float remaining = data.expOfLevel(data.level + 1) - data.exp;
        // Experience has fractions while the label shows whole numbers. With 0.5 left the label
        // would read 0, so anything below 1 counts as reached.
        if (remaining < 1) {
            ++data.level;
            ++data.levelUps;
            const auto kind = path == kBase ? FlashSimpleLevelUp::kLevel : FlashSimpleLevelUp::kFriendLevel;
            if (FlashSimpleLevelUp* flash = FlashSimpleLevelUp::create(kind)) addChildCenter(path + ".level_up_flash", flash);
            pop(searchChild(path + ".now_level"), kPopScale, kPopTime);
            setLabelColor(path + ".now_level", kRed);
            remaining = 0;
            // Further levels gained in the same frame are taken silently; the flash and the pop
            // above play once for all of them.
            while (data.level < data.maxLevel) {
                remaining = data.expOfLevel(data.level + 1) - data.exp;
                if (remaining >= 1) break;
                ++data.level;
                ++data.levelUps;
                remaining = 0;
            }
        }
        // At the top level the next total may be missing from the table and the span meaningless,
        // which is why the level is checked again before it is used.
        const float span = static_cast<float>(data.expOfLevel(data.level + 1) - data.expOfLevel(data.level));
        // At the top, or over a table that does not rise, nothing is left to fill.
        if (data.level < data.maxLevel && span > 0) {
            data.nextExp = remaining;
            percent = remaining / span * 100.0f;
        }
    }
    setLabelStringFromInt(path + ".now_level", data.level);
    setLabelStringFromInt(path + ".next_exp", static_cast<int>(data.nextExp));
    setProgressBarPercent(path + ".exp_progress_bar", 100.0f - percent);
}

void ResultSceneLayer::updateSkillGauge() {
    for (auto& [uId, gauge] : skillGauges_) {
        // Capped at the target, so extra updates cannot run past it. A gauge without a gain per
        // frame is merely drawn again.
        gauge.skillExp = std::min(gauge.skillExp + gauge.addPerFrame, gauge.targetSkillExp);
        int next = skillExpOf(uId, gauge.skillLevel + 1);
        if (next != 0) {
            // Several skill levels gained in one frame show a single flash.
            bool first = true;
            // The level rises only as far as the character's own level, and at most to 5.
            while (next <= gauge.skillExp && gauge.skillLevel < gauge.finalSkillLevel && gauge.skillLevel < kSkillLevelCap) {
                if (first) {
                    first = false;
                    // "mask.skill_gauge2.bar" becomes "mask.skill_gauge2", the node the flash is
                    // placed on.
                    const std::string node = gauge.gaugePath.substr(0, gauge.gaugePath.rfind('.'));
                    if (engine::Node* holder = searchChild(node)) {
                        if (FlashSimpleLevelUp* flash = FlashSimpleLevelUp::create(FlashSimpleLevelUp::kSkillLevel)) {
                            flash->setPosition(engine::Vec2(holder->contentSize().width / 2, kSkillFlashY));
                            holder->addChild(flash);
                        }
                    }
                }
                ++gauge.skillLevel;
                next = skillExpOf(uId, gauge.skillLevel + 1);
                if (next == 0) break;
            }
            gauge.skillLevel = std::min(gauge.skillLevel, gauge.finalSkillLevel);
        }
        // A next total of 0 means the table has no further level. Taking the current experience as
        // the end fills the bar: with a floor of 300 and 420 gained, it shows 120 of 120.
        if (next == 0) next = static_cast<int>(gauge.skillExp);
        // The bar covers the current level only: with 140 experience between totals of 100 and 180
        // it stands at 40 of 80.
        const float floor = static_cast<float>(skillExpOf(uId, gauge.skillLevel));
        setProgressBarPercent(gauge.gaugePath, gauge.skillExp - floor, next - floor);
    }
}

// ---- touches ----

void ResultSceneLayer::skip() {
    // A touch acts on one state only. While a popup, a fade or a timer is in charge, the state is
    // kWaitRunning with nothing counting, and the touch has no effect.
    switch (waitState_) {
        case kWaitRunning:
            // Whatever counts finishes now; a step waiting on its timer is not hurried.
            while (supportLevel_.addExpPerFrame != 0) updateLevel(supportLevel_, kFriend, [this] { supportGaugeDone(); });
            while (playerLevel_.addExpPerFrame != 0) updateLevel(playerLevel_, kBase, [this] { waitState_ = kWaitGaugeDone; });
            if (countingUp_ && !countUps_.empty()) finishCountUps();
            break;
        case kWaitGaugeDone:
            // The state is taken back before the next step starts, so a second touch cannot start
            // that step again.
            waitState_ = kWaitRunning;
            if (playerLevel_.levelUps > 0) {
                createLevelUpFlash();
            } else {
                startEsoteric();
            }
            break;
        case kWaitBoxesOpen:
            waitState_ = kWaitRunning;
            // With the party bonus in force its popup comes first, and the support step waits for
            // its close button. If the popup cannot be made, the support step follows directly.
            if (UserParty::getOrCreate()->isOriginalDeckBonus()) {
                if (PopUpOriginalDeckBonus* bonus = PopUpOriginalDeckBonus::create()) {
                    addChild(bonus, 1);
                    bonus->setCommonButtonCallbackShort("close_button", [this, bonus](engine::Node*) {
                        bonus->close([this] { startFriend(); });
                    });
                    bonus->open();
                    break;
                }
            }
            startFriend();
            break;
        default:
            break;
    }
}

// ---- level-up and esoteric ----

void ResultSceneLayer::createLevelUpFlash() {
    levelUpFlash_ = FlashLevelUp::create();
    // Without the banner the popup step is called directly, as its loop callback would have done.
    if (!levelUpFlash_) {
        callbackLevelUpFlashFirstLoop();
        return;
    }
    addChild(levelUpFlash_);
    levelUpFlash_->_loopCallback = [this] { callbackLevelUpFlashFirstLoop(); };
    levelUpFlash_->setLoopCount(0);
}

void ResultSceneLayer::callbackLevelUpFlashFirstLoop() {
    const UserStatusValueEx& player = status();
    if (!levelUpPopup_) {
        startEsoteric();
        return;
    }
    // Each pair is the value before and after. Status points are shown as a gain from 0: 12 before
    // and 15 now give {0, 3}.
    levelUpPopup_->setData({actptMaxBefore_, player.getActptMax()}, {0, player.getStatusPt() - statusPtBefore_},
                           {friendMaxBefore_, player.getFriendMax()});
    // The banner's cover swallows every touch; left up, it would hold the popup's own button
    // out of reach, and only the 30 s would close it.
    if (levelUpFlash_ && levelUpFlash_->mask()) levelUpFlash_->mask()->setVisible(false);
    levelUpPopup_->open();
    // The close button and this timer lead to the same method, so the popup goes away even when
    // nobody touches it.
    scheduleOnce([this](float) { callbackLevelUpPopUpEnd(); }, kLevelUpPopupHold, "levelup_close");
}

void ResultSceneLayer::callbackLevelUpPopUpEnd() {
    // Whichever of button and timer comes first cancels the timer, and the open check turns a late
    // second call away, so the chain moves on once.
    unschedule("levelup_close");
    if (!levelUpPopup_ || !levelUpPopup_->isOpen()) return;
    levelUpPopup_->close([this] {
        if (!levelUpFlash_) {
            startEsoteric();
            return;
        }
        // The callback is exchanged before the banner is told to end; with the old one, its next
        // loop would open the level-up popup again.
        levelUpFlash_->_loopCallback = [this] { startEsoteric(); };
        levelUpFlash_->setLoopCount(0);
        levelUpFlash_->setEndFlg(true);
    });
}

void ResultSceneLayer::startEsoteric() {
    const int esotericId = status().getEsotericId();
    const int level = UserEsoteric::getOrCreate()->getValueFromPrimaryKey(esotericId)->level();
    // An unchanged level skips the popup. When it does open, only its close button leads on to the
    // rewards.
    if (esotericLevelBefore_ >= level || !esotericPopup_) {
        startReward();
        return;
    }
    esotericPopup_->open();
}

void ResultSceneLayer::callbackEsotericLevelUpPopup() {
    // A repeated press while the popup is closing is ignored, so startReward is not run twice.
    if (!esotericPopup_ || !esotericPopup_->isOpen()) return;
    esotericPopup_->close([this] { startReward(); });
}

// ---- rewards ----

void ResultSceneLayer::fadeFrameIn(const std::string& path, const engine::Vec2& from) {
    engine::Node* node = searchChild(path);
    if (!node) return;
    // The layout's position is the goal, and `from` is the offset to start at: a frame at home on
    // height 200 with an offset of 50 starts at 250 and moves back while it fades in.
    const engine::Vec2 home = node->position();
    node->setPosition(home + from);
    node->runAction(engine::Parallel::create({engine::Fade::in(kFrameMoveTime), engine::Move::to(kFrameMoveTime, home)}));
}

void ResultSceneLayer::startReward() {
    // Must be set before openRewardBox is called below, which does nothing outside the reward
    // step.
    rewardStep_ = true;
    if (engine::Node* base = searchChild(kBase)) {
        base->runAction(engine::Parallel::create(
            {engine::Fade::out(kFrameMoveTime), engine::Move::by(kFrameMoveTime, engine::Vec2(0, -kFrameMoveDistance))}));
    }
    fadeFrameIn(kRewardFrame1, engine::Vec2(0, kFrameMoveDistance));
    fadeFrameIn(kRewardFrame2, engine::Vec2(0, kFrameMoveDistance));
    // With no boxes at all the step is ready for a touch at once.
    if (baseBoxes_.empty() && specialBoxes_.empty()) {
        waitState_ = kWaitBoxesOpen;
    } else {
        openRewardBox();
    }
    if (mainStep() <= kLastTutorialStep) {
        scheduleOnce(
            [this](float) {
                if (parent()) TutorialService::getInstance()->attachTutorialLayer(parent());
            },
            kTutorialDelay, "result tutorial");
    }
}

void ResultSceneLayer::openRewardBox() {
    if (!rewardStep_) return;
    // A new number makes the timers of an earlier chain stale. When the scene is entered again
    // during this step, one new chain goes on with the boxes still closed.
    ++boxChain_;
    openBaseRewardBox(closedBaseBoxes_, kBaseBoxInterval, [this] { openSpecialRewardBox(); });
}

void ResultSceneLayer::openSpecialRewardBox() {
    openBaseRewardBox(closedSpecialBoxes_, kSpecialBoxInterval, [this] { waitState_ = kWaitBoxesOpen; });
}

void ResultSceneLayer::openBaseRewardBox(std::vector<FlashRewardBox*>& boxes, float interval, std::function<void()> done) {
    // `boxes` is one of the layer's own closed lists, held by reference across the timers. One box
    // opens per interval, and `done` runs right after the last one has started to open.
    if (boxes.empty()) {
        if (done) done();
        return;
    }
    const int chain = boxChain_;
    // The next timer is set from inside the current one's callback, so the key carries a running
    // number from 0 to 99 besides the interval and differs from that of the timer just firing.
    const std::string key = "reward box open" + std::to_string(boxKeyCounter_) + rateText(interval);
    boxKeyCounter_ = (boxKeyCounter_ + 1) % kBoxKeyWrap;
    scheduleOnce(
        [this, &boxes, interval, done = std::move(done), chain](float) {
            if (chain != boxChain_ || boxes.empty()) return;
            FlashRewardBox* box = boxes.front();
            // The box leaves the list before it plays, so a restarted chain does not open it
            // again.
            boxes.erase(boxes.begin());
            box->play(FlashRewardBox::kStateOpen);
            openBaseRewardBox(boxes, interval, done);
        },
        interval, key);
}

// ---- support and end ----

void ResultSceneLayer::startFriend() {
    // From here on, entering the scene again no longer touches the boxes.
    rewardStep_ = false;
    if (supportUserId_ == 0) {
        end();
        return;
    }
    UserFriend* friends = UserFriend::getOrCreate();
    // A friend sees the bond gauge, a stranger may be offered as a friend, and a battle without a
    // supporter has already ended above.
    if (friends->isFriend(supportUserId_)) {
        for (const char* path : {kRewardFrame1, kRewardFrame2}) {
            if (engine::Node* node = searchChild(path)) {
                node->runAction(engine::Parallel::create({engine::Fade::out(kFrameMoveTime),
                                                          engine::Move::by(kFrameMoveTime, engine::Vec2(0, -kFrameMoveDistance))}));
            }
        }
        fadeFrameIn(kFriend, engine::Vec2(0, -kFrameMoveDistance));
        if (engine::Node* title = searchChild("title_sprite1")) {
            title->runAction(engine::Parallel::create(
                {engine::Fade::out(kFrameMoveTime),
                 engine::Eased::in(engine::Move::by(kFrameMoveTime, engine::Vec2(-kFrameMoveDistance, 0)), kTitleEaseRate)}));
        }
        if (engine::Node* title = searchChild("title_sprite2")) {
            const engine::Vec2 home = title->position();
            title->setPosition(home - engine::Vec2(kFrameMoveDistance, 0));
            title->runAction(engine::Parallel::create(
                {engine::Fade::in(kFrameMoveTime), engine::Eased::in(engine::Move::to(kFrameMoveTime, home), kTitleEaseRate)}));
        }
        // The gain is the bond's present experience less what init kept: 120 before and 150 now
        // give 30. A gain of 0 still passes through the gauge and on to the end.
        supportLevel_.addExp = friends->getValueFromPrimaryKey(supportUserId_)->exp() - supportLevel_.exp;
        supportLevel_.finalExp = supportLevel_.exp + supportLevel_.addExp;
        // The gauge is started only after the friend frame has finished moving in.
        scheduleOnce([this](float) { startLevel(supportLevel_); }, kFrameMoveTime, "friend start");
        return;
    }
    auto row = friends->getValue().find(supportUserId_);
    if (row != friends->getValue().end()) {
        const int accept = row->second->accept_flg();
        // A row with one of these flags ends the step without an offer. A supporter with no row,
        // or with another flag, gets the friend offer, and its callback ends the step.
        if (accept == 0 || accept == 1 || accept == 3) {
            end();
            return;
        }
    }
    FriendBattleResultApplyLayer* offer = FriendBattleResultApplyLayer::create();
    if (!offer) {
        end();
        return;
    }
    addChild(offer);
    offer->start(static_cast<unsigned>(supportUserId_), [this] { end(); });
}

void ResultSceneLayer::supportGaugeDone() {
    // Reached when the bond gauge stops. Without a new bond level there is nothing to announce, so
    // the band and the rewards are both left out.
    if (supportLevel_.levelUps == 0) {
        end();
        return;
    }
    FlashStoryObi* band =
        FlashStoryObi::create(supportName_ + kBondText, [this](lwf::Movie*, lwf::Button*) { showBondRewards(); });
    if (!band) {
        showBondRewards();
        return;
    }
    band->addParent(searchChild("friend_frame.level_up_obi"));
}

void ResultSceneLayer::showBondRewards() {
    // The first level gained: at level 7 after 3 level-ups this is 5, so the rewards of levels 5
    // to 7 are fetched.
    const int first = supportLevel_.level - supportLevel_.levelUps + 1;
    const std::vector<std::string> rewards = FriendLevelRewardIni::getOrCreate()->getItemFormat(first, supportLevel_.level);
    if (rewards.empty()) {
        end();
        return;
    }
    FlashFriendLevelReward* flash = FlashFriendLevelReward::create(rewards, [this](engine::RefCounted*) { end(); });
    if (!flash) {
        end();
        return;
    }
    addChild(flash);
}

void ResultSceneLayer::setEndFlgLater() {
    // ResultScene::update polls this flag and leaves the screen when it is set, so the delay is
    // the last moment the result stays in view.
    scheduleOnce([this](float) { endFlg_ = true; }, kEndDelay, "result end");
}

void ResultSceneLayer::end() {
    // A stage counts as newly cleared when it was not in the list init kept. Only the first such
    // stage gets a popup, and its close button then sets the end flag.
    const std::vector<int> clears = UserInvasion::getOrCreate()->getClearStageIds();
    if (clears.size() > invasionClearsBefore_.size()) {
        for (int stageId : clears) {
            if (std::find(invasionClearsBefore_.begin(), invasionClearsBefore_.end(), stageId) != invasionClearsBefore_.end()) {
                continue;
            }
            if (PopUpInvasionResult* popup = PopUpInvasionResult::create(stageId)) {
                addChild(popup, 1);
                popup->setCommonButtonCallbackShort("close_button", [this](engine::Node*) { setEndFlgLater(); });
                popup->open();
                return;
            }
            // When the popup cannot be made, the search stops and the end flag is set as if
            // nothing new had been cleared.
            break;
        }
    }
    setEndFlgLater();
}
