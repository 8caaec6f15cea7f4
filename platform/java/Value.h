#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "java/Object.h"

namespace java {

using Bytes = std::vector<uint8_t>;

// One argument or result of a Java call: null, a primitive, a string, a byte array or an object.
// Reads of another kind give the empty value (0, false, "", no bytes, null), as a failed JNI call
// does for the game.
class Value {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, Bytes, Object };

    // creation
    Value() = default;
    Value(bool v) : v_(v) {}
    Value(int v) : v_(int32_t(v)) {}
    Value(int64_t v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(Bytes v) : v_(std::move(v)) {}
    Value(ObjectRef v);
    static Value null() { return Value(); }

    // state
    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    bool asBool() const;
    int32_t asInt() const;
    int64_t asLong() const;
    double asDouble() const;
    std::string asString() const;
    Bytes asBytes() const;
    ObjectRef asObject() const;

    // The letter(s) of the kind in a JNI signature ('Z', 'I', 'J', 'F', 'D', "Ljava/lang/String;",
    // "[B", 'L'), for checking arguments against a signature.
    static const char* kindName(Kind kind);

private:
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Bytes, ObjectRef> v_;
};

using Arguments = std::vector<Value>;

// Bytes and text convert both ways (Java strings the native side reads as UTF-8).
inline Bytes toBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline std::string toText(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace java
