/*
 * Plays a roster character in a movie: swaps in its picture and weapon, picks battle motions from
 * tables and passes the movie's events on to the caller. init loads the movie first, as the
 * pictures, events and motions all work on it, and binds the attack events once. Those handlers
 * read the callback slots when an event fires, so starting an attack only has to refill the slots.
 * Gender and the LR flag, read from the character data in init, choose among the motions of an
 * equipment kind.
 */
#include "ui/CharaView.h"

#include <fmt/format.h>

#include "ui/UiDataProvider.h"

namespace {

// The counts decide how many hit events registerAttackEvents binds, so a label left out here, or
// given too low a count, would have hits that reach no callback.
std::map<std::string, int> makeAttackHits() {
    std::map<std::string, int> hits;
    for (const char* label : {"attack1", "attack2", "attack3", "attack4", "attack5", "attack6", "attack7", "attack8",
                              "attack9", "attack10", "complex_attack7", "LR_attack1", "LR_attack4", "LR_attack7"})
        hits[label] = 1;
    for (const char* label :
         {"attack11", "complex_attack1", "complex_attack4", "LR_attack2", "LR_attack5", "LR_attack8"})
        hits[label] = 2;
    for (const char* label : {"attack12", "complex_attack2", "complex_attack3", "complex_attack5", "complex_attack6",
                              "LR_attack3", "LR_attack6", "LR_attack9"})
        hits[label] = 3;
    return hits;
}

// One equipment kind's motions: its stance by gender, then its attacks of 1 to 3 hits, each as
// (other characters, LR characters).
struct KindMotions {
    const char* stance;
    const char* maleStance;
    // The first index is the hit count less one; the second is 0 for other characters and 1 for
    // LR.
    const char* attacks[3][2];
};

const KindMotions* motionsOf(int kind) {
    static const KindMotions kKinds[] = {
        {"attack_wait5", "attack_wait5", {{"attack10", "attack10"}, {"attack11", "attack11"}, {"attack12", "attack12"}}},
        {"attack_wait8", "attack_wait3",
         {{"attack3", "LR_attack7"}, {"complex_attack1", "LR_attack8"}, {"complex_attack2", "LR_attack9"}}},
        {"attack_wait6", "attack_wait1",
         {{"attack1", "LR_attack1"}, {"complex_attack1", "LR_attack2"}, {"complex_attack3", "LR_attack3"}}},
        {"attack_wait6", "attack_wait1",
         {{"attack6", "LR_attack4"}, {"complex_attack4", "LR_attack5"}, {"complex_attack5", "LR_attack6"}}},
        {"attack_wait8", "attack_wait3",
         {{"attack2", "LR_attack7"}, {"complex_attack1", "LR_attack8"}, {"complex_attack3", "LR_attack9"}}},
        {"attack_wait6", "attack_wait1",
         {{"attack2", "LR_attack1"}, {"complex_attack1", "LR_attack2"}, {"complex_attack5", "LR_attack3"}}},
        {"attack_wait7", "attack_wait2",
         {{"attack6", "LR_attack4"}, {"complex_attack4", "LR_attack5"}, {"complex_attack6", "LR_attack6"}}},
        {"attack_wait7", "attack_wait2",
         {{"attack1", "LR_attack4"}, {"complex_attack1", "LR_attack5"}, {"complex_attack3", "LR_attack6"}}},
        // 8, 9 and 10 share their motions.
        {"attack_wait7", "attack_wait2",
         {{"attack3", "LR_attack7"}, {"complex_attack1", "LR_attack8"}, {"complex_attack2", "LR_attack9"}}},
    };
    // The table has nine rows for eleven kinds: 0 to 7 have their own, and 8, 9 and 10 all read
    // row 8. This check must stay in step with the table, as the index is not checked again.
    if (kind < 0 || kind > 10) return nullptr;
    return &kKinds[kind < 8 ? kind : 8];
}

}  // namespace

const std::map<std::string, int> CharaView::kAttackHits = makeAttackHits();

CharaView* CharaView::create(int characterId, int weaponId, bool swallowTouches) {
    return engine::createObject<CharaView>(characterId, weaponId, swallowTouches);
}

CharaView::~CharaView() = default;

bool CharaView::init(int characterId, int weaponId, bool swallowTouches) {
    if (!LWFNodeEx::init(kMoviePath)) return false;
    setLwfAnchorPoint({0.5f, 0.5f});
    setLwfScale(kMovieScale, kMovieScale);
    // Set apart from any real id, so that both pictures are always replaced.
    charaId_ = -1;
    weaponId_ = -1;
    replaceCharaId(characterId);
    replaceWeaponId(weaponId);
    GotoAndPlayMovie("wait");
    // Kept for clone, which passes it on to the copy.
    swallowTouches_ = swallowTouches;
    registerTouchListener(swallowTouches);
    setDirection(CharaUtil::kDirectionNone);
    registerAttackEvents();
    const UiDataProvider::CharacterLook look = UiDataProvider::get().character(characterId);
    gender_ = look.gender;
    isLR_ = look.rarity == kRarityLR;
    return true;
}

