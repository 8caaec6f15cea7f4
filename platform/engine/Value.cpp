#include "engine/Value.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntMap;

std::string numberText(double d) {
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
        return std::to_string(static_cast<int64_t>(d));
    }
    std::ostringstream out;
    out.precision(std::numeric_limits<double>::max_digits10);
    out << d;
    std::string s = out.str();
    return s;
}
}  // namespace

Value::Value() = default;
Value::Value(uint8_t v) : type_(Type::Byte) { n_.byte_ = v; }
Value::Value(int v) : type_(Type::Int) { n_.int_ = v; }
Value::Value(int64_t v) : type_(Type::Int) { n_.int_ = v; }
Value::Value(unsigned v) : type_(Type::Int) { n_.int_ = v; }
Value::Value(float v) : type_(Type::Float) { n_.float_ = v; }
Value::Value(double v) : type_(Type::Double) { n_.double_ = v; }
Value::Value(bool v) : type_(Type::Bool) { n_.bool_ = v; }
Value::Value(const char* v) : type_(Type::String), str_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::String), str_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::Vector), vec_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v)
    : type_(Type::IntKeyMap), intMap_(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& o) { copyFrom(o); }
Value::Value(Value&& o) noexcept
    : type_(o.type_), n_(o.n_), str_(std::move(o.str_)), vec_(std::move(o.vec_)),
      map_(std::move(o.map_)), intMap_(std::move(o.intMap_)) {
    o.type_ = Type::None;
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        type_ = o.type_;
        n_ = o.n_;
        str_ = std::move(o.str_);
        vec_ = std::move(o.vec_);
        map_ = std::move(o.map_);
        intMap_ = std::move(o.intMap_);
        o.type_ = Type::None;
    }
    return *this;
}

Value::~Value() = default;

void Value::copyFrom(const Value& o) {
    type_ = o.type_;
    n_ = o.n_;
    str_ = o.str_;
    if (o.vec_) vec_ = std::make_unique<ValueVector>(*o.vec_);
    if (o.map_) map_ = std::make_unique<ValueMap>(*o.map_);
    if (o.intMap_) intMap_ = std::make_unique<ValueMapIntKey>(*o.intMap_);
}

const Value& Value::null() {
    static const Value none;
    return none;
}

bool Value::isNumber() const {
    return type_ == Type::Byte || type_ == Type::Int || type_ == Type::Float || type_ == Type::Double;
}

int64_t parseLeadingInt(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // The magnitude is gathered unsigned and checked digit by digit, so that no text, however
    // long, overflows; one past INT64_MAX is still the most negative value.
    const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX);
    uint64_t v = 0;
    while (*p >= '0' && *p <= '9') {
        const auto digit = static_cast<uint64_t>(*p - '0');
        if (v > (limit - digit) / 10) return 0;  // out of range: the lenient default
        v = v * 10 + digit;
        ++p;
    }
    return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

double parseLeadingDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

namespace {

// A number outside the integer type it is read as reads as the lenient default, 0; converting
// it would be undefined (a double) or silently wrap (a wider integer).
int64_t int64Of(double d) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    return d >= -kTwoTo63 && d < kTwoTo63 ? static_cast<int64_t>(d) : 0;
}

template <class T>
T narrowed(int64_t v) {
    return v >= std::numeric_limits<T>::min() && v <= static_cast<int64_t>(std::numeric_limits<T>::max())
               ? static_cast<T>(v)
               : T{0};
}

}  // namespace

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Byte: return n_.byte_;
        case Type::Int: return n_.int_;
        case Type::Float: return int64Of(n_.float_);
        case Type::Double: return int64Of(n_.double_);
        case Type::Bool: return n_.bool_ ? 1 : 0;
        case Type::String: return parseLeadingInt(str_);
        default: return 0;
    }
}

int parseLeadingInt32(const std::string& text) { return narrowed<int>(parseLeadingInt(text)); }

int Value::asInt() const { return narrowed<int>(asInt64()); }
unsigned Value::asUnsignedInt() const { return narrowed<unsigned>(asInt64()); }
uint8_t Value::asByte() const { return narrowed<uint8_t>(asInt64()); }

