#include "battle/view/BattleCountLWF.h"

#include <vector>

#include "ui/SystemUtils.h"

BattleCountLWF* BattleCountLWF::create() { return engine::createObject<BattleCountLWF>(); }

BattleCountLWF::~BattleCountLWF() = default;

bool BattleCountLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("battlecount_end");
    return true;
}

void BattleCountLWF::start(int currentWave, int waveCount, Callback callback) {
    BattleLWFBase::start("", std::move(callback));
    for (const char* part : kPartMovies) playMovieAt(part, 1);
    // Both numbers stand against the slash between them: the current wave to its left (a one-digit
    // wave leaves the tens place empty), the count to its right (a one-digit count takes the tens
    // place and leaves the ones place empty).
    stopTwoDigits("number_current_ten", "number_current_one", static_cast<unsigned>(currentWave < 0 ? 0 : currentWave));
    const std::vector<int> total = SystemUtils::getDecomposeNumber(waveCount % 100);
    if (total.size() == 1) {
        stopMovieAt("number_total_ten", digitFrame(total[0]));
        stopMovieAt("number_total_one", kBlankDigitFrame);
    } else if (total.size() >= 2) {
        stopMovieAt("number_total_ten", digitFrame(total[1]));
        stopMovieAt("number_total_one", digitFrame(total[0]));
    }
}
