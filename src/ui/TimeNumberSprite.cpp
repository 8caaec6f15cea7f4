/*
 * Builds a clock display out of digit and colon glyphs. Each setNumber overload reduces its input
 * to seconds, minutes and hours and ends in the four-argument one, which clears the old glyphs,
 * pushes new ones from the rightmost to the leftmost, and then creates the texture.
 */
#include "ui/TimeNumberSprite.h"

#include "ui/SystemUtils.h"

TimeNumberSprite* TimeNumberSprite::create(time_t value, Parts parts) {
    return engine::createObject<TimeNumberSprite>(value, parts);
}

bool TimeNumberSprite::init(time_t value, Parts parts) {
    if (!BaseNumberSprite::init()) return false;
    setMarkSpriteBatchNode(Mark, folder() + "/colon.png", engine::Vec2(4, 0));
    // Kept before setNumber, which reads parts_ to choose what to show.
    parts_ = parts;
    setNumber(value);
    return true;
}

void TimeNumberSprite::setNumber(int totalSeconds) {
    // 4354 gives 34 seconds, 12 minutes and 1 hour; hours wrap at 60, not 24.
    setNumber(totalSeconds % 60, (totalSeconds / 60) % 60, (totalSeconds / 3600) % 60, parts_);
}

void TimeNumberSprite::setNumber(time_t value) { setNumber(value, parts_); }

void TimeNumberSprite::setNumber(time_t value, Parts parts) {
    std::tm tm{};
    gmtime_r(&value, &tm);
    setNumber(tm.tm_sec, tm.tm_min, tm.tm_hour, parts);
}

void TimeNumberSprite::setNumber(int seconds, int minutes, int hours, Parts parts) {
    clearSprites();
    const int values[] = {seconds, minutes, hours};
    const int bits[] = {Second, Minute, Hour};
    for (int i = 0; i < 3; ++i) {
        if (!parts.test(static_cast<size_t>(bits[i]))) continue;
        // A colon goes in only once something stands to its right, so leaving parts out gives no
        // stray colon. With all parts, 1 hour, 12 minutes and 34 seconds push 4, 3, Mark, 2, 1,
        // Mark, 1.
        if (!glyphs().empty()) createSpriteWithPushBack(Mark);
        pushDigits(values[i], bits[i] == Second ? 2 : 1);
    }
    createTexture();
}

void TimeNumberSprite::pushDigits(int value, int minDigits) {
    // A negative value would give negative remainders below, which are no digits.
    if (value < 0) value = 0;
    const int digits = std::max(minDigits, SystemUtils::getDigit(value));
    for (int i = 0; i < digits; ++i) {
        createSpriteWithPushBack(value % 10);
        value /= 10;
    }
}
