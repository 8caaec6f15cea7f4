#include "quest/PopUpInvasionResult.h"

#include <string>

#include "data/master/StageMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserInvasion.h"
#include "ui/CharaIconSprite.h"

bool PopUpInvasionResult::init(int stageId) {
    if (!initQuestPopup("PopUpInvasionResult", {"close_button"})) return false;
    setLabelString("background.progress_data.stage_name", StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->name());
    const std::string bar = kProgress;
    setLabelString(bar + ".icon_node.frame.num", "100%");
    setProgressBarPercent(bar + ".bar", 100.0f);
    if (engine::Node* icon = searchChild(bar + ".icon_node")) {
        const engine::Node* track = searchChild(bar);
        icon->setPositionX(track ? track->contentSize().width : 0.0f);
    }
    setVisibleFromNameList({bar + ".icon_node.icon1", bar + ".icon_node.icon2"}, false, false);
    const UserInvasionValue* row = UserInvasion::getOrCreate()->getValueFromPrimaryKey(stageId);
    for (int n = 1; n <= kSlots; ++n) {
        engine::Node* slot = searchChild("background.chara_icon" + std::to_string(n));
        if (!slot) continue;
        slot->removeAllChildren();
        const int uId = row->slot(n);
        if (uId == 0) continue;
        const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->character_id();
        CharaIconSprite* icon = CharaIconSprite::create(characterId, false, 0);
        if (!icon) continue;
        const float width = icon->contentSize().width;
        if (width > 0) icon->setScale(slot->contentSize().width / width);
        icon->setPosition(engine::Vec2(slot->contentSize().width / 2, slot->contentSize().height / 2));
        slot->addChild(icon);
    }
    return true;
}
