#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RefCounted.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatch.h"

// A number drawn from a digit-sheet image into one texture, so that a screen full of numbers
// draws one quad per number. Marks (separator, sign, colon, multiplication sign) come from
// images of their own, set per kind.
class BaseNumberSprite : public engine::Sprite {
public:
    // Glyphs: 0-9 the digits, then these.
    enum SpriteType { Separator = 10, Mark = 11 };
    static constexpr const char* kDefaultFolder = "image/number/0";
    static constexpr size_t kSheetCapacity = 29;

    // creation
    BaseNumberSprite() = default;
    ~BaseNumberSprite() override;
    // The default sheet.
    bool init() override;
    // Digit widths and gap in sheet pixels, the sheet's height in pixels, offsets added to each
    // glyph's size to give its advance, and a margin (points) shared by both ends.
    virtual bool init(const std::string& folder, const std::vector<float>& widths, float gap, float height,
                      const std::map<int, engine::Vec2>& offsets, float extraWidth);

    // the number
    virtual void setNumber(int number);
    void setMarkSpriteBatchNode(int glyph, const std::string& file);
    void setMarkSpriteBatchNode(int glyph, const std::string& file, const engine::Vec2& offset);
    void removeTexture();
    void clearSprites();

    // What is shown, for inspection: glyphs in the order pushed (the first is the rightmost),
    // and their advances.
    const std::vector<int>& glyphs() const { return glyphTypes_; }
    const std::vector<engine::Size>& advances() const { return advances_; }
    // The glyphs read left to right as text ("," for 10, "#" for 11).
    std::string glyphText() const;
    const engine::Rect& digitRect(int digit) const { return digitRects_[digit]; }
    float glyphHeight() const { return glyphHeight_; }
    const std::string& folder() const { return folder_; }

protected:
    virtual void createNumber(int number);
    virtual void createSpriteWithPushBack(int glyph);
    virtual void createSpriteWithInsert(int glyph, size_t position);
    virtual void createTexture();

private:
    std::string folder_ = kDefaultFolder;
    engine::Handle<engine::SpriteBatch> digitSheet_;
    std::map<int, engine::Handle<engine::SpriteBatch>> markSheets_;
    std::vector<engine::Handle<engine::Sprite>> sprites_;
    std::vector<engine::Size> advances_;
    std::vector<int> glyphTypes_;
    engine::Handle<engine::Canvas> composed_;
    float glyphHeight_ = 0;
    engine::Rect digitRects_[10];
    std::map<int, engine::Vec2> offsets_;
    float extraWidth_ = 0;
};
