/*
 * Keeps localized texts and lists in two maps of one table, made on first use. Loading picks a
 * file by the device language, reads it whole and parses it line by line, rewriting placeholders
 * into printf conversions before a text is stored. Lookups read only the maps, so they find
 * nothing until a load has run. Stored formats come from a file, which is why one has to pass the
 * width and precision check before it is formatted.
 */
#include "lib/LocalizedStrings.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Singletons.h"
#include "lib/StrUtils.h"

namespace qfn {

std::unique_ptr<LocalizedStrings> LocalizedStrings::instance_;

LocalizedStrings* LocalizedStrings::getInstance() {
    if (!instance_) {
        instance_.reset(new LocalizedStrings());
        engine::Singletons::add(&LocalizedStrings::destoryInstance);
    }
    return instance_.get();
}

// Pointers from getInstance and getArray end here; the next getInstance starts with an empty
// table, so the strings must be attached again.
void LocalizedStrings::destoryInstance() {
    engine::Singletons::remove(&LocalizedStrings::destoryInstance);
    instance_.reset();
}

std::string LocalizedStrings::getSrcFilePath(const std::string& directory) const {
    const auto& files = engine::FileSystem::shared();
    const std::string language = engine::Application::shared().languageCode();
    // The directory is joined as it stands, so it must be empty or end in '/': "other/" with
    // language "de" tries "other/localized.de.strings", then "other/localized.strings".
    std::string path = files.fullPath(fmt::format("{}localized.{}.strings", directory, language));
    if (path.empty()) path = files.fullPath(fmt::format("{}localized.strings", directory));
    return path;
}

bool LocalizedStrings::attachStringsWithFile(const std::string& directory) {
    std::string dir = directory;
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    const std::string path = getSrcFilePath(dir);
    if (path.empty()) return false;
    const std::string text = engine::FileSystem::shared().readText(path);
    if (text.empty()) return false;
    attachStringsWithString(text);
    return true;
}

namespace {

bool isPlaceholderModifier(char c) { return c == 'l' || c == 'h' || c == '.' || (c >= '0' && c <= '9'); }
bool isPlaceholderConversion(char c) { return c == 'd' || c == 's' || c == 'f' || c == 'u'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `i` (moving past them); false when they are more than `bound`.
bool readBoundedNumber(const std::string& text, size_t& i, int bound) {
    long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stopping at the first value above the bound also keeps the sum from overflowing, however
        // many digits follow: with bound 256, "2570" stops at 257.
        if (value > bound) return false;
    }
    return true;
}

}  // namespace

std::string LocalizedStrings::placeholdersToConversions(const std::string& text) {
    // One pass, left to right, each match taken whole: a placeholder of any length costs its
    // length, where a regular expression engine recursed once per character.
    std::string out;
    // A placeholder shrinks by two characters, "#[d]" to "%d", so the result never outgrows this.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '#' && i + 1 < text.size() && text[i + 1] == '[') {
            size_t end = i + 2;
            while (end < text.size() && isPlaceholderModifier(text[end])) ++end;
            // For "#[.2f]", end stops on 'f'; the three characters ".2f" go after the '%' and i
            // moves past the ']'. Text that does not match, such as "#[x]", is copied unchanged.
            if (end + 1 < text.size() && isPlaceholderConversion(text[end]) && text[end + 1] == ']') {
                out += '%';
                out.append(text, i + 2, end + 1 - (i + 2));
                i = end + 2;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

bool LocalizedStrings::isBoundedFormat(const std::string& format) {
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        ++i;
        if (i < format.size() && format[i] == '%') continue;
        // An argument position ("%2$s") reads like a width until its '$'.
        size_t position = i;
        while (position < format.size() && isDigit(format[position])) ++position;
        // In "%2$s" this moves on to the 's'; in "%300d" no '$' follows, so i stays on the 3 and
        // the digits are read as a width.
        if (position < format.size() && format[position] == '$') i = position + 1;
        while (i < format.size() && (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '#' ||
                                     format[i] == '0' || format[i] == '\'')) {
            ++i;
        }
        if (i < format.size() && format[i] == '*') return false;
        if (!readBoundedNumber(format, i, kMaxFormatWidth)) return false;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') return false;
            if (!readBoundedNumber(format, i, kMaxFormatPrecision)) return false;
        }
        // The length modifiers and the conversion are left to the formatter, which refuses
        // what does not fit the arguments.
        if (i < format.size()) --i;
    }
    return true;
}

void LocalizedStrings::attachStringsWithString(const std::string& fileText) {
    for (const std::string& rawLine : StrUtils::split(fileText, "\n")) {
        const std::string line = StrUtils::trim(rawLine, StrUtils::kDefCharMask);
        if (line.empty() || line[0] == ';') continue;
        const std::vector<std::string> fields = StrUtils::split(line, "\t");
        // A line with a tab too many or too few is dropped whole.
        if (fields.size() != 3) continue;
        const std::string& id = fields[0];
        const std::string& kind = fields[1];
        std::string text = StrUtils::replaceAll(fields[2], "#[n]", "\n");
        StrUtils::replaceAll(&text, "\\n", "\n");
        text = placeholdersToConversions(text);
        if (kind == "Array") {
            // Lines that repeat an id add elements in file order, so attaching the same text twice
            // doubles the list.
            arrays_[id].push_back(std::move(text));
        } else {
            strings_.emplace(id, std::move(text));  // the first definition wins
        }
    }
}

void LocalizedStrings::detachStrings() {
    strings_.clear();
}

std::string LocalizedStrings::get(const std::string& id) const {
    auto it = strings_.find(id);
    return it == strings_.end() ? missingText(id) : it->second;
}

// The pointer leads into the map: later loads keep it valid, since unordered_map does not move its
// elements, but they can lengthen the vector.
const std::vector<std::string>* LocalizedStrings::getArray(const std::string& id) const {
    auto it = arrays_.find(id);
    return it == arrays_.end() ? nullptr : &it->second;
}

std::string LocalizedStrings::missingText(const std::string& id) {
    return fmt::format("**NoStringID({})**", id);
}

}  // namespace qfn
