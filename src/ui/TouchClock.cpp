/*
 * Reads milliseconds from one replaceable source shared by the whole program, and from the wall
 * clock while that source is empty.
 */
#include "ui/TouchClock.h"

#include "engine/Director.h"
#include "lib/DateTime.h"

double TouchClock::nowMillis() {
    const Source& s = source();
    return s ? s() : qfn::DateTime::currentTimeMillis();
}

void TouchClock::setSource(Source source) { TouchClock::source() = std::move(source); }

void TouchClock::followGameTime() {
    constexpr double kStart = 1.0e6;
    // After 2.5 seconds of game time this reads 1002500.
    setSource([] { return kStart + engine::Director::shared().elapsedTime() * 1000.0; });
}

TouchClock::Source& TouchClock::source() {
    // Built on first use, so it is ready however early a caller asks.
    static Source s;
    return s;
}
