#pragma once

#include <string>

#include "ui/BaseIconSprite.h"
#include "ui/UiDataProvider.h"

// A character's thumbnail, with the strips, marks and glows of the character lists.
class CharaIconSprite : public BaseIconSprite {
public:
    // What the status strip under the icon shows.
    enum StatusType : int {
        kStatusLevel = 0,
        kStatusHp = 1,
        kStatusAttack = 2,
        kStatusDefense = 3,
        kStatusSpeed = 4,
        kStatusCost = 5,
        kStatusElementLevel = 6,  // only above 1
        kStatusKind = 7,          // character kind 1-5, no number
        kStatusSkillKind = 8,     // skill kind 1-6, no number
    };
    static constexpr engine::Size kIconSize{68, 68};
    static constexpr const char* kBlinkImage = "image/icon/thumbnail_font04.png";
    static constexpr const char* kLimitImage = "image/icon/thumbnail_icon01.png";
    static constexpr const char* kPartyImage = "image/icon/thumbnail_font05.png";
    static constexpr float kBlinkInterval = 3.0f;

    // creation: null when the icon cannot be built
    static CharaIconSprite* create(int characterId, bool lock, int badge);
    // From one of the player's characters: its lock, then the limit mark when it was limit-broken
    // and the "new" mark when it is new.
    static CharaIconSprite* create(const UiDataProvider::OwnedCharacter& character, int badge);
    bool init(int characterId, bool lock, int badge);
    using BaseIconSprite::init;
    CharaIconSprite() = default;

    static std::string makeImagePath(int characterId);

    // overlays (each call adds its marks again)
    void showStatus(StatusType type, int number, bool blink);
    void showLimit();
    // Replaces the "new" mark.
    void showParty();
    // A pulsing glow of the rarity (1-5) behind the icon's marks; other rarities add nothing.
    void showFlashing(int rarity);
    // The evolution marks; with both, they take turns.
    void showEvolution(bool evolution, bool derivation);
};
