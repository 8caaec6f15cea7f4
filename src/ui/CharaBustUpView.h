#pragma once

#include "ui/CharaViewBase.h"

// A character's bust in the test movie of all characters; no screen shows it.
class CharaBustUpView : public CharaViewBase {
public:
    static constexpr const char* kMoviePath = "flash/lwf/test/lwf_hime/chara_all.lwf";

    // creation: null when the movie cannot be loaded; the last three arguments are not used
    static CharaBustUpView* create(int characterId, int weaponId, int kind, bool flag);
    bool init(int characterId, int weaponId, int kind, bool flag);
    using CharaViewBase::init;
    CharaBustUpView() = default;

    // The movie's "chara.png" becomes "chara<id>.png".
    void replaceSpriteCharaId(int characterId);
};
