/*
 * Fills a popup about the character line behind a side-story stage. setData() goes from the stage
 * to its root id and from there to the line's members, then draws an icon for each member that has
 * a place and the one of highest rarity standing. Each place it draws into is emptied first.
 */
#include "quest/PopUpSideStoryKeyCharacter.h"

#include "data/master/CharacterMaster.h"
#include "data/master/StageMaster.h"
#include "ui/CharaIconSprite.h"
#include "ui/CharaView.h"

bool PopUpSideStoryKeyCharacter::init() {
    if (!initQuestPopup("PopUpSideStoryKeyCharacter", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpSideStoryKeyCharacter::setData(int stageId) {
    const int rootId = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->side_story_chara_id();
    const std::vector<CharacterMasterValueEx> line = CharacterMaster::getOrCreate()->getCharacterListFromCharacterRootId(rootId);
    // A root without rows leaves the popup as its layout has it.
    if (line.empty()) return;
    setLabelString("background.name", line.front().name());
    const CharacterMasterValueEx* best = nullptr;
    for (size_t n = 1; n <= line.size(); ++n) {
        const CharacterMasterValueEx& member = line[n - 1];
        // The places count from 1, so line[0] goes to icon1.
        const std::string path = "background.icon" + std::to_string(n);
        if (engine::Node* place = searchChild(path)) {
            place->removeAllChildren();
            if (CharaIconSprite* icon = CharaIconSprite::create(member.character_id(), false, 0)) {
                icon->setScale(kIconScale);
                addChildCenter(path, icon);
            }
        }
        // Strictly greater, so the earlier member wins a tie: rarities 3, 5, 5 pick the second.
        if (!best || member.rarity() > best->rarity()) best = &member;
    }
    if (engine::Node* place = searchChild("background.chara_node")) {
        place->removeAllChildren();
        // best is set by now, since an empty line has already returned.
        if (CharaView* view = CharaView::create(best->character_id(), 0, false)) {
            view->GotoAndPlayMovie("wait");
            addChildCenter("background.chara_node", view);
        }
    }
}