void CharaView::registerAttackEvents() {
    for (const auto& [label, hits] : kAttackHits) {
        for (int n = 1; n <= hits; ++n) {
            // For "attack11", with 2 hits, this binds "attack11_hit_1" and "attack11_hit_2", which
            // call the same slot with 1 and 2. The slot is empty before the first attack and after
            // clearHitFunc.
            setCommandEvent(
                fmt::format("{}_hit_{}", label, n),
                [this, n](lwf::Movie*, lwf::Button*) {
                    if (hitCallback_) hitCallback_(n);
                },
                this);
        }
    }
    // Takes a pointer to the member, not its present value, so that the handler calls whatever
    // callback is in the slot when the event arrives.
    auto bind = [this](const char* event, Callback CharaView::*slot) {
        setCommandEvent(
            event,
            [this, slot](lwf::Movie*, lwf::Button*) {
                if (this->*slot) (this->*slot)();
            },
            this);
    };
    bind(kApproachEvent, &CharaView::approachCallback_);
    bind(kMoveBackEvent, &CharaView::moveBackCallback_);
    bind(kMoveFrontEvent, &CharaView::moveFrontCallback_);
}

void CharaView::replaceCharaId(int characterId) {
    if (characterId == charaId_) return;
    charaId_ = characterId;
    replaceImage(kCharaImage, fmt::format("image/chara/{}/chara.png", characterId));
}

void CharaView::replaceCharaIdAndWeaponId(int characterId, int weaponId) {
    replaceCharaId(characterId);
    replaceWeaponId(weaponId);
}

std::string CharaView::getAttackMotionLabelByEquipmentKind(int kind, int type, int gender, bool isLR) {
    const KindMotions* motions = motionsOf(kind);
    if (!motions || type < 0 || type > 3) return "attack_wait1";
    // Within a kind, the stance depends on gender alone and an attack on isLR alone: kind 1 with
    // type 0 gives "attack_wait3" for gender 1 and "attack_wait8" otherwise, while type 2 gives
    // "LR_attack8" for LR and "complex_attack1" otherwise.
    if (type == 0) return gender == 1 ? motions->maleStance : motions->stance;
    return motions->attacks[type - 1][isLR ? 1 : 0];
}

void CharaView::gotoAndPlayMovieAttack(const std::string& label, Callback endCallback, HitCallback hitCallback,
                                       Callback approachCallback, Callback moveBackCallback,
                                       Callback moveFrontCallback) {
    // A label the base does not know starts no motion and drops endCallback, yet the four slots
    // below are still replaced.
    GotoAndPlayMovieWithEndFunc(label, std::move(endCallback));
    hitCallback_ = std::move(hitCallback);
    approachCallback_ = std::move(approachCallback);
    moveBackCallback_ = std::move(moveBackCallback);
    moveFrontCallback_ = std::move(moveFrontCallback);
}

void CharaView::gotoAndPlayMovieAttack(int equipmentKind, int motionType, Callback endCallback,
                                       HitCallback hitCallback, Callback approachCallback, Callback moveBackCallback,
                                       Callback moveFrontCallback) {
    gotoAndPlayMovieAttack(getAttackMotionLabelByEquipmentKind(equipmentKind, motionType, gender_, isLR_),
                           std::move(endCallback), std::move(hitCallback), std::move(approachCallback),
                           std::move(moveBackCallback), std::move(moveFrontCallback));
}

void CharaView::gotoAndPlayMovieAttackWait(int equipmentKind) {
    GotoAndPlayMovie(getAttackMotionLabelByEquipmentKind(equipmentKind, 0, gender_, isLR_));
}

// Later hits of a running attack find the slot empty and do nothing; the end, approach and move
// callbacks stay in place.
void CharaView::clearHitFunc() { hitCallback_ = nullptr; }

CharaView* CharaView::clone() const {
    // Goes through create, so the copy loads its own movie and binds its own touch listener and
    // events; this view's attack callbacks are not carried over.
    CharaView* copy = create(charaId_, weaponId_, swallowTouches_);
    if (!copy) return nullptr;
    copy->GotoAndPlayMovie(copy->getCurrentLabel(copy->getCurrentInstance()));
    copy->setDirection(getDirection());
    copy->setScaleX(scaleX());
    copy->setScaleY(scaleY());
    if (globalZ() != 0) copy->setGlobalZ(globalZ());
    if (localZ() != 0) copy->setLocalZ(localZ());
    return copy;
}
