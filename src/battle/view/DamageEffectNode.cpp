/*
 * Turns the attacker's view type, element and weapon kind into an effect name and has the effect
 * base show it. Two lookups supply the name's parts, an element letter and a two-digit number, and
 * a null from either means there is no effect for that hit. setView is the entry point and passes
 * the callback, speed and flip on unchanged.
 */
#include "battle/view/DamageEffectNode.h"

#include "core/PHPDefine.h"

DamageEffectNode* DamageEffectNode::create() { return engine::createObject<DamageEffectNode>(); }

DamageEffectNode::~DamageEffectNode() = default;

bool DamageEffectNode::init() { return EffectNodeBase::init(); }

namespace {
const char* elementLetter(int element) {
    switch (element) {
        case PHPDefine::kCharacterElementFire: return "f";
        case PHPDefine::kCharacterElementWater: return "w";
        case PHPDefine::kCharacterElementThunder: return "t";
        case PHPDefine::kCharacterElementEarth: return "e";
        case PHPDefine::kCharacterElementLight: return "l";
        case PHPDefine::kCharacterElementDark: return "d";
        default: return nullptr;
    }
}

// Characters and the avatar strike by weapon kind; the big bosses by their size.
const char* effectNumber(int viewType, int weaponKind) {
    // The weapon kind counts only for view types 0 and -1; a dragon gives "02" whatever kind is
    // passed.
    switch (viewType) {
        case PHPDefine::kCharaViewTypeDragon: return "02";
        case PHPDefine::kCharaViewTypeGolem:
        case PHPDefine::kCharaViewTypeRobot: return "04";
        case 0:
        case -1:
            switch (weaponKind) {
                // Kind 0 is the value Character's weapon kind starts with, so an attacker whose
                // kind was not set still gets a number.
                case 0:
                case PHPDefine::kEquipmentKindContentRapier:
                case PHPDefine::kEquipmentKindContentPilgrimStaff:
                case PHPDefine::kEquipmentKindContentWand:
                case PHPDefine::kEquipmentKindContentDoubleBlade:
                case PHPDefine::kEquipmentKindContentSingleBlade:
                case PHPDefine::kEquipmentKindContentHammer: return "04";
                case PHPDefine::kEquipmentKindContentGreatSword:
                case PHPDefine::kEquipmentKindContentLongSword: return "01";
                case PHPDefine::kEquipmentKindContentSabre:
                case PHPDefine::kEquipmentKindContentKatana: return "03";
                default: return nullptr;
            }
        default: return nullptr;
    }
}
}  // namespace

// A fire hit by a character (view type 0) with a katana gives "eff_atk_f_03".
std::string DamageEffectNode::getFileName(int viewType, int element, int weaponKind) {
    const char* letter = elementLetter(element);
    const char* number = effectNumber(viewType, weaponKind);
    // Null has to stop here, since appending a null C string to a std::string is undefined.
    if (!letter || !number) return "";
    return std::string("eff_atk_") + letter + "_" + number;
}

bool DamageEffectNode::setView(int viewType, int element, int weaponKind, Callback done, float speed, bool flipped) {
    return EffectNodeBase::setView(getFileName(viewType, element, weaponKind), std::move(done), speed, flipped);
}
