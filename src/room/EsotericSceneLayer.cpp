/*
 * Shows the one esoteric skill that the status record names. init puts the dressed character view
 * on the stage once, while setLayout can be called again to refill the texts and icons. setLayout
 * takes the skill id from the status record and uses that id as the key into both the user's table
 * and the master table.
 */
#include "room/EsotericSceneLayer.h"

#include "data/master/EsotericMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserStatus.h"
#include "ui/AvatarCharaView.h"

bool EsotericSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    engine::Node* stage = searchChild("character_stage");
    AvatarCharaView* view = AvatarCharaView::createOwn();
    if (stage && view) {
        view->setScale(0.25f);
        // Centred across and at 65% of the height: a stage of 200 by 400 puts the view at (100,
        // 260).
        view->setPosition(stage->contentSize().width * 0.5f, stage->contentSize().height * 0.65f);
        stage->addChild(view);
    }
    return true;
}

void EsotericSceneLayer::setLayout() {
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    // Without a status record the id is 0, and both lookups below go on with that key.
    const int id = status ? status->getEsotericId() : 0;
    UserEsoteric* owned = UserEsoteric::getOrCreate();
    const UserEsotericValueEx user = *owned->getValueFromPrimaryKey(id);
    const EsotericMasterValueEx master = *EsotericMaster::getOrCreate()->getValueFromPrimaryKey(id);
    setLabelString("esoteric_frame.name", master.name());
    setLabelString("esoteric_frame.name_kana", master.name_kana());
    setLabelString("esoteric_frame.simple_comment.text", master.set_comment());
    setLabelString("kind.text", master.makeKindName());
    setLabelString("chant.text", master.makeChantName());
    setLabelString("target.text", master.makeTargetName());
    setLabelStringFromInt("inte.text", master.cost());
    master.rankIconProc(this, "esoteric_frame.");
    user.levelIconProc(this, "level.icon");
    // The new mark goes once nothing is new; this screen never shows it again.
    if (!owned->isNewRelease()) setVisibleFromNameList({"change_button.icon"}, false, false);
}
