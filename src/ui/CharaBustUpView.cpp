/*
 * Shows one character in a movie by swapping the movie's picture for the character's; the id is
 * remembered, so a repeated call with the same id does nothing.
 */
#include "ui/CharaBustUpView.h"

#include <fmt/format.h>

CharaBustUpView* CharaBustUpView::create(int characterId, int weaponId, int kind, bool flag) {
    return engine::createObject<CharaBustUpView>(characterId, weaponId, kind, flag);
}

bool CharaBustUpView::init(int characterId, int, int, bool) {
    if (!LWFNodeEx::init(kMoviePath)) return false;
    replaceSpriteCharaId(characterId);
    registerTouchListener(true);
    return true;
}

void CharaBustUpView::replaceSpriteCharaId(int characterId) {
    if (characterId == charaId_) return;
    charaId_ = characterId;
    replaceImage("chara.png", fmt::format("chara{}.png", characterId));
}