std::optional<int> Value::toInt() const {
    double d = 0;
    switch (type_) {
        case Type::Byte: return n_.byte_;
        case Type::Int:
            if (n_.int_ < INT_MIN || n_.int_ > INT_MAX) return std::nullopt;
            return static_cast<int>(n_.int_);
        case Type::Float: d = n_.float_; break;
        case Type::Double: d = n_.double_; break;
        default: return std::nullopt;
    }
    if (!(d >= INT_MIN && d <= INT_MAX) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Byte: return n_.byte_;
        case Type::Int: return static_cast<double>(n_.int_);
        case Type::Float: return n_.float_;
        case Type::Double: return n_.double_;
        case Type::Bool: return n_.bool_ ? 1.0 : 0.0;
        case Type::String: return parseLeadingDouble(str_);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

bool Value::asBool() const {
    switch (type_) {
        case Type::Byte: return n_.byte_ != 0;
        case Type::Int: return n_.int_ != 0;
        case Type::Float: return n_.float_ != 0;
        case Type::Double: return n_.double_ != 0;
        case Type::Bool: return n_.bool_;
        case Type::String: return !(str_.empty() || str_ == "0" || str_ == "false");
        default: return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Byte: return std::to_string(n_.byte_);
        case Type::Int: return std::to_string(n_.int_);
        case Type::Float: return numberText(n_.float_);
        case Type::Double: return numberText(n_.double_);
        case Type::Bool: return n_.bool_ ? "true" : "false";
        case Type::String: return str_;
        default: return "";
    }
}

const ValueVector& Value::asValueVector() const { return vec_ ? *vec_ : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : kEmptyMap; }
const ValueMapIntKey& Value::asIntKeyMap() const { return intMap_ ? *intMap_ : kEmptyIntMap; }

// Mutable access turns the value into that kind when it is another kind.
ValueVector& Value::asValueVector() {
    if (type_ != Type::Vector) *this = Value(ValueVector{});
    return *vec_;
}
ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) *this = Value(ValueMap{});
    return *map_;
}
ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ != Type::IntKeyMap) *this = Value(ValueMapIntKey{});
    return *intMap_;
}

const Value& Value::operator[](const std::string& key) const {
    if (type_ != Type::Map) return null();
    return valueFor(*map_, key);
}

const Value& Value::at(size_t index) const {
    if (type_ != Type::Vector || index >= vec_->size()) return null();
    return (*vec_)[index];
}

bool Value::hasKey(const std::string& key) const {
    return type_ == Type::Map && map_->count(key) > 0;
}

size_t Value::size() const {
    switch (type_) {
        case Type::Vector: return vec_->size();
        case Type::Map: return map_->size();
        case Type::IntKeyMap: return intMap_->size();
        case Type::String: return str_.size();
        default: return 0;
    }
}

bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::None: return true;
        case Type::Byte: return n_.byte_ == o.n_.byte_;
        case Type::Int: return n_.int_ == o.n_.int_;
        case Type::Float: return n_.float_ == o.n_.float_;
        case Type::Double: return n_.double_ == o.n_.double_;
        case Type::Bool: return n_.bool_ == o.n_.bool_;
        case Type::String: return str_ == o.str_;
        case Type::Vector: return *vec_ == *o.vec_;
        case Type::Map: return *map_ == *o.map_;
        case Type::IntKeyMap: return *intMap_ == *o.intMap_;
    }
    return false;
}

std::string Value::description() const {
    switch (type_) {
        case Type::None: return "null";
        case Type::String: return "\"" + str_ + "\"";
        case Type::Vector: {
            std::string s = "[";
            for (size_t i = 0; i < vec_->size(); ++i) s += (i ? ", " : "") + (*vec_)[i].description();
            return s + "]";
        }
        case Type::Map: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : *map_) {
                s += (first ? "" : ", ") + k + ": " + v.description();
                first = false;
            }
            return s + "}";
        }
        case Type::IntKeyMap: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : *intMap_) {
                s += (first ? "" : ", ") + std::to_string(k) + ": " + v.description();
                first = false;
            }
            return s + "}";
        }
        default: return asString();
    }
}

const Value& valueFor(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::null() : it->second;
}

}  // namespace engine
