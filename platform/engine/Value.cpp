/*
 * Holds one value of a changing kind in shared storage and converts it leniently when read.
 * Numbers sit in the storage itself, text is built in place, and containers are owned through a
 * pointer to pooled memory. type_ decides which member may be touched, so constructors, copyFrom,
 * moveFrom and reset keep the two in step. Integer reads go through asInt64 and are then narrowed,
 * while lookups that find nothing end at one shared null value, so they can be chained without
 * checks.
 */
#include "engine/Value.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <sstream>
#include <utility>

namespace engine {

namespace {
// Returned by reference when a container is read from a value of another kind, so such a read
// allocates nothing.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntMap;

// The containers of values come from the node pool, like the nodes of the maps they are.
template <class C>
C* make(C&& from) {
    // The result must go back through drop: the memory belongs to the pool, and a plain delete
    // would hand it to the wrong allocator.
    return new (NodePool::allocate(sizeof(C))) C(std::forward<C>(from));
}
template <class C>
C* copyOf(const C& from) {
    return new (NodePool::allocate(sizeof(C))) C(from);
}
template <class C>
void drop(C* container) {
    // The destructor runs first, while the memory is still owned, and the size given back is the
    // size make and copyOf asked for.
    container->~C();
    NodePool::deallocate(container, sizeof(C));
}

// Whole numbers below 1e15 print without a fraction or exponent, so 3.0 gives "3". The rest print
// with enough digits to read back as the same double, which makes 0.1 come out as
// 0.10000000000000001. Infinities and NaN fail the first test and go to the stream, since casting
// them to an integer would be undefined.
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
Value::Value(uint8_t v) : type_(Type::Byte) { u_.byte_ = v; }
Value::Value(int v) : type_(Type::Int) { u_.int_ = v; }
Value::Value(int64_t v) : type_(Type::Int) { u_.int_ = v; }
// Widened to 64 bits, so 4294967295 stays positive instead of becoming -1.
Value::Value(unsigned v) : type_(Type::Int) { u_.int_ = v; }
Value::Value(float v) : type_(Type::Float) { u_.float_ = v; }
Value::Value(double v) : type_(Type::Double) { u_.double_ = v; }
Value::Value(bool v) : type_(Type::Bool) { u_.bool_ = v; }
// A null pointer becomes an empty String, not None. Placement new is needed because the union does
// not construct its string member.
Value::Value(const char* v) : type_(Type::String) { new (&u_.str_) std::string(v ? v : ""); }
Value::Value(std::string v) : type_(Type::String) { new (&u_.str_) std::string(std::move(v)); }
Value::Value(ValueVector v) : type_(Type::Vector) { u_.vec_ = make(std::move(v)); }
Value::Value(ValueMap v) : type_(Type::Map) { u_.map_ = make(std::move(v)); }
Value::Value(ValueMapIntKey v) : type_(Type::IntKeyMap) { u_.intMap_ = make(std::move(v)); }

Value::Value(const Value& o) { copyFrom(o); }
Value::Value(Value&& o) noexcept { moveFrom(o); }

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // Copied first: `o` may live inside this value.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept {
    if (this != &o) {
        // Taken first: `o` may live inside this value, which reset() frees.
        Value taken;
        taken.moveFrom(o);
        // Leaves this value None, as moveFrom requires; the second move then empties `taken`,
        // whose destructor has nothing left to free.
        reset();
        moveFrom(taken);
    }
    return *this;
}

Value::~Value() { reset(); }

// Frees what the active member owns. Going back to None makes a second call harmless and keeps a
// later reset from destroying the same string or container twice.
void Value::reset() {
    switch (type_) {
        case Type::String: u_.str_.~basic_string(); break;
        case Type::Vector: drop(u_.vec_); break;
        case Type::Map: drop(u_.map_); break;
        case Type::IntKeyMap: drop(u_.intMap_); break;
        default: break;
    }
    type_ = Type::None;
    u_.int_ = 0;
}

// Containers are copied deeply, so the two values share nothing afterwards. Like moveFrom it frees
// nothing first, so it must run on a value that is None.
void Value::copyFrom(const Value& o) {
    switch (o.type_) {
        case Type::String: new (&u_.str_) std::string(o.u_.str_); break;
        case Type::Vector: u_.vec_ = copyOf(*o.u_.vec_); break;
        case Type::Map: u_.map_ = copyOf(*o.u_.map_); break;
        case Type::IntKeyMap: u_.intMap_ = copyOf(*o.u_.intMap_); break;
        default: u_.int_ = o.u_.int_; break;
    }
    // Set last, so that type_ does not name a string or container before it has been built.
    type_ = o.type_;
}

// Expects this value empty (None); leaves `o` None.
void Value::moveFrom(Value& o) noexcept {
    if (o.type_ == Type::String) {
        // The string needs its own move constructor, because a short text may be stored inside the
        // string object and copied bytes would still point into `o`.
        new (&u_.str_) std::string(std::move(o.u_.str_));
        o.u_.str_.~basic_string();
    } else {
        // Numbers and container pointers alike: the pointer changes hands.
        u_.int_ = o.u_.int_;
    }
    type_ = o.type_;
    // Without this both values would own the same container, and the second destructor would free
    // it again.
    o.type_ = Type::None;
    o.u_.int_ = 0;
}

// Built on the first call and shared from then on; callers may keep the reference.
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
        // Tests v * 10 + digit > limit without computing it. With the positive limit
        // 9223372036854775807 and v at 922337203685477580, a final 7 allows v up to
        // 922337203685477580 and passes, while an 8 allows only 922337203685477579 and gives 0.
        if (v > (limit - digit) / 10) return 0;  // out of range: the lenient default
        v = v * 10 + digit;
        ++p;
    }
    // Negated while unsigned, because a magnitude of 2^63 has no positive int64_t to negate.
    return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

double parseLeadingDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

namespace {

// A number outside the integer type it is read as reads as the lenient default, 0; converting
// it would be undefined (a double) or silently wrap (a wider integer).
int64_t int64Of(double d) {
    // 2^63 is exact as a double while INT64_MAX is not, hence the strict upper bound. NaN fails
    // both comparisons and gives 0.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    return d >= -kTwoTo63 && d < kTwoTo63 ? static_cast<int64_t>(d) : 0;
}

template <class T>
T narrowed(int64_t v) {
    // Compared at 64 bits before the cast: 300 read as a byte gives 0, where a bare cast would
    // give 44. T's largest value must itself fit in int64_t.
    return v >= std::numeric_limits<T>::min() && v <= static_cast<int64_t>(std::numeric_limits<T>::max())
               ? static_cast<T>(v)
               : T{0};
}

}  // namespace

int64_t Value::asInt64() const {
    switch (type_) {
        case Type::Byte: return u_.byte_;
        case Type::Int: return u_.int_;
        case Type::Float: return int64Of(u_.float_);
        case Type::Double: return int64Of(u_.double_);
        case Type::Bool: return u_.bool_ ? 1 : 0;
        case Type::String: return parseLeadingInt(u_.str_);
        default: return 0;
    }
}

int parseLeadingInt32(const std::string& text) { return narrowed<int>(parseLeadingInt(text)); }

// Goes through asInt64, so a fraction is cut off and text is parsed first: 3.9 gives 3, "12abc"
// gives 12 and 2^40 gives 0.
int Value::asInt() const { return narrowed<int>(asInt64()); }
unsigned Value::asUnsignedInt() const { return narrowed<unsigned>(asInt64()); }
uint8_t Value::asByte() const { return narrowed<uint8_t>(asInt64()); }

