/*
 * Splits a JNI signature into type strings and checks call arguments against them.
 * Signature::parse walks the text with readType, which finds where each type ends, and accepts
 * then compares the stored strings with the values through fits. A signature that fails to parse
 * stays invalid and accepts no arguments.
 */
#include "java/Signature.h"

namespace java {
namespace {

// Reads one type at pos; returns its end, or npos when malformed.
size_t readType(const std::string& s, size_t pos) {
    if (pos >= s.size()) return std::string::npos;
    char c = s[pos];
    switch (c) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D': case 'V':
            return pos + 1;
        case '[':
            // An array is its bracket plus one element type, so "[[I" recurses twice and ends
            // after the 'I'.
            return readType(s, pos + 1);
        case 'L': {
            size_t end = s.find(';', pos);
            return end == std::string::npos ? end : end + 1;
        }
        default:
            return std::string::npos;
    }
}

// The type must not be empty, since its first letter picks the case; parse stores at least one
// character per parameter.
bool fits(const std::string& type, const Value& v) {
    using K = Value::Kind;
    K k = v.kind();
    switch (type[0]) {
        case 'Z': return k == K::Bool;
        case 'B': case 'C': case 'S': case 'I': return k == K::Int;
        // An Int is let through for a long parameter because Value::asLong widens it; a Long for
        // an int parameter is refused.
        case 'J': return k == K::Long || k == K::Int;
        case 'F': case 'D': return k == K::Float || k == K::Double;
        case '[':
            if (k == K::Null) return true;
            return type == "[B" ? k == K::Bytes : k == K::Object;
        case 'L':
            if (k == K::Null) return true;
            if (type == "Ljava/lang/String;") return k == K::String;
            return k == K::Object;
        default:
            return false;
    }
}

}  // namespace

Signature Signature::parse(const std::string& text) {
    Signature sig;
    if (text.empty() || text[0] != '(') return sig;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        size_t end = readType(text, pos);
        // Void is a return type only. Parameters read before the failure stay in the result, so
        // callers must look at valid first.
        if (end == std::string::npos || text[pos] == 'V') return sig;
        sig.parameters.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    if (pos >= text.size()) return sig;
    ++pos;
    size_t end = readType(text, pos);
    // Covers both a malformed return type, as npos never equals the size, and trailing text:
    // "(I)VV" ends at 4 but has size 5.
    if (end != text.size()) return sig;
    sig.returnType = text.substr(pos);
    sig.valid = true;
    return sig;
}

bool Signature::accepts(const Arguments& args) const {
    if (!valid || args.size() != parameters.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!fits(parameters[i], args[i])) return false;
    }
    return true;
}

}  // namespace java
