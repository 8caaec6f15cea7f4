/*
 * Turns the text of a bitmap font into glyph, kerning and page tables, and keeps one parsed font
 * per file name. A lookup by file goes to the cache first; on a miss the text is read, split line
 * by line into key=value fields, and checked number by number against fixed limits. Page images
 * are loaded only after the whole text has passed, so a malformed file costs no texture loads. The
 * tables are filled during parsing alone, and the lookups afterwards just read them.
 */
#include "engine/BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// Holds one reference to each font; fonts go with the program.
std::map<std::string, Handle<BitmapFont>>& cache() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::map<std::string, Handle<BitmapFont>> fonts;
    return fonts;
}

// Limits for values read from the file: far beyond any real font, small enough to keep
// arithmetic and allocations sane.
constexpr int kMaxCoordinate = 8192;
constexpr int kMaxPages = 64;

// The key=value pairs of one line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line, std::string& tag) {
    // The first word becomes the tag: "char id=65 x=2" gives the tag "char" and the pairs id=65
    // and x=2. A key without '=' gets an empty value, and a repeated key keeps its last one.
    std::map<std::string, std::string> out;
    size_t i = 0, n = line.size();
    while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
    tag = line.substr(0, i);
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        std::string value;
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                size_t end = line.find('"', i + 1);
                // An unclosed quote takes the rest of the line; i then lands past n, which ends
                // the outer loop.
                if (end == std::string::npos) end = n;
                value = line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                size_t start = i;
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                value = line.substr(start, i - start);
            }
        }
        if (!key.empty()) out[key] = value;
    }
    return out;
}

