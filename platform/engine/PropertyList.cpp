/*
 * Converts XML property lists to Value trees and back. Reading goes from readFile through parse,
 * which has tinyxml2 build a document and a Reader walk it recursively; the first problem found
 * abandons the whole result. readDictionary and readArray sit on top, logging a failed read and
 * falling back to an empty container. Writing is the reverse walk: writeValue streams the tree
 * into a printer, and serialize wraps that in the header and the plist element.
 */
#include "engine/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/Base64.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Deeper nesting than any real list has; it stops a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

// State for one parse: the options and the first error. A false from read is passed straight up
// through each enclosing level.
struct Reader {
    PropertyList::Options options;
    std::string error;

    bool fail(const tinyxml2::XMLElement* at, const std::string& why) {
        // Keeps the earliest message, which names the innermost element at fault. The constant
        // false result lets callers report and return in one statement.
        if (error.empty()) {
            error = at ? fmt::format("line {}: <{}>: {}", at->GetLineNum(), at->Name(), why) : why;
        }
        return false;
    }

    static std::string text(const tinyxml2::XMLElement* e) {
        const char* t = e->GetText();
        // GetText gives null for an empty element, and a std::string must not be built from null.
        // An empty string element therefore reads as "".
        return t ? std::string(t) : std::string();
    }

    bool read(const tinyxml2::XMLElement* e, Value& out, int depth) {
        // The root is depth 0, so values up to 128 levels below it are accepted.
        if (depth > kMaxDepth) return fail(e, "nested too deeply");
        const char* name = e->Name();
        if (!std::strcmp(name, "dict")) {
            ValueMap map;
            // Children are taken in pairs, a key and then its value. The body moves child on to
            // the value, and the loop's own step then reaches the next key.
            for (const auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
                if (std::strcmp(child->Name(), "key") != 0) return fail(child, "expected a key");
                std::string key = text(child);
                const auto* valueElement = child->NextSiblingElement();
                if (!valueElement) return fail(child, "key \"" + key + "\" has no value");
                Value v;
                if (!read(valueElement, v, depth + 1)) return false;
                // A repeated key replaces the earlier value, so the last one wins.
                map[key] = std::move(v);
                child = valueElement;
            }
            out = Value(std::move(map));
        } else if (!std::strcmp(name, "array")) {
            ValueVector vec;
            for (const auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
                Value v;
                if (!read(child, v, depth + 1)) return false;
                vec.push_back(std::move(v));
            }
            out = Value(std::move(vec));
        } else if (!std::strcmp(name, "string") || !std::strcmp(name, "date")) {
            // Dates are kept as written, without checking their form.
            out = Value(text(e));
        } else if (!std::strcmp(name, "integer")) {
            std::string t = text(e);
            char* end = nullptr;
            // strtoll sets errno on failure but does not clear it on success, so an old ERANGE
            // would otherwise reject a good number.
            errno = 0;
            // Base 10 only: "0x1F" stops at the x, and the leftover text makes it an error. An
            // empty text has to be tested separately, since it leaves nothing over and would pass
            // as 0.
            long long n = std::strtoll(t.c_str(), &end, 10);
            // Beyond 64 bits strtoll stops at its limit; that is no value of the list's.
            if (t.empty() || (end && *end) || errno == ERANGE) return fail(e, "not an integer: \"" + t + "\"");
            out = Value(static_cast<int64_t>(n));
        } else if (!std::strcmp(name, "real")) {
            std::string t = text(e);
            char* end = nullptr;
            double d = std::strtod(t.c_str(), &end);
            if (t.empty() || (end && *end)) return fail(e, "not a number: \"" + t + "\"");
            out = Value(d);
        } else if (!std::strcmp(name, "true")) {
            out = Value(true);
        } else if (!std::strcmp(name, "false")) {
            out = Value(false);
        } else if (!std::strcmp(name, "data")) {
            std::string t = text(e);
            std::vector<uint8_t> bytes;
            // Decoded in both modes, so bad data is reported even when the caller only wants the
            // text.
            if (!Base64::decode(t, bytes)) return fail(e, "not Base64");
            if (options.decodeData) {
                out = Value(std::string(bytes.begin(), bytes.end()));
            } else {
                // Long data is usually wrapped and indented in the file; dropping the whitespace
                // gives one unbroken Base64 text.
                std::string compact;
                for (char c : t) {
                    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') compact += c;
                }
                out = Value(std::move(compact));
            }
        } else {
            return fail(e, "unknown element");
        }
        return true;
    }
};

