#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/Texture.h"

namespace engine {

// One character of a bitmap font, in the pixels of its page.
struct BitmapGlyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;  // from the pen to the image's left edge
    int yOffset = 0;  // from the line's top down to the image's top edge
    int advance = 0;
    int page = 0;
};

// A bitmap font in the text ".fnt" format (info, common, page, char and kerning lines), its page
// images next to it. Fonts are shared per file. A malformed file is refused with the line that
// is wrong; page names that would leave the font's folder are refused.
class BitmapFont : public RefCounted {
public:
    // creation
    static BitmapFont* shared(const std::string& file);
    // Parses `text`; pages are looked up in `folder` (ending with '/', or empty). Null and an
    // error on failure. The result is autoreleased.
    static BitmapFont* parse(const std::string& text, const std::string& folder, std::string* error = nullptr);
    static void clearCache();
    ~BitmapFont() override;

    // metrics, pixels
    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    int size() const { return size_; }

    const BitmapGlyph* glyph(char32_t codePoint) const;
    int kerning(char32_t left, char32_t right) const;
    // The page image, or null when the index is out of range.
    Texture* page(int index) const;
    size_t pageCount() const { return pages_.size(); }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    BitmapFont() = default;

    int lineHeight_ = 0;
    int base_ = 0;
    int size_ = 0;
    std::map<char32_t, BitmapGlyph> glyphs_;
    std::map<uint64_t, int> kernings_;
    std::vector<Handle<Texture>> pages_;  // null for a page that did not load
};

}  // namespace engine
