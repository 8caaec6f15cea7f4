#pragma once

#include <string>

#include "ui/BaseIconSprite.h"

// An equipment's thumbnail, with the strips and marks of the equipment lists.
class EquipIcon : public BaseIconSprite {
public:
    // The values of the user equipment's "lv", "hp", "total_attack", "defense", "speed" and
    // "critical" that the status strip shows.
    enum StatusType : int {
        kStatusLevel = 0,
        kStatusHp = 1,
        kStatusAttack = 2,
        kStatusDefense = 3,
        kStatusSpeed = 4,
        kStatusCritical = 5,
    };
    static constexpr engine::Size kIconSize{68, 68};
    static constexpr int kImageTypeIcon = 1;

    // creation: null when the equipment has no picture (a root id of 0)
    static EquipIcon* create(int equipmentId, bool lock, int badge);
    bool init(int equipmentId, bool lock, int badge);
    using BaseIconSprite::init;
    EquipIcon() = default;

    // overlays (each call adds its marks again); values outside the lists add nothing
    void showStatus(StatusType type, int number);
    void showEquip();
    void showKind(int kind);
    void showSlot();
    // The portrait of the character who holds it, in the bottom-left corner.
    void showChara(int characterId);
};
