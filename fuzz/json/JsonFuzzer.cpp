// The game's JSON decoding (replies, tables, cache files): malformed text must come back as
// malformed, never crash; what decodes must encode to text that decodes to the same again.
#include <cmath>

#include "engine/Value.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

namespace {

// Every lenient read of every value, as callers make them.
void readAll(const engine::Value& value) {
    (void)value.asInt();
    (void)value.asInt64();
    (void)value.asUnsignedInt();
    (void)value.asByte();
    (void)value.asDouble();
    (void)value.asFloat();
    (void)value.asBool();
    (void)value.asString();
    (void)value.toInt();
    for (const auto& element : value.asValueVector()) readAll(element);
    for (const auto& [key, member] : value.asValueMap()) readAll(member);
}

// Equal kinds and contents; doubles within a few units in the last place, as the parser's
// default (fast) precision may land one step off the nearest double for a long mantissa.
bool same(const engine::Value& a, const engine::Value& b) {
    using Type = engine::Value::Type;
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Type::Double: {
            const double x = a.asDouble(), y = b.asDouble();
            return x == y || std::fabs(x - y) <= std::fabs(x) * 1e-15;
        }
        case Type::Vector: {
            const auto& u = a.asValueVector();
            const auto& v = b.asValueVector();
            if (u.size() != v.size()) return false;
            for (size_t i = 0; i < u.size(); ++i)
                if (!same(u[i], v[i])) return false;
            return true;
        }
        case Type::Map: {
            const auto& u = a.asValueMap();
            const auto& v = b.asValueMap();
            if (u.size() != v.size()) return false;
            for (auto i = u.begin(), j = v.begin(); i != u.end(); ++i, ++j)
                if (i->first != j->first || !same(i->second, j->second)) return false;
            return true;
        }
        default:
            return a == b;
    }
}

template <class Container>
void roundTrip(const Container& decoded, Container (*decode)(const std::string&, bool&)) {
    bool wellFormed = false;
    const Container again = decode(qfn::JSON::encode(decoded), wellFormed);
    if (!wellFormed || !same(engine::Value(decoded), engine::Value(again))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::textOf(data, size);
    bool wellFormed = false;
    engine::ValueMap map = qfn::JSON::decodeObjectFromString(text, wellFormed);
    if (wellFormed) {
        readAll(engine::Value(map));
        roundTrip<engine::ValueMap>(map, &qfn::JSON::decodeObjectFromString);
    } else if (!map.empty()) {
        __builtin_trap();
    }
    engine::ValueVector vector = qfn::JSON::decodeArrayFromString(text, wellFormed);
    if (wellFormed) roundTrip<engine::ValueVector>(vector, &qfn::JSON::decodeArrayFromString);
    readAll(qfn::JSON::decodeFromString(text));
    return 0;
}
