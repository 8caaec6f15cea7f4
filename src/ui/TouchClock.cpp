#include "ui/TouchClock.h"

#include "lib/DateTime.h"

double TouchClock::nowMillis() {
    const Source& s = source();
    return s ? s() : qfn::DateTime::currentTimeMillis();
}

void TouchClock::setSource(Source source) { TouchClock::source() = std::move(source); }

TouchClock::Source& TouchClock::source() {
    static Source s;
    return s;
}