// Recursive, and each case closes what it opens, so the elements stay balanced for the caller.
// Some types change on a round trip: a Byte comes back as an Int, and a null as an empty string.
void writeValue(tinyxml2::XMLPrinter& p, const Value& v) {
    switch (v.type()) {
        case Value::Type::Map:
            p.OpenElement("dict");
            for (const auto& [k, item] : v.asValueMap()) {
                p.OpenElement("key");
                p.PushText(k.c_str());
                p.CloseElement();
                writeValue(p, item);
            }
            p.CloseElement();
            break;
        case Value::Type::IntKeyMap:
            p.OpenElement("dict");
            for (const auto& [k, item] : v.asIntKeyMap()) {
                p.OpenElement("key");
                // Integer keys are written as text, so reading the file back gives a map with
                // string keys.
                p.PushText(std::to_string(k).c_str());
                p.CloseElement();
                writeValue(p, item);
            }
            p.CloseElement();
            break;
        case Value::Type::Vector:
            p.OpenElement("array");
            for (const auto& item : v.asValueVector()) writeValue(p, item);
            p.CloseElement();
            break;
        case Value::Type::Bool:
            p.OpenElement(v.asBool() ? "true" : "false");
            p.CloseElement();
            break;
        case Value::Type::Byte:
        case Value::Type::Int:
            p.OpenElement("integer");
            p.PushText(std::to_string(v.asInt64()).c_str());
            p.CloseElement();
            break;
        case Value::Type::Float:
        // A Float is widened first, so 0.1f is written with the digits of its double value,
        // 0.10000000149011612, not as 0.1.
        case Value::Type::Double: {
            p.OpenElement("real");
            // Shortest text that reads back to the same double.
            p.PushText(fmt::format("{}", v.type() == Value::Type::Float ? static_cast<double>(v.asFloat())
                                                                          : v.asDouble())
                           .c_str());
            p.CloseElement();
            break;
        }
        case Value::Type::String:
            p.OpenElement("string");
            p.PushText(v.asString().c_str());
            p.CloseElement();
            break;
        case Value::Type::None:
            p.OpenElement("string");
            p.CloseElement();
            break;
    }
}

}  // namespace

Value PropertyList::parse(const std::string& xml, std::string* error, Options options) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        if (error) *error = fmt::format("not XML: {}", doc.ErrorStr() ? doc.ErrorStr() : "");
        return Value();
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    // The plist wrapper is optional: a bare dict or array as the root is read too. Inside the
    // wrapper only the first element counts, and an empty wrapper leaves root null for the next
    // check.
    if (root && !std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root) {
        if (error) *error = "no value in the property list";
        return Value();
    }
    Reader reader{options, {}};
    Value out;
    if (!reader.read(root, out, 0)) {
        if (error) *error = reader.error;
        return Value();
    }
    // Clears any message left in the caller's string by an earlier call.
    if (error) error->clear();
    return out;
}

Value PropertyList::readFile(const std::string& name, std::string* error, Options options) {
    std::string xml;
    if (!FileSystem::shared().readText(name, xml)) {
        if (error) *error = name + ": file not found";
        return Value();
    }
    // A local message is used so that the file name can be put in front of it, and so that parse
    // has somewhere to write when the caller passed null.
    std::string why;
    Value v = parse(xml, &why, options);
    // Null is a reliable sign of failure, because no element reads as a null Value.
    if (v.isNull()) {
        if (error) *error = name + ": " + why;
        return v;
    }
    if (error) error->clear();
    return v;
}

ValueMap PropertyList::readDictionary(const std::string& name) {
    std::string error;
    Value v = readFile(name, &error);
    if (v.isNull()) {
        logf(LogLevel::Warning, "plist", "{}", error);
        return {};
    }
    // A well-formed file whose root is another kind gives an empty map without a warning; only
    // failed reads are logged.
    if (v.type() != Value::Type::Map) return {};
    return std::move(v.asValueMap());
}

ValueVector PropertyList::readArray(const std::string& name) {
    std::string error;
    Value v = readFile(name, &error);
    if (v.isNull()) {
        logf(LogLevel::Warning, "plist", "{}", error);
        return {};
    }
    if (v.type() != Value::Type::Vector) return {};
    return std::move(v.asValueVector());
}

std::string PropertyList::serialize(const Value& root) {
    tinyxml2::XMLPrinter printer;
    // No byte order mark, but with the XML declaration.
    printer.PushHeader(false, true);
    printer.PushUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
    printer.OpenElement("plist");
    printer.PushAttribute("version", "1.0");
    writeValue(printer, root);
    printer.CloseElement();
    // CStrSize counts the terminating zero, which must not end up in the string. The test for 0
    // keeps the subtraction from going below zero.
    return std::string(printer.CStr(), printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0);
}

bool PropertyList::writeFile(const Value& root, const std::string& name) {
    return FileSystem::shared().writeText(name, serialize(root));
}

}  // namespace engine
