#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
// Ordered maps: iteration follows key order, so tests and replays never depend on hashing.
using ValueMap = std::map<std::string, Value>;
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

    Type type_ = Type::None;
    union {
        uint8_t byte_;
        int64_t int_;
        float float_;
        double double_;
        bool bool_;
    } n_{};
    std::string str_;
    std::unique_ptr<ValueVector> vec_;
    std::unique_ptr<ValueMap> map_;
    std::unique_ptr<ValueMapIntKey> intMap_;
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
