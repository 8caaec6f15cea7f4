/*
 * Chooses one of three openings of the boss arrival movie by its arguments. A positive character
 * id wins and leaves the turn number unused; otherwise the base class picks between the other two
 * labels.
 */
#include "battle/view/BigBossEncountLWF.h"

#include <fmt/format.h>

BigBossEncountLWF* BigBossEncountLWF::create() { return engine::createObject<BigBossEncountLWF>(); }

BigBossEncountLWF::~BigBossEncountLWF() = default;

bool BigBossEncountLWF::init() { return EncountLWFBase::init(kPath, {"start0_end", "start1_end", "start2_end"}); }

void BigBossEncountLWF::start(Callback callback, unsigned turnNumber, int characterId) {
    if (characterId > 0) {
        // Replaced before playing starts; id 12 loads image/chara/12/_thum.png.
        if (LWFNodeEx* movie = getLWFNode())
            movie->replaceImage(kThumbnailImage, fmt::format("image/chara/{}/_thum.png", characterId));
        BattleLWFBase::start("start1", std::move(callback));
        return;
    }
    startWithTurnNumber(std::move(callback), turnNumber, "start2", "start0");
}
