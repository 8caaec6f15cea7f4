#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/printf.h>

namespace qfn {

// The table of localized texts from the strings file of a folder ("other" at launch). Lines hold
// an id, a kind and a text separated by tabs; "#[...]" placeholders become printf conversions.
class LocalizedStrings {
public:
    // creation
    static LocalizedStrings* getInstance();
    static void destoryInstance();

    // loading
    // Adds the entries of the folder's strings file, preferring the device language's file.
    // True when a file with entries was read.
    bool attachStringsWithFile(const std::string& directory);
    // The full path of "<dir>localized.<lang>.strings", else of "<dir>localized.strings"; "".
    std::string getSrcFilePath(const std::string& directory) const;
    void attachStringsWithString(const std::string& fileText);
    // Empties the strings (the arrays stay).
    void detachStrings();

    // lookup
    // The text of the id, or "**NoStringID(<id>)**".
    std::string get(const std::string& id) const;
    // The text of the id as a printf format filled with the arguments. The format comes from a
    // file, so it is checked against the arguments and bounded: a conversion that does not fit
    // them, a width above kMaxFormatWidth or a precision above kMaxFormatPrecision (a few bytes
    // of file asking for megabytes), a result longer than kMaxFormattedLength, or a missing id,
    // gives "**NoStringID(<id>)**".
    template <class... Args>
    std::string getf(const std::string& id, const Args&... args) const {
        auto it = strings_.find(id);
        if (it == strings_.end() || !isBoundedFormat(it->second)) return missingText(id);
        std::string result;
        try {
            result = fmt::sprintf(it->second, args...);
        } catch (const fmt::format_error&) {
            result.clear();
        }
        return result.empty() || result.size() > kMaxFormattedLength ? missingText(id) : result;
    }
    // The texts of an "Array" id, or null.
    const std::vector<std::string>* getArray(const std::string& id) const;

    static std::string missingText(const std::string& id);

    // Bounds on formatting from the file: far above any text of the game, far below what costs
    // memory or time worth noticing.
    static constexpr int kMaxFormatWidth = 256;
    static constexpr int kMaxFormatPrecision = 64;
    static constexpr size_t kMaxFormattedLength = 64 * 1024;
    // True when no conversion of the printf format asks for a width or precision beyond the
    // bounds, or for one from the arguments ("*").
    static bool isBoundedFormat(const std::string& format);
    // The entry text with each "#[...]" placeholder ("#[d]", "#[.2f]", "#[ld]"...: digits, '.',
    // 'l' and 'h', then one of d, s, f and u) turned into its printf conversion.
    static std::string placeholdersToConversions(const std::string& text);

private:
    LocalizedStrings() = default;

    std::unordered_map<std::string, std::string> strings_;
    std::unordered_map<std::string, std::vector<std::string>> arrays_;

    static std::unique_ptr<LocalizedStrings> instance_;
};

}  // namespace qfn