std::optional<int> Value::toInt() const {
    double d = 0;
    switch (type_) {
        case Type::Byte: return u_.byte_;
        case Type::Int:
            if (u_.int_ < INT_MIN || u_.int_ > INT_MAX) return std::nullopt;
            return static_cast<int>(u_.int_);
        case Type::Float: d = u_.float_; break;
        case Type::Double: d = u_.double_; break;
        default: return std::nullopt;
    }
    // Written as a negated range test so that NaN is refused too. 3.0 passes and gives 3; 3.5
    // differs from its floor and gives nothing.
    if (!(d >= INT_MIN && d <= INT_MAX) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Byte: return u_.byte_;
        case Type::Int: return static_cast<double>(u_.int_);
        case Type::Float: return u_.float_;
        case Type::Double: return u_.double_;
        case Type::Bool: return u_.bool_ ? 1.0 : 0.0;
        case Type::String: return parseLeadingDouble(u_.str_);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

bool Value::asBool() const {
    switch (type_) {
        case Type::Byte: return u_.byte_ != 0;
        case Type::Int: return u_.int_ != 0;
        case Type::Float: return u_.float_ != 0;
        case Type::Double: return u_.double_ != 0;
        case Type::Bool: return u_.bool_;
        // Text is compared, not parsed: "0" and "false" are false, but "0.0" and "False" are true.
        case Type::String: return !(u_.str_.empty() || u_.str_ == "0" || u_.str_ == "false");
        default: return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Byte: return std::to_string(u_.byte_);
        case Type::Int: return std::to_string(u_.int_);
        case Type::Float: return numberText(u_.float_);
        case Type::Double: return numberText(u_.double_);
        case Type::Bool: return u_.bool_ ? "true" : "false";
        case Type::String: return u_.str_;
        default: return "";
    }
}

const std::string& Value::asStringRef() const {
    // Static because the caller gets a reference, which must outlive this call. For a String the
    // reference points into the value and lasts only until that value changes or dies.
    static const std::string empty;
    return type_ == Type::String ? u_.str_ : empty;
}

const ValueVector& Value::asValueVector() const { return type_ == Type::Vector ? *u_.vec_ : kEmptyVector; }
const ValueMap& Value::asValueMap() const { return type_ == Type::Map ? *u_.map_ : kEmptyMap; }
const ValueMapIntKey& Value::asIntKeyMap() const { return type_ == Type::IntKeyMap ? *u_.intMap_ : kEmptyIntMap; }

// Mutable access turns the value into that kind when it is another kind.
ValueVector& Value::asValueVector() {
    // Whatever the value held before is discarded. A None value becomes an empty container, so
    // nested data can be built by writing through the returned reference.
    if (type_ != Type::Vector) *this = Value(ValueVector{});
    return *u_.vec_;
}
ValueMap& Value::asValueMap() {
    if (type_ != Type::Map) *this = Value(ValueMap{});
    return *u_.map_;
}
ValueMapIntKey& Value::asIntKeyMap() {
    if (type_ != Type::IntKeyMap) *this = Value(ValueMapIntKey{});
    return *u_.intMap_;
}

// Never inserts, unlike std::map's operator[]. A miss returns a Value as well, so value["a"]["b"]
// reads as null when "a" is missing.
const Value& Value::operator[](const std::string& key) const {
    if (type_ != Type::Map) return null();
    return valueFor(*u_.map_, key);
}

const Value& Value::at(size_t index) const {
    if (type_ != Type::Vector || index >= u_.vec_->size()) return null();
    return (*u_.vec_)[index];
}

bool Value::hasKey(const std::string& key) const {
    return type_ == Type::Map && u_.map_->count(key) > 0;
}

// For text this counts bytes, not code points; numbers, booleans and None have size 0.
size_t Value::size() const {
    switch (type_) {
        case Type::Vector: return u_.vec_->size();
        case Type::Map: return u_.map_->size();
        case Type::IntKeyMap: return u_.intMap_->size();
        case Type::String: return u_.str_.size();
        default: return 0;
    }
}

bool Value::operator==(const Value& o) const {
    // No conversion takes place: Int 1 differs from Double 1.0 and from Byte 1. Containers compare
    // their elements by the same rule.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::None: return true;
        case Type::Byte: return u_.byte_ == o.u_.byte_;
        case Type::Int: return u_.int_ == o.u_.int_;
        case Type::Float: return u_.float_ == o.u_.float_;
        case Type::Double: return u_.double_ == o.u_.double_;
        case Type::Bool: return u_.bool_ == o.u_.bool_;
        case Type::String: return u_.str_ == o.u_.str_;
        case Type::Vector: return *u_.vec_ == *o.u_.vec_;
        case Type::Map: return *u_.map_ == *o.u_.map_;
        case Type::IntKeyMap: return *u_.intMap_ == *o.u_.intMap_;
    }
    return false;
}

std::string Value::description() const {
    switch (type_) {
        case Type::None: return "null";
        case Type::String: return "\"" + u_.str_ + "\"";
        case Type::Vector: {
            std::string s = "[";
            // Nested values describe themselves recursively. Quotes inside text are not escaped,
            // so the result cannot be parsed back reliably.
            for (size_t i = 0; i < u_.vec_->size(); ++i) s += (i ? ", " : "") + (*u_.vec_)[i].description();
            return s + "]";
        }
        case Type::Map: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : *u_.map_) {
                s += (first ? "" : ", ") + k + ": " + v.description();
                first = false;
            }
            return s + "}";
        }
        case Type::IntKeyMap: {
            std::string s = "{";
            bool first = true;
            for (const auto& [k, v] : *u_.intMap_) {
                s += (first ? "" : ", ") + std::to_string(k) + ": " + v.description();
                first = false;
            }
            return s + "}";
        }
        default: return asString();
    }
}

// The reference points into the map and stays valid only while that entry exists; a miss gives the
// shared null.
const Value& valueFor(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? Value::null() : it->second;
}

}  // namespace engine
