/*
 * Implements the typed reads of a Java value by asking the variant for the wanted alternative and,
 * for numbers, for related ones it can convert. A read that finds no match gives the empty value
 * instead of throwing.
 */
#include "java/Value.h"

namespace java {

// A null reference leaves the variant in its first state, so the value reports Kind::Null rather
// than an Object holding nothing.
Value::Value(ObjectRef v) {
    if (v) v_ = std::move(v);
}

bool Value::asBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return false;
}

int32_t Value::asInt() const {
    if (auto* i = std::get_if<int32_t>(&v_)) return *i;
    // Narrowing keeps the low 32 bits: 4294967297 reads as 1. Float and Double are not converted
    // and read as 0.
    if (auto* l = std::get_if<int64_t>(&v_)) return static_cast<int32_t>(*l);
    return 0;
}

int64_t Value::asLong() const {
    if (auto* l = std::get_if<int64_t>(&v_)) return *l;
    if (auto* i = std::get_if<int32_t>(&v_)) return *i;
    return 0;
}

double Value::asDouble() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int32_t>(&v_)) return *i;
    // Whole numbers beyond 2^53 may be rounded here.
    if (auto* l = std::get_if<int64_t>(&v_)) return static_cast<double>(*l);
    return 0.0;
}

std::string Value::asString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

Bytes Value::asBytes() const {
    if (auto* b = std::get_if<Bytes>(&v_)) return *b;
    return {};
}

ObjectRef Value::asObject() const {
    if (auto* o = std::get_if<ObjectRef>(&v_)) return *o;
    return nullptr;
}

// Int also stands for byte, char and short parameters, and Object gives a bare "L" because the
// kind does not carry the class name.
const char* Value::kindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "Z";
        case Kind::Int: return "I";
        case Kind::Long: return "J";
        case Kind::Float: return "F";
        case Kind::Double: return "D";
        case Kind::String: return "Ljava/lang/String;";
        case Kind::Bytes: return "[B";
        case Kind::Object: return "L";
    }
    return "?";
}

}  // namespace java
