#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/NodePool.h"

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// The order of std::string's own comparison (bytes as unsigned, then length), compared inline:
// the keys of replies are a few bytes long, and a decoded reply compares keys more than it does
// anything else.
struct KeyOrder {
    bool operator()(const std::string& a, const std::string& b) const noexcept {
        const size_t n = a.size() < b.size() ? a.size() : b.size();
        const auto* p = reinterpret_cast<const unsigned char*>(a.data());
        const auto* q = reinterpret_cast<const unsigned char*>(b.data());
        for (size_t i = 0; i < n; ++i) {
            if (p[i] != q[i]) return p[i] < q[i];
        }
        return a.size() < b.size();
    }
};

// Ordered maps: iteration follows key order, so tests and replays never depend on hashing. Their
// nodes come from the node pool: a decoded reply is mostly map nodes.
using ValueMap = std::map<std::string, Value, KeyOrder, PooledAllocator<std::pair<const std::string, Value>>>;
using ValueMapIntKey = std::map<int, Value>;

// A variant value. Reads are lenient: a value of another kind reads as 0, "" or false where no
// sensible conversion exists, and text converts to numbers the way atoi/atof do. A number out
// of the range of the integer it is read as (1e300 or 2^40 read as an int, a negative number
// read as unsigned) reads as 0, the lenient default, never as a wrapped or undefined value.
class Value {
public:
    enum class Type { None, Byte, Int, Float, Double, Bool, String, Vector, Map, IntKeyMap };

    // creation
    Value();
    explicit Value(uint8_t v);
    Value(int v);
    Value(int64_t v);
    Value(unsigned v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(ValueMapIntKey v);
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    static const Value& null();

    // state
    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::None; }
    bool isNumber() const;

    uint8_t asByte() const;
    int asInt() const;
    int64_t asInt64() const;
    unsigned asUnsignedInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    // The text of a String value without a copy; "" for every other kind.
    const std::string& asStringRef() const;
    // The strict read of a key the game requires: the number when the value is an integer (or a
    // number without a fraction) within int's range; nothing for any other kind or value.
    std::optional<int> toInt() const;

    // Container reads return an empty container for other kinds.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();
    ValueMapIntKey& asIntKeyMap();

    // Lenient lookups: a missing key, an index out of range or another kind read as null().
    const Value& operator[](const std::string& key) const;
    const Value& at(size_t index) const;
    bool hasKey(const std::string& key) const;
    size_t size() const;

    bool operator==(const Value& o) const;
    // A readable description for logs and tests (not JSON).
    std::string description() const;

private:
    void reset();
    void copyFrom(const Value& o);
    void moveFrom(Value& o) noexcept;

    // One value is decoded for every member of every reply, so the kinds share their storage:
    // the active member is the one type_ names (the text for String, an owned container for the
    // container kinds, a number otherwise).
    union Storage {
        Storage() : int_(0) {}
        ~Storage() {}
        uint8_t byte_;
        int64_t int_;
        float float_;
        double double_;
        bool bool_;
        std::string str_;
        ValueVector* vec_;
        ValueMap* map_;
        ValueMapIntKey* intMap_;
    };

    Type type_ = Type::None;
    Storage u_;
};

// The lenient key read the game uses everywhere on reply maps.
const Value& valueFor(const ValueMap& map, const std::string& key);

// atoi-like: leading spaces, optional sign, digits; anything else stops the read; no digits, or
// digits beyond the 64-bit range, give 0.
int64_t parseLeadingInt(const std::string& text);
// The same read into an int: beyond int's range gives 0 too.
int parseLeadingInt32(const std::string& text);
double parseLeadingDouble(const std::string& text);

}  // namespace engine
