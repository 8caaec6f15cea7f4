/*
 * Builds an equipment's thumbnail and lays optional marks over it. Creation looks the picture path
 * up through UiDataProvider and passes it to the base icon; the show methods then add overlay
 * images, placed within kIconSize, to the icon that create returned.
 */
#include "ui/EquipIcon.h"

#include <array>

#include <fmt/format.h>

#include "ui/UiDataProvider.h"

namespace {
// Indexed by StatusType itself, so the order must follow the enum; a new status needs an entry
// here and a higher upper bound in showStatus.
const std::array<const char*, 6> kStatusCaptions = {
    "image/icon/thumbnail_font028.png",  // level
    "image/icon/thumbnail_font011.png",  // HP
    "image/icon/thumbnail_font07.png",   // attack
    "image/icon/thumbnail_font013.png",  // defense
    "image/icon/thumbnail_font08.png",   // speed
    "image/icon/thumbnail_font029.png",  // critical
};
const std::array<const char*, 5> kKindImages = {
    "image/icon/thumbnail_font033.png", "image/icon/thumbnail_font034.png", "image/icon/thumbnail_font035.png",
    "image/icon/thumbnail_font036.png", "image/icon/thumbnail_font037.png"};
}  // namespace

EquipIcon* EquipIcon::create(int equipmentId, bool lock, int badge) {
    return engine::createObject<EquipIcon>(equipmentId, lock, badge);
}

bool EquipIcon::init(int equipmentId, bool lock, int badge) {
    const std::string path = UiDataProvider::get().equipmentImagePath(equipmentId, kImageTypeIcon);
    return BaseIconSprite::init({{path}, kIconSize, lock, badge}, false);
}

void EquipIcon::showStatus(StatusType type, int number) {
    if (type < kStatusLevel || type > kStatusCritical) return;
    fillStatusStrip(addStatusStrip(), kStatusCaptions[type], number);
}

void EquipIcon::showEquip() {
    addImage("image/icon/thumbnail_font015.png", {0.5f, 1.0f}, {kIconSize.width * 0.5f, kIconSize.height});
}

void EquipIcon::showKind(int kind) {
    // Kinds count from 1: kind 1 takes entry 0 and kind 5 entry 4, while 0 and 6 return here
    // before the table is read.
    if (kind < 1 || kind > static_cast<int>(kKindImages.size())) return;
    addImage(kKindImages[kind - 1], {0.5f, 0.5f}, {kIconSize.width * 0.5f, kIconSize.height * 0.5f});
}

void EquipIcon::showSlot() { addImage("image/icon/thumbnail_font039.png", {1.0f, 0}, {kIconSize.width * 0.9f, 5.0f}); }

void EquipIcon::showChara(int characterId) {
    // The scale is set only when addImage returned a sprite.
    if (engine::Sprite* portrait = addImage(fmt::format("image/chara/{}/_turn.png", characterId), {0, 0}, {5.0f, 5.0f}))
        portrait->setScale(0.5f);
}