// Writes `out` only on success, so a caller's default survives a missing or bad field. The two
// cases look alike to the caller, which is why optional keys are tested with count first where a
// bad value must be an error.
bool readInt(const std::map<std::string, std::string>& f, const char* key, int& out, int low, int high) {
    auto it = f.find(key);
    if (it == f.end()) return false;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // A non-zero *end means trailing characters, so "12px" is refused. The empty test is needed
    // because strtol reads an empty string as 0 with nothing left over. A number too large for
    // long comes back as the largest long and fails the range check.
    if (it->second.empty() || *end || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

BitmapFont::~BitmapFont() = default;

BitmapFont* BitmapFont::parse(const std::string& text, const std::string& folder, std::string* error) {
    auto* font = new BitmapFont();
    // Done before any parsing, so each early return on an error can simply drop the pointer.
    font->autorelease();
    auto fail = [&](int lineNo, const std::string& why) -> BitmapFont* {
        if (error) *error = fmt::format("line {}: {}", lineNo, why);
        return nullptr;
    };
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool sawCommon = false;
    int pageCount = 1;
    std::vector<std::string> pageFiles;
    while (std::getline(in, line)) {
        ++lineNo;
        std::string tag;
        auto f = fields(line, tag);
        if (tag == "info") {
            readInt(f, "size", font->size_, -kMaxCoordinate, kMaxCoordinate);
            // The size may be given as negative; -32 is stored as 32. Without a usable size it
            // stays 0.
            if (font->size_ < 0) font->size_ = -font->size_;
        } else if (tag == "common") {
            if (!readInt(f, "lineHeight", font->lineHeight_, 1, kMaxCoordinate)) return fail(lineNo, "bad lineHeight");
            // A missing or invalid base is not an error: the baseline then falls at the bottom of
            // the line.
            if (!readInt(f, "base", font->base_, 0, kMaxCoordinate)) font->base_ = font->lineHeight_;
            if (f.count("pages") && !readInt(f, "pages", pageCount, 1, kMaxPages)) return fail(lineNo, "bad pages");
            sawCommon = true;
        } else if (tag == "page") {
            int id = 0;
            if (!readInt(f, "id", id, 0, kMaxPages - 1)) return fail(lineNo, "bad page id");
            std::string file = f.count("file") ? f["file"] : "";
            if (!FileSystem::isSafeRelativePath(file)) return fail(lineNo, "unsafe page file \"" + file + "\"");
            // Page lines may come in any order, so the list grows to fit the id. With only id=2
            // present it has three entries, the first two empty; the id limit caps it at 64.
            if (pageFiles.size() <= static_cast<size_t>(id)) pageFiles.resize(static_cast<size_t>(id) + 1);
            pageFiles[static_cast<size_t>(id)] = file;
        } else if (tag == "char") {
            BitmapGlyph g;
            int id = 0;
            // Every one of these fields is required, and the first that is missing or out of range
            // refuses the whole font.
            bool ok = readInt(f, "id", id, 0, 0x10FFFF) && readInt(f, "x", g.x, 0, kMaxCoordinate) &&
                      readInt(f, "y", g.y, 0, kMaxCoordinate) && readInt(f, "width", g.width, 0, kMaxCoordinate) &&
                      readInt(f, "height", g.height, 0, kMaxCoordinate) &&
                      readInt(f, "xoffset", g.xOffset, -kMaxCoordinate, kMaxCoordinate) &&
                      readInt(f, "yoffset", g.yOffset, -kMaxCoordinate, kMaxCoordinate) &&
                      readInt(f, "xadvance", g.advance, -kMaxCoordinate, kMaxCoordinate);
            if (!ok) return fail(lineNo, "bad char");
            if (f.count("page") && !readInt(f, "page", g.page, 0, kMaxPages - 1)) return fail(lineNo, "bad char page");
            // A later line with the same id replaces the earlier glyph.
            font->glyphs_[static_cast<char32_t>(id)] = g;
        } else if (tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!readInt(f, "first", first, 0, 0x10FFFF) || !readInt(f, "second", second, 0, 0x10FFFF) ||
                !readInt(f, "amount", amount, -kMaxCoordinate, kMaxCoordinate)) {
                return fail(lineNo, "bad kerning");
            }
            // Packs the pair into one key, left character in the high 32 bits: 65 then 86 is
            // stored under (65 << 32) | 86. kerning() must build its key the same way.
            font->kernings_[(static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second)] = amount;
        }
        // Other lines ("chars", "kernings", blank ones) carry nothing the layout needs.
    }
    if (!sawCommon) return fail(lineNo, "no common line");
    if (pageFiles.empty()) return fail(lineNo, "no page line");
    // Waits until all lines are read, since a char line may come before the page line it names.
    // Errors from here on carry the number of the last line.
    for (const auto& [code, g] : font->glyphs_) {
        if (static_cast<size_t>(g.page) >= pageFiles.size()) return fail(lineNo, fmt::format("char {} names a missing page", static_cast<uint32_t>(code)));
    }
    for (const auto& file : pageFiles) {
        Texture* t = file.empty() ? nullptr : TextureCache::shared().load(folder + file);
        // A missing page leaves its glyphs blank rather than drawing the placeholder box.
        if (t && t->isPlaceholder()) t = nullptr;
        // A null entry is added too, so that positions keep matching page ids.
        font->pages_.emplace_back(t);
    }
    if (error) error->clear();
    return font;
}

BitmapFont* BitmapFont::shared(const std::string& file) {
    auto it = cache().find(file);
    if (it != cache().end()) return it->second.get();
    std::string text;
    if (!FileSystem::shared().readText(file, text)) {
        // Failures are not cached, so the next request for this file tries again and logs again.
        logf(LogLevel::Warning, "font", "bitmap font {} not found", file);
        return nullptr;
    }
    size_t slash = file.rfind('/');
    // Keeps the slash: "fonts/ui/a.fnt" gives "fonts/ui/", which can be put straight before a page
    // name.
    std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    std::string error;
    BitmapFont* font = parse(text, folder, &error);
    if (!font) {
        logf(LogLevel::Warning, "font", "{}: {}", file, error);
        return nullptr;
    }
    // The cache's handle keeps the font alive after its autorelease. Callers get a plain pointer,
    // so one that must outlast clearCache() needs its own reference.
    cache()[file] = font;
    return font;
}

void BitmapFont::clearCache() {
    // Released after the cache is empty: a font's pages may reach back into the caches.
    auto fonts = std::move(cache());
    // A moved-from map is valid but not guaranteed to be empty, hence the explicit clear.
    cache().clear();
    fonts.clear();
}

const BitmapGlyph* BitmapFont::glyph(char32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// Order matters: the pair (A, V) is separate from (V, A). An unlisted pair gives 0.
int BitmapFont::kerning(char32_t left, char32_t right) const {
    auto it = kernings_.find((static_cast<uint64_t>(left) << 32) | static_cast<uint32_t>(right));
    return it == kernings_.end() ? 0 : it->second;
}

// Null also stands for a page whose image did not load, so a valid index still needs a null check.
Texture* BitmapFont::page(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= pages_.size()) return nullptr;
    return pages_[static_cast<size_t>(index)].get();
}

}  // namespace engine
