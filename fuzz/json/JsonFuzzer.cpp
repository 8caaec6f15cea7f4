// The game's JSON decoding (replies, tables, cache files): malformed text must come back as
// malformed, never crash; what decodes must encode to text that decodes to the same again.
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

template <class Container>
void roundTrip(const Container& decoded, Container (*decode)(const std::string&, bool&)) {
    const std::string text = qfn::JSON::encode(decoded);
    bool wellFormed = false;
    const Container again = decode(text, wellFormed);
    if (!wellFormed || qfn::JSON::encode(again) != text) __builtin_trap();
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
