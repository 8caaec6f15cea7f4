#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/RefCounted.h"

namespace engine {

class BitmapFont;
class Font;
class Sprite;
class Texture;

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// What a TrueType label is made from. Sizes are points.
struct TrueTypeConfig {
    std::string fontFile;  // "" or a missing file: the default font
    float fontSize = 12;
    int outlineSize = 0;
};

// A node showing text. The text is laid out (line breaks at "\n", wrapping at spaces between
// Latin words and between any two CJK characters, with the usual Japanese rules for closing
// brackets and small kana), drawn into one texture with its shadow and outline, and drawn as one
// quad. Every change of text or style re-makes the texture; the content size follows the text,
// or the dimensions when they are set. Asking for a letter turns the text into one sprite per
// letter (children of the label, drawing parts of the same texture), so that letters can be
// coloured, faded and moved one by one.
class Label : public Node {
public:
    enum class Kind { TrueType, System, Bitmap, CharMap };

    // Maxima of the effects and the box, in points: values beyond them are clamped. The
    // outline costs pixels times its width squared, the blur and the box grow the texture, so
    // these keep a label from a hostile file far below a frame's time.
    static constexpr int kMaxOutlineWidth = 16;
    static constexpr int kMaxShadowBlur = 16;
    static constexpr float kMaxShadowOffset = 256;
    static constexpr float kMaxDimension = 2048;
    // The texture: beyond these it is clipped.
    static constexpr int kMaxTextureSide = 4096;
    static constexpr int kMaxTexturePixels = 4096 * 1024;

    // creation
    static Label* create();
    static Label* createTrueType(const TrueTypeConfig& config, const std::string& text,
                                 TextHAlign align = TextHAlign::Left, float wrapWidth = 0);
    static Label* createTrueType(const std::string& text, const std::string& fontFile, float fontSize,
                                 const Size& dimensions = Size(), TextHAlign hAlign = TextHAlign::Left,
                                 TextVAlign vAlign = TextVAlign::Top);
    // The device's font: the stand-in CJK font whatever the name says.
    static Label* createSystem(const std::string& text, const std::string& fontName, float fontSize,
                               const Size& dimensions = Size(), TextHAlign hAlign = TextHAlign::Left,
                               TextVAlign vAlign = TextVAlign::Top);
    // Null when the font file is missing or malformed.
    static Label* createBitmap(const std::string& fontFile, const std::string& text,
                               TextHAlign align = TextHAlign::Left, float wrapWidth = 0);
    // An image of equal cells, left to right then top to bottom, the first showing `firstChar`.
    // Cell sizes are the image's pixels. Null when the image cannot be had or the cells do not fit.
    static Label* createCharMap(const std::string& imageFile, int cellWidth, int cellHeight, char32_t firstChar,
                                const std::string& text = "");
    static Label* createCharMap(Texture* image, int cellWidth, int cellHeight, char32_t firstChar,
                                const std::string& text = "");
    bool init() override;
    ~Label() override;

    // text
    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    Kind kind() const { return kind_; }

    // font
    // False (the label unchanged) when neither the font nor the default font can be opened.
    bool setTrueTypeConfig(const TrueTypeConfig& config);
    const TrueTypeConfig& trueTypeConfig() const { return config_; }
    void setSystemFont(const std::string& fontName, float fontSize);
    const std::string& systemFontName() const { return systemFontName_; }
    float fontSize() const { return config_.fontSize; }
    void setFontSize(float size);
    bool setBitmapFont(const std::string& fontFile);
    const std::string& bitmapFontFile() const { return bitmapFile_; }
    // Bitmap and character-map labels: the glyphs' size multiplier.
    void setBitmapScale(float scale);
    float bitmapScale() const { return bitmapScale_; }

