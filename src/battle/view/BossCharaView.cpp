/*
 * Drives a boss movie whose motions are labels of one timeline. init() picks the movie by view
 * type, puts the character's picture into it and binds every event once; each play method then
 * stores its callbacks and starts a label. Movie events later call whatever is stored at that
 * moment. The end step inherited from the base hides the boss, so it stays unseen until another
 * motion starts.
 */
#include "battle/view/BossCharaView.h"

#include <fmt/format.h>

#include "core/PHPDefine.h"

const char* const BossCharaView::kEndEvents[8] = {"entry_end",  "appeal_end", "walk_end",   "attack1_end",
                                                  "skill1_end", "skill2_end", "damage_end", "down_end"};
const char* const BossCharaView::kHitEvents[2] = {"attack1_effect_1", "attack1_hit1"};
const char* const BossCharaView::kEffectEvents[3] = {"skill1_effect_1", "skill2_effect_1", "skill1_effect"};

namespace {
// The picture of each boss that the character's picture replaces.
const char* pictureOf(int viewType) {
    // These names must match the images inside each movie. A new view type needs a case here and
    // in getFilePath(): without a path init() fails, without a picture name the movie keeps its
    // own image.
    switch (viewType) {
        case PHPDefine::kCharaViewTypeGolem: return "PACK_boss_golem.png";
        case PHPDefine::kCharaViewTypeRobot: return "PACK_boss_robot.png";
        case PHPDefine::kCharaViewTypeDragon: return "PACK_dragon.png";
        default: return nullptr;
    }
}
}  // namespace

BossCharaView* BossCharaView::create(int viewType, int characterId) {
    return engine::createObject<BossCharaView>(viewType, characterId);
}

BossCharaView::~BossCharaView() = default;

std::string BossCharaView::getFilePath(int viewType) {
    switch (viewType) {
        case PHPDefine::kCharaViewTypeGolem: return "boss_golem/boss_golem.lwf";
        case PHPDefine::kCharaViewTypeRobot: return "boss_robot/boss_robot.lwf";
        case PHPDefine::kCharaViewTypeDragon: return "boss_dragon/boss_dragon.lwf";
        default: return "";
    }
}

bool BossCharaView::init(int viewType, int characterId) {
    const std::string file = getFilePath(viewType);
    // An unknown view type stops here, before any movie is loaded.
    if (file.empty()) return false;
    if (!BattleLWFBase::init(kMovieFolder + file, 0)) return false;
    LWFNodeEx* movie = getLWFNode();
    // The base init() succeeds even when the movie does not load, so that case is caught here,
    // before the movie is used.
    if (!movie) return false;
    if (const char* picture = pictureOf(viewType))
        movie->replaceImage(picture, fmt::format("image/chara/{}/chara.png", characterId));
    viewType_ = viewType;
    // The base init() leaves the node hidden; a boss is to be seen before its first motion.
    setVisible(true);
    // Every boss movie is mirrored, the robot's too: the picture it wears is a character's, drawn
    // facing right like every picture, and a boss stands on the right facing the party.
    movie->setLwfFlipX(true);

    // The listener sits on the movie node, but the handlers pass this view on, so the owner is
    // told of the boss and not of its movie.
    installTouchListener(
        movie, true, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });

    // Kept, not cleared: every end event runs the latest motion's callback.
    for (const char* event : kEndEvents) addEventHandler(event, [this](lwf::Movie*, lwf::Button*) { eventEnd(); });
    // The handlers look up the callback when the event fires, so binding once is enough for every
    // later attack. Each event that fires reports 1.
    for (const char* event : kHitEvents) {
        addEventHandler(event, [this](lwf::Movie*, lwf::Button*) {
            if (hitCallback_) hitCallback_(1);
        });
    }
    // Both skills share effectCallback_, so the effect events of either one call the latest
    // callback stored.
    for (const char* event : kEffectEvents) {
        addEventHandler(event, [this](lwf::Movie*, lwf::Button*) {
            if (effectCallback_) effectCallback_();
        });
    }
    return true;
}

void BossCharaView::playEntry(Callback endCallback) { start("entry", std::move(endCallback)); }
void BossCharaView::playAppeal(Callback endCallback) { start("appeal", std::move(endCallback)); }
void BossCharaView::playDamage(Callback endCallback) { start("damage", std::move(endCallback)); }
void BossCharaView::playDown(Callback endCallback) { start("down", std::move(endCallback)); }
// The empty callback clears the stored one; otherwise the end of a walk would run the callback of
// the motion before it again.
void BossCharaView::playWalk() { start("walk", {}); }
void BossCharaView::playWait() { start("wait", {}); }

void BossCharaView::playAttack(Callback endCallback, HitCallback hitCallback) {
    // Stored before the start so that the first hit event already finds it. It stays until the
    // next playAttack(), as start() replaces only the end callback.
    hitCallback_ = std::move(hitCallback);
    start("attack1", std::move(endCallback));
}

void BossCharaView::playSkill1(Callback endCallback, Callback effectCallback) {
    effectCallback_ = std::move(effectCallback);
    start("skill1", std::move(endCallback));
}

void BossCharaView::playSkill2(Callback endCallback, Callback effectCallback) {
    // Only the golem plays "skill2". For the others the call becomes a full skill 1, so its end
    // and effect arrive through the skill 1 events.
    if (viewType_ != PHPDefine::kCharaViewTypeGolem) {
        playSkill1(std::move(endCallback), std::move(effectCallback));
        return;
    }
    effectCallback_ = std::move(effectCallback);
    start("skill2", std::move(endCallback));
}

bool BossCharaView::isPlayingDown() const {
    // Asks the movie for its current label, so there is no flag to reset when another motion
    // starts.
    return getLWFNode() && getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot) == "down";
}

engine::Size BossCharaView::getContentSize() const {
    const engine::Size size = getLWFNode() ? getLWFNode()->getLwfContentSize() : engine::Size();
    // The reported size is smaller than the movie for two kinds: 400 x 300 becomes 300 x 225 for
    // the robot and 320 x 240 for the dragon. The golem reports the full size.
    switch (viewType_) {
        case PHPDefine::kCharaViewTypeRobot: return {size.width * 0.75f, size.height * 0.75f};
        case PHPDefine::kCharaViewTypeDragon: return {size.width * 0.8f, size.height * 0.8f};
        default: return size;
    }
}

void BossCharaView::pause() {
    BattleLWFBase::pause();
    // The movie's player has its own active state, switched along with the node's; resume() must
    // undo both.
    if (getLWFNode()) getLWFNode()->player()->setActive(false);
}

void BossCharaView::resume() {
    BattleLWFBase::resume();
    if (getLWFNode()) getLWFNode()->player()->setActive(true);
}

// The began handler returns the owner's answer, so the owner decides whether the touch is taken.
bool BossCharaView::onTouchBegan(engine::Touch* touch, engine::Event* event) { return ownerTouchBegan(touch, event, this); }

void BossCharaView::onTouchMoved(engine::Touch* touch, engine::Event* event) { ownerTouchMoved(touch, event, this); }

void BossCharaView::onTouchEnded(engine::Touch* touch, engine::Event* event) { ownerTouchEnded(touch, event, this); }
