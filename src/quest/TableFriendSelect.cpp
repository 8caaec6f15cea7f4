/*
 * Shows the support candidates that StoryManager supplies. init fixes the row count and cell size,
 * while csbDataConvert fetches the list again for each cell and fills texts, face, marks and
 * character slots from the entry at that index. Nodes added by hand carry one shared tag, by which
 * the next fill finds and removes them.
 */
#include "quest/TableFriendSelect.h"

#include "data/ini/QuestSupportRewardIni.h"
#include "data/master/DegreeMaster.h"
#include "data/user/UserFriend.h"
#include "quest/StoryManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/IconLevelSprite.h"
#include "ui/MainCharacterIcon.h"

namespace {

constexpr const char* kFace = "background.main_character_icon";
// What a cell adds to its layout, taken off again before the cell shows another row.
constexpr int kAddedTag = 880401;

// Loops because one call may leave further children with the same tag. A null node is accepted and
// does nothing.
void removeAdded(engine::Node* node) {
    while (node && node->childByTag(kAddedTag)) node->removeChildByTag(kAddedTag);
}

}  // namespace

std::string TableFriendSelect::characterIconPath(size_t k) { return "background.character_icon" + std::to_string(k); }

bool TableFriendSelect::init() {
    rowCount_ = StoryManager::getOrCreate()->getFriendAndGuestData().size();
    cellSize_ = kCellSize;
    if (!CSTableView::init(kCellFile, kViewSize)) return false;
    setPosition(kPosition);
    setKeepSoundFlg(false);
    return true;
}

void TableFriendSelect::csbDataConvert(CSLoaderEx* layout, size_t index) {
    // The list may have changed since the row count was taken, so the index is checked against
    // this fresh copy.
    const std::vector<StoryManager::FriendAndGuestData> list = StoryManager::getOrCreate()->getFriendAndGuestData();
    if (!layout || index >= list.size()) return;
    const StoryManager::FriendAndGuestData& d = list[index];
    layout->setLabelString("background.degree.text", d.degree_id == 0 ? std::string(kNoDegree)
                                                                       : DegreeMaster::getOrCreate()->getValueFromPrimaryKey(d.degree_id)->name());
    layout->setLabelString("background.name.text", d.name);

    // The face takes the worn avatars' picture; its marks stay, the level badge is this row's.
    if (MainCharacterIcon* face = MainCharacterIcon::create(d.body_avatar_id, d.head_avatar_id, d.acc_avatar_id,
                                                            MainCharacterIcon::kScale80IconSize)) {
        layout->replaceSprite(kFace, face);
    }
    // Looked up only after the replacement above, so the badge goes on the face now in the layout.
    if (engine::Node* faceNode = layout->searchChild(kFace)) {
        removeAdded(faceNode);
        if (IconLevelSprite* level = IconLevelSprite::create(d.user_lv)) {
            level->setTag(kAddedTag);
            level->addParent(faceNode);
            level->setPositionY(level->position().y + kLevelRaise);
        }
    }

    const bool isFriend = UserFriend::getOrCreate()->isFriend(d.own_id);
    // The two mark lists get opposite visibility, so a cell reused for the other kind of player
    // switches fully.
    layout->setVisibleFromNameList({std::string(kFace) + ".friend_font", "background.level.point", "background.level.title"},
                                   isFriend, false);
    layout->setVisibleFromNameList({std::string(kFace) + ".guest_font", "background.level.guest_message"}, !isFriend,
                                   false);
    if (isFriend) layout->setLabelStringFromInt("background.level.point", d.friend_lv);
    layout->setLabelStringFromInt("background.coin.point", QuestSupportRewardIni::getOrCreate()->getFriendPoint(isFriend));

    // Every slot the cell has is emptied, so a reused cell shows nothing of its last row.
    for (size_t k = 1;; ++k) {
        engine::Node* slot = layout->optionalChild(characterIconPath(k));
        if (!slot) break;
        removeAdded(slot);
        // Skips instead of stopping, so the slots after the last character are still emptied: with
        // two characters and five slots, slots 3 to 5 are only cleared.
        if (k > d.characters.size()) continue;
        const UserCharacterValueEx& character = d.characters[k - 1];
        if (character.character_id() == 0) continue;
        CharaIconSprite* icon = CharaIconSprite::create(character.character_id(), false, 0);
        if (!icon) continue;
        icon->setTag(kAddedTag);
        const engine::Size& size = slot->contentSize();
        icon->setPosition(size.width / 2, size.height / 2);
        slot->addChild(icon);
        // The badge hangs on the icon, not on the slot, so it needs no tag and goes when the icon
        // is removed.
        if (IconLevelSprite* level = IconLevelSprite::create(character.lv())) level->addParent(icon);
    }
}
