#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/RefCounted.h"

namespace engine {

// One glyph as FreeType renders it: an 8-bit coverage bitmap and its placement, in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // pen movement after the glyph
    std::vector<uint8_t> coverage;  // width * height, row 0 at the top
    bool found = false;             // the font, or the stand-in font, has the character
};

// A TrueType/OpenType face at one pixel size, with its glyphs cached as they are first drawn.
// Faces are shared per (file, size). Characters the face lacks come from the stand-in font (a
// Debian CJK font), so Japanese text shows even in a Latin-only face. Main thread only.
class Font : public RefCounted {
public:
    static constexpr const char* kGameFontFile = "fonts/TT_Stick-B.ttf";

    // creation
    // The shared face of `file` (looked up through the file system, absolute paths as they are)
    // at `pixelSize`; null when the file is missing or not a font. The cache keeps it alive.
    static Font* shared(const std::string& file, int pixelSize);
    // The game's font when it is present, else the stand-in.
    static Font* defaultFont(int pixelSize);
    static Font* standIn(int pixelSize);
    // The stand-in font's file: the first installed of a fixed list of CJK fonts.
    static std::string standInFontPath();
    // The file a font name resolves to: itself through the file system when it is a font file
    // that exists, else "" (callers then use the default font).
    static std::string resolve(const std::string& name);
    static void clearCache();
    ~Font() override;

    // metrics, pixels
    int pixelSize() const { return pixelSize_; }
    int ascender() const { return ascender_; }
    int descender() const { return descender_; }  // negative: below the baseline
    int lineHeight() const { return lineHeight_; }
    const std::string& path() const { return path_; }

    // glyphs
    const GlyphBitmap& glyph(char32_t codePoint);
    bool hasGlyph(char32_t codePoint) const;
    // The extra pen movement between two characters (0 when the face has no kerning).
    int kerning(char32_t left, char32_t right) const;

private:
    Font() = default;
    bool init(const std::string& path, int pixelSize);

    void* face_ = nullptr;  // FT_Face
    std::string path_;
    int pixelSize_ = 0;
    int ascender_ = 0;
    int descender_ = 0;
    int lineHeight_ = 0;
    bool isStandIn_ = false;
    std::map<char32_t, GlyphBitmap> glyphs_;
};

}  // namespace engine
