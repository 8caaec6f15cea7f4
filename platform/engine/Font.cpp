#include "engine/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace engine {
namespace {

FT_Library library() {
    // Started once. A failure is remembered as null, so each later init fails without another try.
    // The library stays up to the end, so faces the cache releases at exit can still be closed.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Log::error("font", "FreeType failed to start");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

// Holds one reference to each font; fonts go with the program.
struct FontCache {
    std::map<std::pair<std::string, int>, Font*> fonts;
    ~FontCache() {
        for (auto& [key, font] : fonts) font->release();
    }
};

std::map<std::pair<std::string, int>, Font*>& cache() {
    static FontCache instance;
    return instance.fonts;
}

// Sizes past this are refused: a label's font size can come from data.
constexpr int kMaxPixelSize = 512;

}  // namespace

std::string Font::standInFontPath() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* path : kCandidates) {
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::string Font::resolve(const std::string& name) {
    if (name.empty()) return {};
    std::string lower = name;
    // Only the copy is lowered: "Title.TTF" passes the suffix test, but the lookup uses the name
    // as given.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto endsWith = [&](const char* ext) {
        size_t n = std::char_traits<char>::length(ext);
        return lower.size() >= n && lower.compare(lower.size() - n, n, ext) == 0;
    };
    if (!endsWith(".ttf") && !endsWith(".otf") && !endsWith(".ttc")) return {};
    return FileSystem::shared().fullPath(name);
}

Font* Font::shared(const std::string& file, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return nullptr;
    std::string path = file.empty() ? std::string() : FileSystem::shared().fullPath(file);
    if (path.empty()) return nullptr;
    // Keyed by the resolved path, so two names for one file share a face. Failures are not cached,
    // and a later call tries again.
    auto key = std::make_pair(path, pixelSize);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second;
    Font* font = new Font();
    if (!font->init(path, pixelSize)) {
        delete font;
        return nullptr;
    }
    cache()[key] = font;  // the cache's reference
    return font;
}

Font* Font::standIn(int pixelSize) {
    std::string path = standInFontPath();
    if (path.empty()) {
        static bool logged = false;
        if (!logged) Log::error("font", "no stand-in font installed (fonts-ipafont-gothic)");
        logged = true;
        return nullptr;
    }
    Font* font = shared(path, pixelSize);
    if (font) font->isStandIn_ = true;
    return font;
}

Font* Font::defaultFont(int pixelSize) {
    if (Font* game = shared(kGameFontFile, pixelSize)) return game;
    return standIn(pixelSize);
}

// Drops the cache's references. Pointers from shared() carry none of their own, so a caller that
// keeps one past this call must hold its own reference.
void Font::clearCache() {
    auto fonts = std::move(cache());
    cache().clear();
    for (auto& [key, font] : fonts) font->release();
}

bool Font::init(const std::string& path, int pixelSize) {
    FT_Library lib = library();
    if (!lib) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        logf(LogLevel::Warning, "font", "{} is not a font", path);
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        // Closed by hand because face_ is not set yet, and the destructor would not see it.
        FT_Done_Face(face);
        return false;
    }
    face_ = face;
    path_ = path;
    pixelSize_ = pixelSize;
    // FreeType gives these in 64ths of a pixel: 1420 becomes 22.
    ascender_ = static_cast<int>(std::lround(face->size->metrics.ascender / 64.0));
    descender_ = static_cast<int>(std::lround(face->size->metrics.descender / 64.0));
    lineHeight_ = static_cast<int>(std::lround(face->size->metrics.height / 64.0));
    // Keeps the tallest and deepest parts of neighbouring lines apart: ascender 22 and descender
    // -6 need 28, even if the font states 26.
    lineHeight_ = std::max(lineHeight_, ascender_ - descender_);
    return true;
}

Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

bool Font::hasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(face_), codePoint) != 0;
}

// The reference stays valid while other glyphs are added, because map entries do not move; it ends
// with the font.
const GlyphBitmap& Font::glyph(char32_t codePoint) {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    GlyphBitmap g;
    FT_Face face = static_cast<FT_Face>(face_);
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 && !isStandIn_) {
        Font* other = standIn(pixelSize_);
        if (other && other != this && other->hasGlyph(codePoint)) {
            g = other->glyph(codePoint);
            // Sit the stand-in's glyph on this face's baseline as it is.
            return glyphs_.emplace(codePoint, std::move(g)).first->second;
        }
    }
    // Index 0 is the font's own missing-character shape, drawn with found left false. If loading
    // or rendering fails, an empty glyph with no advance is cached, so the failure is not retried.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = face->glyph->bitmap_left;
        g.top = face->glyph->bitmap_top;
        g.advance = static_cast<int>(std::lround(face->glyph->advance.x / 64.0));
        g.found = index != 0;
        g.coverage.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) {
            // Rows are stepped by pitch, which can include padding, and packed to exactly width
            // bytes each.
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                std::copy(row, row + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
            } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                for (int x = 0; x < g.width; ++x) {
                    // One bit a pixel, leftmost in the high bit: x 10 reads byte 1 with mask 0x20.
                    g.coverage[static_cast<size_t>(y) * g.width + x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
                }
            }
        }
    }
    return glyphs_.emplace(codePoint, std::move(g)).first->second;
}

int Font::kerning(char32_t left, char32_t right) const {
    FT_Face face = static_cast<FT_Face>(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<int>(delta.x / 64);
}

}  // namespace engine
