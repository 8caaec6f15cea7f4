/*
 * Shows an amount through one digit movie per decimal place. A start plays the label and registers
 * a handler holding the value; the digits are written when the movie raises "number_input", not at
 * the call.
 */
#include "battle/view/DamageNumberLWF.h"

DamageNumberLWF* DamageNumberLWF::create() { return engine::createObject<DamageNumberLWF>(); }

DamageNumberLWF::~DamageNumberLWF() = default;

bool DamageNumberLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("damage_end");
    addEndEvent("heal_end");
    addEndEvent("total_end");
    // The movie's own root scale is already in its content size.
    if (getLWFNode()) setContentSize(getLWFNode()->getLwfContentSize());
    return true;
}

void DamageNumberLWF::startDamage(int value, Callback callback) { start("damage", value, std::move(callback)); }
void DamageNumberLWF::startHeal(int value, Callback callback) { start("heal", value, std::move(callback)); }

void DamageNumberLWF::start(const std::string& label, int value, Callback callback) {
    BattleLWFBase::start(label, std::move(callback));
    addEventHandler("number_input", [this, value](lwf::Movie*, lwf::Button*) { numberInput(value); });
}

void DamageNumberLWF::numberInput(int value) {
    if (value > kMax || value < 0) return;
    int digits[kDigitCount] = {};
    int length = 0;
    // From the ten-thousands down; leading zeros dropped, the ones always kept.
    for (int divisor = 10000, k = kDigitCount - 1; divisor >= 1; divisor /= 10, --k) {
        const int digit = value / divisor % 10;
        // Only zeros before the first kept digit are skipped, so 0 still shows one digit and 305
        // keeps its middle zero.
        if (length == 0 && digit == 0 && divisor > 1) continue;
        // Set once, at the highest kept digit: 305 gets there at k = 2, so length is 3 and digits
        // holds 5, 0, 3 from the ones up.
        if (length == 0) length = k + 1;
        digits[k] = digit;
    }
    // Every place is written each time, so a shorter number blanks what a longer one left; for
    // 305, places 3 and 4 go blank.
    for (int k = 0; k < kDigitCount; ++k)
        playMovieAt(kDigitMovies[k], k < length ? digitFrame(digits[k]) : kBlankDigitFrame);
}
