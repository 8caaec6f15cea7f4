/*
 * Plays a cut-in movie with avatar pictures swapped in and two text labels laid over it. start
 * loads the movie, plays the label of the given side, fills in texts and pictures and registers
 * handlers. From there the movie's events lead: letter_in shows the texts, bg_in starts the
 * background, chara_motion_start begins the attack, and the attack's end jumps to the closing
 * label, whose own end event finishes the cut-in.
 */
#include "battle/view/EsotericCutInLWF.h"

#include <fmt/format.h>

#include "battle/view/EsotericCutInBgLWF.h"
#include "battle/view/SkillInvokeLWF.h"
#include "data/master/AvatarMaster.h"
#include "ui/LabelEx.h"

EsotericCutInLWF* EsotericCutInLWF::create() { return engine::createObject<EsotericCutInLWF>(); }

EsotericCutInLWF::~EsotericCutInLWF() = default;

bool EsotericCutInLWF::init() { return initWithoutCreate(); }

std::string EsotericCutInLWF::getLabelBySide(BattleBase::SideType side) { return SkillInvokeLWF::getSideWord(side); }

std::string EsotericCutInLWF::getAvatarImagePath(int avatarId, const char* file) {
    if (avatarId == 0) return "";
    const int setId = AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId)->set_id();
    if (setId == 0) return LWFNodeEx::kOriginImage;
    return fmt::format("image/avatar/{}/{}", setId, file);
}

void EsotericCutInLWF::createLWFNodeEx() {
    BattleLWFBase::createLWFNodeEx(kPath, 2);
    addEventHandler("letter_in", [this](lwf::Movie*, lwf::Button*) {
        if (!name_) return;
        name_->setVisible(true);
        kana_->setVisible(true);
    });
    addEventHandler("bg_in", [this](lwf::Movie*, lwf::Button*) {
        if (background_) background_->runStart();
    });
    // The labels are made once and reused by later starts, while the handlers above are registered
    // again with each load.
    if (name_) return;
    const float height = getLWFNode() ? getLWFNode()->getLwfContentSize().height : 0.0f;
    name_ = LabelEx::create("name", 2);
    kana_ = LabelEx::create("kana", 2);
    if (!name_ || !kana_) {
        // Keeps both or neither, since the letter_in handler tests only name_ before it uses
        // kana_.
        name_ = kana_ = nullptr;
        return;
    }
    name_->setFontSize(28);
    name_->setAnchor({0.5f, 0.0f});
    // Places the name 38 above the movie's bottom edge: a height of 960 gives -480 + 38 = -442.
    // The reading then sits directly on top of it.
    name_->setPosition(0, -0.5f * height + 38);
    name_->setVisible(false);
    addChild(name_, 2);
    kana_->setFontSize(12);
    kana_->setAnchor({0.5f, 0.0f});
    kana_->setPosition(name_->positionX(), name_->positionY() + name_->contentSize().height);
    kana_->setVisible(false);
    addChild(kana_, 2);
}

void EsotericCutInLWF::start(int frameRate, BattleBase::SideType side, EsotericCutInBgLWF* background,
                             const std::string& name, const std::string& kana, int weaponAvatarId, int headAvatarId,
                             int bodyAvatarId, int otherAvatarId) {
    createLWFNodeEx();
    if (!name_ || !kana_) return;
    const std::string label = "ougi_" + getLabelBySide(side);
    BattleLWFBase::start(label, {});
    name_->setText(name);
    kana_->setText(kana);
    if (LWFNodeEx* node = getLWFNode()) {
        node->replaceImage("chara_hime_graphic_weapon(ID).png", getAvatarImagePath(weaponAvatarId, "weapon.png"));
        node->replaceImage("chara_hime_head.png", getAvatarImagePath(headAvatarId, "chara_head.png"));
        node->replaceImage("chara_hime_body.png", getAvatarImagePath(bodyAvatarId, "chara_body.png"));
        node->replaceImage("chara_hime_acc.png", getAvatarImagePath(otherAvatarId, "acc.png"));
        node->replaceImage("chara_hime_acc_u.png", getAvatarImagePath(otherAvatarId, "acc_u.png"));
        node->replaceImage("chara_hime_acc_d.png", getAvatarImagePath(otherAvatarId, "acc_d.png"));
    }
    addEventHandler("chara_motion_start", [this, side](lwf::Movie*, lwf::Button*) { motionStart(side); });
    // This is the end of the label motionStart plays last, not of the one started above: for a
    // label ougi_x, the closing label is ougi_x_end and its event ougi_x_end_end.
    addEndEvent(label + "_end_end");
    // The bg_in handler reads this field when it fires, so null just means that no background
    // starts.
    background_ = background;
    if (frameRate != 0) setFrameRate(frameRate);
}

void EsotericCutInLWF::motionStart(BattleBase::SideType side) {
    if (lwf::Movie* chara = searchMovie("chara")) chara->gotoAndPlay("attack4");
    addEventHandler("attack4_end", [this, side](lwf::Movie*, lwf::Button*) {
        if (lwf::Movie* chara = searchMovie("chara")) chara->stop();
        // Played straight on the root, so that the stored end callback stays.
        if (LWFNodeEx* node = getLWFNode()) node->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, "ougi_" + getLabelBySide(side) + "_end");
        // No null check is needed, because start returns before registering this path when the
        // labels are missing.
        name_->setVisible(false);
        kana_->setVisible(false);
    });
}
