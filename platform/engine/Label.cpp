/*
 * Lays out a string in lines, paints it on the CPU into one texture and draws that texture as a
 * single quad. Setters store a value and call refresh, which runs rebuild unless a factory is
 * holding it back. rebuild decodes the text, has layoutLines split it, then paints each glyph and
 * records its place. Glyph metrics come from one of three sources (a Font, a BitmapFont or a
 * character map image), chosen by kind_ and brought to one form by glyphBox. Layout runs in
 * texture pixels; texelsPerPoint converts to and from node points. letter swaps the quad for one
 * sprite per visible character, and the next rebuild removes them.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/BitmapFont.h"
#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// A box side within 0..kMaxDimension (NaN counts as no box).
float boxSide(float v) { return v > 0 ? std::min(v, Label::kMaxDimension) : 0.0f; }

// The newline is left out because layoutLines ends a line on it before asking about spaces.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\r'; }

// Text in these ranges is written without spaces, so layoutLines may break on either side of such
// a character. The ranges take in kana, ideographs, Hangul syllables and full-width forms.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Japanese line-breaking rules: these never start a line...
bool mayNotStartLine(char32_t c) {
    static const std::u32string kChars =
        U"、。，．・：；？！ー〜」』）］｝〕〉》】〟’”ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々ゝゞヽヾ!?,.:;)]}%";
    return kChars.find(c) != std::u32string::npos;
}

// ...and these never end one.
bool mayNotEndLine(char32_t c) {
    static const std::u32string kChars = U"「『（［｛〔〈《【〝‘“([{";
    return kChars.find(c) != std::u32string::npos;
}

int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

// Straight-alpha "source over destination" of one colour with coverage `alpha` (0..1).
void blendOver(uint8_t* dst, const Color4& c, float alpha) {
    float sa = alpha * (c.a / 255.0f);
    // Zero coverage leaves the pixel as it was.
    if (sa <= 0) return;
    float da = dst[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto mix = [&](uint8_t s, uint8_t d) {
        // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
        // White at alpha 0.5 over opaque black gives oa = 1 and 255 * 0.5 / 1, rounded to 128.
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    dst[0] = mix(c.r, dst[0]);
    dst[1] = mix(c.g, dst[1]);
    dst[2] = mix(c.b, dst[2]);
    dst[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

// Grey-scale dilation by a disc: the outline's coverage.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& src, int w, int h, int radius) {
    std::vector<uint8_t> out(src.size(), 0);
    std::vector<std::pair<int, int>> disc;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The added radius rounds the disc outward. Radius 1 has the limit 2, so the diagonal
            // neighbours count too; radius 2 has the limit 6, which takes in (2, 1) but not (2,
            // 2).
            if (dx * dx + dy * dy <= radius * radius + radius) disc.emplace_back(dx, dy);
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t v = src[static_cast<size_t>(y) * w + x];
            if (!v) continue;
            for (auto [dx, dy] : disc) {
                int X = x + dx, Y = y + dy;
                if (X < 0 || Y < 0 || X >= w || Y >= h) continue;
                uint8_t& o = out[static_cast<size_t>(Y) * w + X];
                // The strongest source pixel in reach wins. A sum could overflow the byte and
                // would harden the soft edges of the glyphs.
                o = std::max(o, v);
            }
        }
    }
    return out;
}

// Two passes of a separable box blur: close enough to a Gaussian for a text shadow.
void blur(std::vector<uint8_t>& img, int w, int h, int radius) {
    if (radius <= 0) return;
    std::vector<uint8_t> tmp(img.size());
    // A running sum makes the cost per pixel independent of the radius: each step adds the pixel
    // entering the window and drops the one leaving it. Pixels outside the image count as 0 but
    // the divisor stays the full span, so coverage fades at the border. With radius 1, a row of 0
    // 90 0 becomes 30 30 30.
    int span = 2 * radius + 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            int sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += (x >= 0 && x < w) ? img[static_cast<size_t>(y) * w + x] : 0;
            for (int x = 0; x < w; ++x) {
                tmp[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(sum / span);
                int add = x + radius + 1, drop = x - radius;
                if (add < w) sum += img[static_cast<size_t>(y) * w + add];
                if (drop >= 0) sum -= img[static_cast<size_t>(y) * w + drop];
            }
        }
        // The columns are read from tmp and written back to img, so each pass ends with its result
        // in img, ready for the next.
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int y = -radius; y <= radius; ++y) sum += (y >= 0 && y < h) ? tmp[static_cast<size_t>(y) * w + x] : 0;
            for (int y = 0; y < h; ++y) {
                img[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(sum / span);
                int add = y + radius + 1, drop = y - radius;
                if (add < h) sum += tmp[static_cast<size_t>(add) * w + x];
                if (drop >= 0) sum -= tmp[static_cast<size_t>(drop) * w + x];
            }
        }
    }
}

}  // namespace

// creation

Label* Label::create() { return createObject<Label>(); }

bool Label::init() {
    if (!Node::init()) return false;
    // Letters follow the label's colour and opacity.
    setCascadeOpacity(true);
    setCascadeColor(true);
    Node::setAnchor(Vec2(0.5f, 0.5f));
    TrueTypeConfig config;
    // This already runs a rebuild, but the text is still empty, so it makes no texture.
    return useTrueType(config, Kind::System);
}

Label::Label() = default;
Label::~Label() = default;

Label* Label::beginCreate() {
    Label* label = create();
    // Set only after create has run init. From here on the setters store their values without
    // rebuilding, and endCreate does the one rebuild.
    if (label) label->holdRebuild_ = true;
    return label;
}

void Label::endCreate(const std::string& text, const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign,
                      float wrapWidth) {
    text_ = text;
    dimensions_ = Size(boxSide(dimensions.width), boxSide(dimensions.height));
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    wrapWidth_ = std::max(0.0f, wrapWidth);
    // Released before the rebuild so that later setters refresh the label again.
    holdRebuild_ = false;
    rebuild();
}

Label* Label::createTrueType(const TrueTypeConfig& config, const std::string& text, TextHAlign align, float wrapWidth) {
    Label* label = beginCreate();
    if (!label) return nullptr;
    // If no font can be had, the label keeps the one init gave it, so the result is not checked.
    label->useTrueType(config, Kind::TrueType);
    label->endCreate(text, Size(), align, TextVAlign::Top, wrapWidth);
    return label;
}

Label* Label::createTrueType(const std::string& text, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    Label* label = beginCreate();
    if (!label) return nullptr;
    TrueTypeConfig config;
    config.fontFile = fontFile;
    config.fontSize = fontSize;
    label->useTrueType(config, Kind::TrueType);
    label->endCreate(text, dimensions, hAlign, vAlign, 0);
    return label;
}

Label* Label::createSystem(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign) {
    Label* label = beginCreate();
    if (!label) return nullptr;
    label->setSystemFont(fontName, fontSize);
    label->endCreate(text, dimensions, hAlign, vAlign, 0);
    return label;
}

Label* Label::createBitmap(const std::string& fontFile, const std::string& text, TextHAlign align, float wrapWidth) {
    Label* label = beginCreate();
    if (!label) return nullptr;
    // Unlike a missing TrueType font, a missing bitmap font has no replacement, so creation fails.
    if (!label->setBitmapFont(fontFile)) return nullptr;  // the pool frees it
    label->endCreate(text, Size(), align, TextVAlign::Top, wrapWidth);
    return label;
}

Label* Label::createCharMap(const std::string& imageFile, int cellWidth, int cellHeight, char32_t firstChar,
                            const std::string& text) {
    Texture* image = TextureCache::shared().load(imageFile);
    if (!image || image->isPlaceholder()) {
        logf(LogLevel::Warning, "label", "character map {} not found", imageFile);
        return nullptr;
    }
    return createCharMap(image, cellWidth, cellHeight, firstChar, text);
}

Label* Label::createCharMap(Texture* image, int cellWidth, int cellHeight, char32_t firstChar, const std::string& text) {
    // A cell no larger than the image means at least one column and one row. rebuild relies on
    // that when it divides by the cell width and by the column count.
    if (!image || cellWidth <= 0 || cellHeight <= 0 || cellWidth > image->width() || cellHeight > image->height()) {
        Log::warning("label", "character map cells do not fit the image");
        return nullptr;
    }
    Label* label = create();
    if (!label) return nullptr;
    // dropFont also clears charMap_, so it has to come before the new image is assigned.
    label->dropFont();
    label->charMap_ = image;
    label->cellWidth_ = cellWidth;
    label->cellHeight_ = cellHeight;
    label->firstChar_ = firstChar;
    label->kind_ = Kind::CharMap;
    label->text_ = text;
    label->rebuild();
    return label;
}

// font

bool Label::useTrueType(const TrueTypeConfig& config, Kind kind) {
    float scale = Director::shared().contentScaleFactor();
    // The font is rasterised at device pixels: size 20 at content scale 2 asks for 40. Past the
    // clamp, texelsPerPoint makes up the difference, so the text keeps its size in points.
    int pixels = std::clamp(roundToInt(config.fontSize * scale), 1, 512);
    Font* font = nullptr;
    if (kind == Kind::System) {
        // The device's font is the stand-in, whatever font name the caller gave.
        font = Font::standIn(pixels);
    } else if (!config.fontFile.empty()) {
        std::string file = Font::resolve(config.fontFile);
        font = file.empty() ? nullptr : Font::shared(file, pixels);
        static std::set<std::string> reported;
        // The insert runs only when the font is missing and succeeds once per name, so a label
        // rebuilt often does not flood the log.
        if (!font && reported.insert(config.fontFile).second) {
            logf(LogLevel::Warning, "label", "font {} not found; the default font stands in", config.fontFile);
        }
    }
    if (!font) font = Font::defaultFont(pixels);
    // Up to this point the label is untouched, so a failure leaves its old font and settings in
    // force.
    if (!font) return false;
    dropFont();
    font_ = font;
    config_ = config;
    config_.outlineSize = std::clamp(config.outlineSize, 0, kMaxOutlineWidth);
    kind_ = kind;
    refresh();
    return true;
}

// Empties all three glyph sources, so that whoever calls it can set just one. The label cannot be
// laid out sensibly until that source and kind_ are set.
void Label::dropFont() {
    bitmapFont_.reset();
    bitmapFile_.clear();
    charMap_.reset();
    font_ = nullptr;
}

bool Label::setTrueTypeConfig(const TrueTypeConfig& config) { return useTrueType(config, Kind::TrueType); }

void Label::setSystemFont(const std::string& fontName, float fontSize) {
    systemFontName_ = fontName;
    TrueTypeConfig config;
    config.fontSize = fontSize;
    // The config is built afresh, so the outline already set is carried over by hand.
    config.outlineSize = config_.outlineSize;
    useTrueType(config, Kind::System);
}

void Label::setFontSize(float size) {
    // Bitmap fonts and character maps have a fixed pixel size; setBitmapScale is what resizes
    // them.
    if (kind_ != Kind::TrueType && kind_ != Kind::System) return;
    TrueTypeConfig config = config_;
    config.fontSize = size;
    useTrueType(config, kind_);
}

bool Label::setBitmapFont(const std::string& fontFile) {
    BitmapFont* font = BitmapFont::shared(fontFile);
    if (!font) return false;
    // Held before dropFont because the shared font may be the very one this label is about to
    // release.
    Handle<BitmapFont> keep(font);
    dropFont();
    bitmapFont_ = std::move(keep);
    bitmapFile_ = fontFile;
    kind_ = Kind::Bitmap;
    refresh();
    return true;
}

void Label::setBitmapScale(float scale) {
    // texelsPerPoint divides by this scale, so zero and negative values are refused.
    if (scale <= 0) return;
    bitmapScale_ = scale;
    refresh();
}

// text and style

void Label::setText(const std::string& text) {
    // Equal text is skipped only when a texture exists, so a label left without one gets another
    // try.
    if (text == text_ && texture_) return;
    text_ = text;
    refresh();
}

void Label::setTextColor(const Color4& color) {
    textColor_ = color;
    refresh();
}

void Label::enableOutline(const Color4& color, int width) {
    outlineColor_ = color;
    // The width lives in the font config, so a later setTrueTypeConfig replaces it with the one in
    // its own config.
    config_.outlineSize = std::clamp(width, 0, kMaxOutlineWidth);
    refresh();
}

void Label::disableOutline() {
    config_.outlineSize = 0;
    refresh();
}

void Label::enableShadow(const Color4& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    // Offset and blur both widen the texture, so they are bounded here.
    shadowOffset_ = Size(std::clamp(offset.width, -kMaxShadowOffset, kMaxShadowOffset),
                         std::clamp(offset.height, -kMaxShadowOffset, kMaxShadowOffset));
    shadowBlur_ = std::clamp(blurRadius, 0, kMaxShadowBlur);
    refresh();
}

void Label::disableShadow() {
    shadow_ = false;
    refresh();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(boxSide(width), boxSide(height));
    refresh();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = std::max(0.0f, width);
    refresh();
}

void Label::setHorizontalAlignment(TextHAlign align) {
    hAlign_ = align;
    refresh();
}

void Label::setVerticalAlignment(TextVAlign align) {
    vAlign_ = align;
    refresh();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    refresh();
}

std::vector<std::string> Label::lineTexts() const {
    std::vector<std::string> out;
    // A wrapped line's range still holds its trailing spaces, which only measure leaves out. The
    // newline that ends a line is not part of the range.
    for (const auto& line : lines_) out.push_back(Utf8::encode(codePoints_.substr(line.begin, line.end - line.begin)));
    return out;
}

// layout

float Label::texelsPerPoint() const {
    float scale = Director::shared().contentScaleFactor();
    if (kind_ == Kind::Bitmap || kind_ == Kind::CharMap) return scale / bitmapScale_;
    return config_.fontSize > 0 && font_ ? font_->pixelSize() / config_.fontSize : scale;
}

int Label::lineHeightPixels() const {
    switch (kind_) {
        case Kind::Bitmap: return bitmapFont_ ? bitmapFont_->lineHeight() : 0;
        case Kind::CharMap: return cellHeight_;
        default: return font_ ? font_->lineHeight() : 0;
    }
}

// Brings the three glyph sources to one form: the pen advance and a box placed from the pen
// position and the top of the line, y down. Characters that are not visible still take part in
// layout through their advance.
Label::GlyphBox Label::glyphBox(char32_t cp) const {
    GlyphBox box;
    if (kind_ == Kind::Bitmap) {
        const BitmapGlyph* g = bitmapFont_ ? bitmapFont_->glyph(cp) : nullptr;
        if (!g && isSpace(cp) && bitmapFont_) {
            // Fonts without a space glyph still separate words.
            box.advance = std::max(1, bitmapFont_->lineHeight() / 4);
            return box;
        }
        if (!g) return box;
        box.advance = g->advance;
        box.left = g->xOffset;
        box.top = g->yOffset;
        box.width = g->width;
        box.height = g->height;
        box.visible = g->width > 0 && g->height > 0 && !isSpace(cp);
        return box;
    }
    if (kind_ == Kind::CharMap) {
        box.advance = cellWidth_;
        box.width = cellWidth_;
        box.height = cellHeight_;
        int cols = charMap_ ? charMap_->width() / cellWidth_ : 0;
        int rows = charMap_ ? charMap_->height() / cellHeight_ : 0;
        // The lower bound is tested first because the subtraction is unsigned and would wrap. The
        // image holds cols * rows characters in a row from firstChar_, so 16 columns and 6 rows
        // cover 96 of them.
        box.visible = cp >= firstChar_ && static_cast<int64_t>(cp - firstChar_) < static_cast<int64_t>(cols) * rows &&
                      !isSpace(cp);
        return box;
    }
    if (!font_) return box;
    const GlyphBitmap& g = font_->glyph(cp);
    box.advance = g.advance;
    box.left = g.left;
    // The font gives the top as a height above the baseline. With an ascender of 30 and a glyph
    // top of 22, the glyph starts 8 pixels below the line's top.
    box.top = font_->ascender() - g.top;
    box.width = g.width;
    box.height = g.height;
    box.visible = g.found && g.width > 0 && g.height > 0 && !isSpace(cp);
    return box;
}

int Label::kerning(char32_t left, char32_t right) const {
    if (kind_ == Kind::Bitmap) return bitmapFont_ ? bitmapFont_->kerning(left, right) : 0;
    if (kind_ == Kind::CharMap || !font_) return 0;
    return font_->kerning(left, right);
}

int Label::measure(size_t begin, size_t end) const {
    while (end > begin && isSpace(codePoints_[end - 1])) --end;  // trailing spaces take no room
    int x = 0;
    for (size_t i = begin; i < end; ++i) {
        // Kerning belongs to a pair, so the first character of a range has none, even when it
        // follows another in the text.
        if (i > begin) x += kerning(codePoints_[i - 1], codePoints_[i]);
        x += glyphBox(codePoints_[i]).advance;
    }
    return x;
}

// Fills lines greedily. Each character is added to the running width x, and when one no longer
// fits, the line ends at the last allowed break. A wrapPixels of 0 breaks at newlines only. With a
// wrap of 50 and 10 pixels per character, "abc defg" overflows at e: the first line ends before d
// with a width of 30, and the next starts with d and e at x = 20.
void Label::layoutLines(int wrapPixels) {
    lines_.clear();
    const std::u32string& cps = codePoints_;
    size_t n = cps.size();
    size_t lineBegin = 0;
    size_t lastBreak = 0;  // 0 or <= lineBegin: no opportunity yet on this line
    int x = 0;
    // Reads the character before i, so it may only be asked when i lies past the start of the
    // line.
    auto canBreakBefore = [&](size_t i) {
        char32_t prev = cps[i - 1], cur = cps[i];
        if (isSpace(cur)) return false;
        if (mayNotStartLine(cur) || mayNotEndLine(prev)) return false;
        return isSpace(prev) || isCjk(prev) || isCjk(cur);
    };
    for (size_t i = 0; i < n; ++i) {
        char32_t cp = cps[i];
        if (cp == U'\n') {
            lines_.push_back({lineBegin, i, measure(lineBegin, i)});
            lineBegin = i + 1;
            lastBreak = 0;
            x = 0;
            continue;
        }
        if (i > lineBegin && canBreakBefore(i)) lastBreak = i;
        int advance = glyphBox(cp).advance + (i > lineBegin ? kerning(cps[i - 1], cp) : 0);
        // A space never causes a wrap, since it takes no room at the end of a line. The first
        // character of a line is taken even if it is wider than the wrap, so every line holds
        // something and the loop moves on.
        if (wrapPixels > 0 && i > lineBegin && !isSpace(cp) && x + advance > wrapPixels) {
            // Without a break on this line, the word is cut right before the character that does
            // not fit.
            size_t at = lastBreak > lineBegin ? lastBreak : i;
            lines_.push_back({lineBegin, at, measure(lineBegin, at)});
            lineBegin = at;
            while (lineBegin < i && isSpace(cps[lineBegin])) ++lineBegin;
            lastBreak = 0;
            // Characters between the break and i have moved to the new line, so its width is
            // measured again before cp is added.
            x = measure(lineBegin, i);
            if (lineBegin < i) x += kerning(cps[i - 1], cp);
            x += glyphBox(cp).advance;
            continue;
        }
        x += advance;
    }
    // Text that ends in a newline gets an empty last line here, which counts towards the height.
    // Empty text gets no line at all.
    if (n > 0) lines_.push_back({lineBegin, n, measure(lineBegin, n)});
}

// Takes the letter sprites out of the node tree and forgets them. Since each rebuild calls this, a
// pointer obtained from letter must not be kept across a change to the label.
void Label::dropLetters() {
    for (Sprite* s : letters_) {
        if (s) s->removeFromParent();
    }
    letters_.clear();
}

void Label::refresh() {
    if (!holdRebuild_) rebuild();
}

// Recomputes everything derived from the text and style. The order matters: lines give the text
// size, that gives the box, the box with outline and shadow gives the texture, and only then can
// glyphs be placed in it. An early return leaves texture_ empty, and draw then does nothing.
void Label::rebuild() {
    dropLetters();
    codePoints_ = Utf8::decode(text_);
    texture_.reset();
    // One place per code point, spaces and newlines included, so that a letter index is an index
    // into codePoints_.
    places_.assign(codePoints_.size(), LetterPlace{});
    quadRect_ = Rect();
    inkRect_ = Rect();
    textOverflows_ = false;

    const float k = texelsPerPoint();
    auto toPixels = [&](float points) { return roundToInt(points * k); };
    int wrap = 0;
    if (wrapWidth_ > 0) wrap = toPixels(wrapWidth_);
    // When both a wrap width and a box width are set, the narrower one decides.
    if (dimensions_.width > 0) wrap = wrap > 0 ? std::min(wrap, toPixels(dimensions_.width)) : toPixels(dimensions_.width);
    layoutLines(wrap);

    const int lineHeight = lineHeightPixels();
    const int spacing = toPixels(lineSpacing_);
    // Spacing goes between lines only: three lines of 20 with a spacing of 5 are 70 high.
    int textHeight = lines_.empty() ? 0 : static_cast<int>(lines_.size()) * lineHeight +
                                              (static_cast<int>(lines_.size()) - 1) * spacing;
    int widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, line.width);
    const int boxW = dimensions_.width > 0 ? toPixels(dimensions_.width) : widest;
    const int boxH = dimensions_.height > 0 ? toPixels(dimensions_.height) : textHeight;
    const bool trueType = kind_ == Kind::TrueType || kind_ == Kind::System;
    // Only TrueType glyphs pass through the coverage buffer the outline is made from.
    const int outline = trueType ? toPixels(static_cast<float>(config_.outlineSize)) : 0;

    // The content box, in pixels from the text box's top-left corner (y down): the dimensions
    // when set, else the text and its outline.
    const int cx0 = dimensions_.width > 0 ? 0 : -outline, cx1 = dimensions_.width > 0 ? boxW : boxW + outline;
    const int cy0 = dimensions_.height > 0 ? 0 : -outline, cy1 = dimensions_.height > 0 ? boxH : boxH + outline;
    const float contentW = (cx1 - cx0) / k, contentH = (cy1 - cy0) / k;
    setContentSize(codePoints_.empty() ? dimensions_ : Size(contentW, contentH));
    if (codePoints_.empty() || lines_.empty()) return;

    // The texture: the ink (text and outline) and the shadow's reach.
    int sx = 0, sy = 0, sb = 0;
    if (shadow_) {
        sx = toPixels(shadowOffset_.width);
        // Shadow offsets are given with y up, while texture rows run down.
        sy = -toPixels(shadowOffset_.height);
        sb = toPixels(static_cast<float>(shadowBlur_));
    }
    // x0 and y0 are usually zero or negative, because ink may start left of or above the text box.
    // Subtracting them turns box coordinates into texture coordinates.
    const int x0 = std::min(cx0, -outline + std::min(0, sx) - sb);
    const int y0 = std::min(cy0, -outline + std::min(0, sy) - sb);
    const int x1 = std::max(cx1, boxW + outline + std::max(0, sx) + sb);
    const int y1 = std::max(cy1, boxH + outline + std::max(0, sy) + sb);
    // Clipped to the side and the pixel budget: a runaway text must not exhaust memory.
    const int texW = std::min(x1 - x0, kMaxTextureSide);
    // The width is settled first and the height gets what is left of the pixel budget. The test on
    // texW also keeps the division from hitting zero.
    const int texH = texW <= 0 ? 0 : std::min({y1 - y0, kMaxTextureSide, kMaxTexturePixels / texW});
    if (texW <= 0 || texH <= 0) return;

    std::vector<uint8_t> fill;  // coverage, TrueType
    std::vector<uint8_t> rgba(static_cast<size_t>(texW) * texH * 4, 0);
    if (trueType) fill.assign(static_cast<size_t>(texW) * texH, 0);

    int yOffset = 0;
    // A negative yOffset means the text is taller than its box. Centring 80 pixels of text in 50
    // gives -15, so it sticks out evenly at top and bottom and counts as overflowing.
    if (vAlign_ == TextVAlign::Center) yOffset = (boxH - textHeight) / 2;
    if (vAlign_ == TextVAlign::Bottom) yOffset = boxH - textHeight;
    // A pixel of slack: centring rounds.
    textOverflows_ = (dimensions_.height > 0 && (yOffset < -1 || yOffset + textHeight > boxH + 1)) ||
                     (dimensions_.width > 0 && widest > boxW + 1);
    // Starts inside out, so the first visible letter sets all four sides. If none is visible it
    // stays that way and inkRect_ remains empty.
    int inkX0 = texW, inkY0 = texH, inkX1 = 0, inkY1 = 0;

    for (size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        int lineTop = yOffset + static_cast<int>(li) * (lineHeight + spacing);
        int x = 0;
        if (hAlign_ == TextHAlign::Center) x = (boxW - line.width) / 2;
        if (hAlign_ == TextHAlign::Right) x = boxW - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            char32_t cp = codePoints_[i];
            if (i > line.begin) x += kerning(codePoints_[i - 1], cp);
            GlyphBox box = glyphBox(cp);
            if (box.visible) {
                // Texture pixel of the glyph's top-left corner.
                int gx = x + box.left - x0, gy = lineTop + box.top - y0;
                if (trueType) {
                    const GlyphBitmap& g = font_->glyph(cp);
                    for (int row = 0; row < g.height; ++row) {
                        int ty = gy + row;
                        if (ty < 0 || ty >= texH) continue;
                        for (int col = 0; col < g.width; ++col) {
                            int tx = gx + col;
                            if (tx < 0 || tx >= texW) continue;
                            uint8_t& d = fill[static_cast<size_t>(ty) * texW + tx];
                            // Where kerned glyphs overlap, the larger coverage is kept instead of
                            // the sum, which could overflow.
                            d = std::max(d, g.coverage[static_cast<size_t>(row) * g.width + col]);
                        }
                    }
                } else {
                    const Texture* page = nullptr;
                    int srcX = 0, srcY = 0;
                    if (kind_ == Kind::Bitmap) {
                        // Not null here: for a bitmap font, glyphBox sets visible only when the
                        // glyph was found.
                        const BitmapGlyph* g = bitmapFont_->glyph(cp);
                        page = bitmapFont_->page(g->page);
                        srcX = g->x;
                        srcY = g->y;
                    } else {
                        int cols = charMap_->width() / cellWidth_;
                        // Cells are numbered row by row. With 16 columns, index 35 is column 3 of
                        // row 2, both counted from 0.
                        int index = static_cast<int>(cp - firstChar_);
                        page = charMap_.get();
                        srcX = (index % cols) * cellWidth_;
                        srcY = (index / cols) * cellHeight_;
                    }
                    if (page) {
                        const auto& src = page->pixels();
                        for (int row = 0; row < box.height; ++row) {
                            int ty = gy + row, sy2 = srcY + row;
                            if (ty < 0 || ty >= texH || sy2 >= page->height()) continue;
                            for (int col = 0; col < box.width; ++col) {
                                int tx = gx + col, sx2 = srcX + col;
                                if (tx < 0 || tx >= texW || sx2 >= page->width()) continue;
                                const uint8_t* s = &src[(static_cast<size_t>(sy2) * page->width() + sx2) * 4];
                                // The page colour is multiplied by the text colour, so white text
                                // colour shows the image unchanged.
                                Color4 c(static_cast<uint8_t>(s[0] * textColor_.r / 255),
                                         static_cast<uint8_t>(s[1] * textColor_.g / 255),
                                         static_cast<uint8_t>(s[2] * textColor_.b / 255), textColor_.a);
                                blendOver(&rgba[(static_cast<size_t>(ty) * texW + tx) * 4], c, s[3] / 255.0f);
                            }
                        }
                    }
                }
                // The letter's part of the texture, its outline included, clipped to the texture.
                float lx0 = std::max(0, gx - outline), ly0 = std::max(0, gy - outline);
                float lx1 = std::min(texW, gx + box.width + outline), ly1 = std::min(texH, gy + box.height + outline);
                if (lx1 > lx0 && ly1 > ly0) {
                    LetterPlace& place = places_[i];
                    place.visible = true;
                    place.rect = Rect(lx0, ly0, lx1 - lx0, ly1 - ly0);
                    inkX0 = std::min(inkX0, static_cast<int>(lx0));
                    inkY0 = std::min(inkY0, static_cast<int>(ly0));
                    inkX1 = std::max(inkX1, static_cast<int>(lx1));
                    inkY1 = std::max(inkY1, static_cast<int>(ly1));
                    // Texture pixels to node points: x from the content's left, y up from its bottom.
                    float midX = (lx0 + lx1) / 2 + x0, midY = (ly0 + ly1) / 2 + y0;
                    // Flips y from down to up: with contentH 40, k 2 and a middle 20 pixels below
                    // the content's top, the centre is at y = 30.
                    place.center = Vec2((midX - cx0) / k, contentH - (midY - cy0) / k);
                }
            }
            // Runs for invisible characters too; this is how spaces open a gap.
            x += box.advance;
        }
    }

    // Paints from back to front: shadow, outline, then fill. Each layer is blended over the one
    // before, so changing the order would hide the letters.
    if (trueType) {
        // The outline is part of the ink, so the shadow is cast by the outlined shape.
        std::vector<uint8_t> ink = outline > 0 ? dilate(fill, texW, texH, outline) : fill;
        if (shadow_) {
            std::vector<uint8_t> shade(ink.size(), 0);
            for (int y = 0; y < texH; ++y) {
                for (int x = 0; x < texW; ++x) {
                    // Each shadow pixel fetches the ink from where it lies before the shift. Ink
                    // that falls outside the texture is dropped.
                    int fx = x - sx, fy = y - sy;
                    if (fx < 0 || fy < 0 || fx >= texW || fy >= texH) continue;
                    shade[static_cast<size_t>(y) * texW + x] = ink[static_cast<size_t>(fy) * texW + fx];
                }
            }
            blur(shade, texW, texH, sb);
            for (size_t p = 0; p < shade.size(); ++p) {
                if (shade[p]) blendOver(&rgba[p * 4], shadowColor_, shade[p] / 255.0f);
            }
        }
        if (outline > 0) {
            for (size_t p = 0; p < ink.size(); ++p) {
                if (ink[p]) blendOver(&rgba[p * 4], outlineColor_, ink[p] / 255.0f);
            }
        }
        for (size_t p = 0; p < fill.size(); ++p) {
            if (fill[p]) blendOver(&rgba[p * 4], textColor_, fill[p] / 255.0f);
        }
    }

    texture_ = Texture::createFromPixels(texW, texH, std::move(rgba));
    // The quad: texture pixel (X, Y) from the text box's corner maps to ((X - cx0) / k,
    // contentH - (Y - cy0) / k).
    float left = (x0 - cx0) / k, top = contentH - (y0 - cy0) / k;
    // A rect starts at its lower left corner, so the texture's height in points is taken off its
    // top.
    quadRect_ = Rect(left, top - texH / k, texW / k, texH / k);
    if (inkX1 > inkX0 && inkY1 > inkY0) {
        inkRect_ = Rect(left + inkX0 / k, top - inkY1 / k, (inkX1 - inkX0) / k, (inkY1 - inkY0) / k);
    }
}

// letters

Sprite* Label::letter(int index) {
    if (index < 0 || index >= letterCount()) return nullptr;
    // The first request builds sprites for the whole text, since draw stops painting the quad as
    // soon as letters_ is filled. Later calls only look one up.
    if (letters_.empty() && texture_) {
        const float k = texelsPerPoint();
        // Makes up for a texture density that differs from the content scale: content scale 2 with
        // k 1.28 gives 1.5625.
        const float spriteScale = Director::shared().contentScaleFactor() / k;
        letters_.assign(places_.size(), nullptr);
        for (size_t i = 0; i < places_.size(); ++i) {
            // Invisible characters keep a null entry, so the indices stay aligned and letter
            // returns null for a space.
            if (!places_[i].visible) continue;
            Sprite* s = Sprite::createWithTexture(texture_.get(), places_[i].rect);
            if (!s) continue;
            s->setAnchor(Vec2(0.5f, 0.5f));
            s->setPosition(places_[i].center);
            if (spriteScale != 1) s->setScale(spriteScale);
            addChild(s);
            letters_[i] = s;
        }
    }
    if (letters_.empty()) return nullptr;
    return letters_[static_cast<size_t>(index)];
}

// drawing

void Label::draw(DrawList& list, const Affine& transform) {
    // Once letters exist they draw the text themselves.
    if (!texture_ || !letters_.empty()) return;
    list.addRect(texture_.get(), quadRect_, transform, drawColor(), BlendMode::Normal, globalZ());
}

}  // namespace engine
