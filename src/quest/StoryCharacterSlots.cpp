/*
 * Changes what the numbered character clips of a movie show: fill swaps in a character's images,
 * dressMain applies the player's equipment, and hide polls until a clip exists and then turns it
 * invisible.
 */
#include "quest/StoryCharacterSlots.h"

#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserCharacter.h"
#include "engine/Node.h"
#include "ui/LWFNodeEx.h"

std::string StoryCharacterSlots::clipPath(int slot) { return std::string(LWFNodeEx::kRoot) + ".chara" + std::to_string(slot); }

void StoryCharacterSlots::fill(LWFNodeEx* node, int slot, int uId) {
    if (!node) return;
    UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId)->replaceFlashImage("chara" + std::to_string(slot), node);
}

void StoryCharacterSlots::hide(engine::Node* owner, LWFNodeEx* node, int slot) {
    if (!owner || !node) return;
    // The key carries the slot number, so hides of several slots can wait on one owner at once and
    // each ends only its own polling.
    const std::string key = "chara" + std::to_string(slot) + "_visible false";
    const std::string path = clipPath(slot);
    owner->schedule(
        [owner, node, key, path](float) {
            lwf::Movie* clip = node->player()->findMovie(path);
            if (!clip) return;
            clip->setVisible(false);
            owner->unschedule(key);
        },
        0.0f, key);
}

void StoryCharacterSlots::dressMain(LWFNodeEx* node, const std::string& weaponImage) {
    if (!node) return;
    UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(node, weaponImage);
}

void StoryCharacterSlots::dressMain(LWFNodeEx* node) { dressMain(node, UserAvatarEquipment::kDefaultWeaponImage); }
