/*
 * Splits a form body into its fields and undoes their escapes.
 */
#include "FormBody.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string FormBody::decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::map<std::string, std::string> FormBody::parse(const std::string& text) {
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        if (!item.empty()) {
            // Splitting comes before decoding, so an escaped "&" or "=" stays inside its name or
            // value. Only the first "=" separates: "a=b=c" gives "a" the value "b=c". A name
            // without "=" gets an empty value.
            size_t eq = item.find('=');
            if (eq == std::string::npos) fields[decode(item)] = "";
            else fields[decode(item.substr(0, eq))] = decode(item.substr(eq + 1));
        }
        start = end + 1;
    }
    return fields;
}
