/*
 * Reads script files within a size limit and strips the indentation from texts taken out of them.
 * In read() every failure ends in the same empty string, told apart by the optional reason.
 */
#include "tutorial/TutorialScriptText.h"

#include <filesystem>
#include <system_error>

#include "engine/FileSystem.h"

namespace {

std::string fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return {};
}

}  // namespace

std::string TutorialScriptText::read(const std::string& path, std::string* error) {
    engine::FileSystem& files = engine::FileSystem::shared();
    const std::string full = files.fullPath(path);
    if (full.empty()) return fail(error, "no such file");
    std::error_code code;
    const auto size = std::filesystem::file_size(full, code);
    if (code) return fail(error, "not a readable file");
    // Checked before reading, so an oversized file is never loaded; exactly 262144 bytes still
    // passes.
    if (size > kMaxScriptBytes) return fail(error, "larger than its budget");
    std::string text;
    if (!files.readText(full, text)) return fail(error, "not a readable file");
    // The file may have grown between the two looks.
    if (text.size() > kMaxScriptBytes) return fail(error, "larger than its budget");
    if (text.empty()) return fail(error, "empty");
    return text;
}

std::string TutorialScriptText::clean(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // A text of nothing but spaces, tabs and line feeds comes back empty. Otherwise "  a\\n
    // b\\n" becomes "a\\nb": empty lines in between and spaces at a line's end are kept.
    size_t i = text.find_first_not_of(" \t\n");
    if (i == std::string::npos) return out;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        out.push_back(c);
        if (c == '\n') {
            while (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) ++i;
        }
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}
