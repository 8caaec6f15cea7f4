/*
 * Runs a skill cut-in as a chain of movie events. Each start loads the movie, swaps in the
 * character's pictures, sets the labels and plays the variant for the side; letter_in then reveals
 * the labels. For a figure, chara_motion_start plays the attack motion, whose end sends the root
 * movie to its closing part. The end events lead to endStep, which hides the labels and reports
 * the end to the base.
 */
#include "battle/view/SkillInvokeLWF.h"

#include <fmt/format.h>

#include "battle/view/Character.h"
#include "data/master/CharacterMaster.h"
#include "data/master/EquipmentMaster.h"
#include "engine/Director.h"
#include "ui/LabelEx.h"
#include "ui/SystemUtils.h"

namespace {

// The id must have a row in the character master, as the result is dereferenced directly.
const CharacterMasterValueEx& characterRow(int characterId) {
    return *CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
}

}  // namespace

SkillInvokeLWF* SkillInvokeLWF::create() { return engine::createObject<SkillInvokeLWF>(); }

SkillInvokeLWF::~SkillInvokeLWF() = default;

bool SkillInvokeLWF::init() {
    // No movie is loaded here; that waits for createLWFExNode, when the character is known. The
    // two labels belong to this node and are reused by each start.
    if (!initWithoutCreate()) return false;
    characterId_ = 0;
    equipmentId_ = 0;
    const float scale = engine::Director::shared().contentScaleFactor();
    name_ = LabelEx::create("", 0);
    text_ = LabelEx::create("", 2);
    if (!name_ || !text_) return false;
    for (LabelEx* label : {name_, text_}) label->setTextColor({255, 255, 255, 255});
    name_->setFontSize(50 / scale);
    text_->setFontSize(28 / scale);
    addChild(name_, 100, kNameTag);
    addChild(text_, 101, kTextTag);
    setVisible(false);
    return true;
}

std::string SkillInvokeLWF::getSideWord(BattleBase::SideType side) {
    switch (side) {
        case BattleBase::kSideTypePlayer: return "friend";
        case BattleBase::kSideTypeEnemy: return "enemy";
        default: return "";
    }
}

// Joins variant and side: an illustration for the player gives "illust_friend", a figure for the
// enemy "skill_enemy".
std::string SkillInvokeLWF::getStartLabel(bool illustration, BattleBase::SideType side) {
    return (illustration ? "illust_" : "skill_") + getSideWord(side);
}

std::string SkillInvokeLWF::getLabelBySide() const { return getSideWord(side_); }

bool SkillInvokeLWF::createLWFExNode(int characterId, int equipmentId) {
    // Comes first because the handlers and picture replacements below are meant for the newly
    // loaded movie.
    createLWFNodeEx(kPath, 2);
    addEventHandler("letter_in", [this](lwf::Movie*, lwf::Button*) { letterIn(); });
    // The first end event's spelling is the movie's own.
    for (const char* event : {"skill_freind_end_end", "skill_enemy_end_end", "illust_friend_end", "illust_enemy_end"}) {
        addEventHandler(event, [this](lwf::Movie*, lwf::Button*) { endStep(); });
    }
    const bool illustration = replaceCharacterId(characterId);
    // Only the figure carries a weapon. With an illustration this is skipped, so equipmentId_
    // keeps its earlier value.
    if (!illustration) replaceEquipmentId(equipmentId);
    return illustration;
}

bool SkillInvokeLWF::replaceCharacterId(int characterId) {
    characterId_ = characterId;
    LWFNodeEx* node = getLWFNode();
    // The master row alone decides the variant, so the result is the same even when there is no
    // movie node to change.
    if (characterRow(characterId).illust_flag() != 0) {
        if (node) node->replaceImage("graphic_illust.png", fmt::format("image/chara/{}/_illust.png", characterId));
        return true;
    }
    if (node) node->replaceImage("chara.png", fmt::format("image/chara/{}/chara.png", characterId));
    return false;
}

void SkillInvokeLWF::replaceEquipmentId(int equipmentId) {
    equipmentId_ = equipmentId;
    LWFNodeEx* node = getLWFNode();
    if (!node) return;
    const std::string image =
        equipmentId == 0 ? "" : EquipmentMaster::getOrCreate()->getImagePath(equipmentId, EquipmentMaster::kImageTypeWeapon);
    node->replaceImage("chara_hime_graphic_weapon(ID).png", image);
}

void SkillInvokeLWF::start(int frameRate, int characterId, int equipmentId, const std::string& name,
                           const std::string& text, BattleBase::SideType side, BattleBase::AttackType attackType,
                           Callback callback) {
    const bool illustration = createLWFExNode(characterId, equipmentId);
    const float height = getLWFNode() ? getLWFNode()->getLwfContentSize().height : 0.0f;
    name_->setText(name);
    name_->setVisible(false);
    // Both labels are placed from the movie's height: at 1000 the name is at y -303 and the text
    // at -480. Without a node the height counts as 0.
    name_->setPosition(0, -0.3f * height - 3);
    text_->setText(SystemUtils::replaceLineFeed(text));
    text_->setVisible(false);
    text_->setPosition(0, -0.5f * height + 20);
    if (!illustration) {
        addEventHandler("chara_motion_start", [this, attackType](lwf::Movie*, lwf::Button*) { motionStart(attackType); });
    }
    // Stored for motionStart's later handler, which builds the closing label from it when the
    // motion ends.
    side_ = side;
    BattleLWFBase::start(getStartLabel(illustration, side), std::move(callback));
    const int element = characterRow(characterId).element();
    // The element number serves as the frame number: element 3 holds bg and eff1 to eff14 at frame
    // 3.
    stopMovieAt("bg", element);
    for (int n = 1; n <= kBgElementMovies; ++n) stopMovieAt(fmt::format("eff{}", n), element);
    // A rate of 0 means no override.
    if (frameRate != 0) setFrameRate(frameRate);
}

void SkillInvokeLWF::letterIn() {
    for (LabelEx* label : {name_, text_}) {
        label->setOpacity(255);
        label->setVisible(true);
    }
}

// Plays the attack motion in the chara movie, then waits for the event named after it, the label
// plus "_end". That event moves the root to "skill_friend_end" or "skill_enemy_end" and stops the
// figure. An attack type without a label returns early, so neither the motion nor this jump is set
// up.
void SkillInvokeLWF::motionStart(BattleBase::AttackType attackType) {
    const std::string label = Character::getFrameLabelByAttackType(attackType);
    if (label.empty()) return;
    if (lwf::Movie* chara = searchMovie("chara")) chara->gotoAndPlay(label);
    addEventHandler(label + "_end", [this](lwf::Movie*, lwf::Button*) {
        if (LWFNodeEx* node = getLWFNode()) node->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "skill_" + getLabelBySide() + "_end");
        if (lwf::Movie* chara = searchMovie("chara")) chara->stop();
    });
}

// The labels are children of this node and not part of the movie, so they have to be hidden here
// by hand before the end is reported.
void SkillInvokeLWF::endStep() {
    name_->setVisible(false);
    text_->setVisible(false);
    eventEnd();
}