    // style
    // Baked into the texture (the node's colour tints on top of it).
    void setTextColor(const Color4& color);
    const Color4& textColor() const { return textColor_; }
    // Width in points around every glyph (TrueType and system labels).
    void enableOutline(const Color4& color, int width);
    void disableOutline();
    int outlineWidth() const { return config_.outlineSize; }
    const Color4& outlineColor() const { return outlineColor_; }
    // Offset in points (y up), blur radius in points.
    void enableShadow(const Color4& color = Color4(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void disableShadow();
    bool isShadowEnabled() const { return shadow_; }
    const Color4& shadowColor() const { return shadowColor_; }
    const Size& shadowOffset() const { return shadowOffset_; }
    int shadowBlur() const { return shadowBlur_; }

    // layout
    // (0, 0): the text's own size. A width wraps the text at it; a height clips or aligns in it.
    void setDimensions(float width, float height);
    Size dimensions() const { return dimensions_; }
    // Wrapping without fixing the width (0: no wrapping but the dimensions').
    void setWrapWidth(float width);
    float wrapWidth() const { return wrapWidth_; }
    void setHorizontalAlignment(TextHAlign align);
    void setVerticalAlignment(TextVAlign align);
    TextHAlign horizontalAlignment() const { return hAlign_; }
    TextVAlign verticalAlignment() const { return vAlign_; }
    // Extra points between lines.
    void setLineSpacing(float spacing);
    float lineSpacing() const { return lineSpacing_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The text of each laid-out line (after wrapping), for tests and the scene-tree listing.
    std::vector<std::string> lineTexts() const;
    // Where the drawn letters' ink (outline included, shadow not) lies in node space; empty for
    // a label that shows nothing.
    const Rect& inkRect() const { return inkRect_; }
    // Whether the laid-out text needs more room than the dimensions give it, so that part of it
    // is cut off (lines below the box, a letter wider than it).
    bool textOverflows() const { return textOverflows_; }

    // letters
    // Code points of the text, "\n" and spaces included.
    int letterCount() const { return static_cast<int>(codePoints_.size()); }
    // The sprite of letter `index`, or null for a blank (space, line break, a character the font
    // lacks) or an index out of range. Valid until the text or the style changes.
    Sprite* letter(int index);

    // rendering
    Texture* texture() const { return texture_.get(); }
    // Where the texture's quad sits in node space; it reaches past the content for shadows.
    const Rect& quadRect() const { return quadRect_; }
    void draw(DrawList& list, const Affine& transform) override;

    Label();

private:
    // One code point as the layout sees it, in texture pixels.
    struct GlyphBox {
        int advance = 0;
        int left = 0;
        int top = 0;  // from the line's top down
        int width = 0;
        int height = 0;
        bool visible = false;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;  // exclusive
        int width = 0;
    };
    // Where each letter landed in the texture (pixels), when it shows.
    struct LetterPlace {
        Rect rect;    // texture pixels, y down
        Vec2 center;  // node points
        bool visible = false;
    };

    bool useTrueType(const TrueTypeConfig& config, Kind kind);
    GlyphBox glyphBox(char32_t cp) const;
    int kerning(char32_t left, char32_t right) const;
    int lineHeightPixels() const;
    float texelsPerPoint() const;
    void layoutLines(int wrapPixels);
    int measure(size_t begin, size_t end) const;
    // Lets go of the font the label drew with (of any kind) before it takes another.
    void dropFont();
    // The create functions set a new label up with rebuilding held, then lay it out once.
    static Label* beginCreate();
    void endCreate(const std::string& text, const Size& dimensions, TextHAlign hAlign, TextVAlign vAlign,
                   float wrapWidth);
    void refresh();  // rebuilds unless a create function is still setting up
    void rebuild();
    void dropLetters();

    Kind kind_ = Kind::System;
    std::string text_;
    std::u32string codePoints_;
    TrueTypeConfig config_;
    std::string systemFontName_;
    Font* font_ = nullptr;              // owned by the font cache
    Handle<BitmapFont> bitmapFont_;
    std::string bitmapFile_;
    Handle<Texture> charMap_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    char32_t firstChar_ = 0;
    float bitmapScale_ = 1;

    Color4 textColor_{255, 255, 255, 255};
    Color4 outlineColor_{0, 0, 0, 255};
    bool shadow_ = false;
    Color4 shadowColor_{0, 0, 0, 128};
    Size shadowOffset_{2, -2};
    int shadowBlur_ = 0;

    Size dimensions_;
    float wrapWidth_ = 0;
    TextHAlign hAlign_ = TextHAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    float lineSpacing_ = 0;

    std::vector<Line> lines_;
    std::vector<LetterPlace> places_;
    std::vector<Sprite*> letters_;  // children, one per letter (null for blanks) once asked for
    Handle<Texture> texture_;
    Rect quadRect_;
    Rect inkRect_;
    bool textOverflows_ = false;
    bool holdRebuild_ = false;
};

}  // namespace engine
