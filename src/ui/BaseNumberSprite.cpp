/*
 * Splits a number into glyph sprites and renders them into one canvas texture that this sprite
 * then shows. init must supply the digit sheet first, and mark images count only for numbers set
 * after them, since setNumber builds the glyphs anew on each call. sprites_, advances_ and
 * glyphTypes_ run in parallel with the lowest digit first, so they must change together;
 * createTexture walks them from right to left.
 */
#include "ui/BaseNumberSprite.h"

#include <cstdlib>

#include "engine/Director.h"
#include "ui/SystemUtils.h"

BaseNumberSprite::~BaseNumberSprite() = default;

bool BaseNumberSprite::init() {
    std::map<int, engine::Vec2> offsets;
    // Digits and separator advance half a point less than their width, which draws them closer
    // together; the Mark glyph keeps its full width.
    for (int glyph = 0; glyph <= Separator; ++glyph) offsets[glyph] = engine::Vec2(-0.5f, 0);
    offsets[Mark] = engine::Vec2(0, 0);
    return init(kDefaultFolder, {17, 11, 16, 17, 17, 17, 17, 17, 17, 17}, 1.0f, 28.0f, offsets, 1.0f);
}

bool BaseNumberSprite::init(const std::string& folder, const std::vector<float>& widths, float gap, float height,
                            const std::map<int, engine::Vec2>& offsets, float extraWidth) {
    if (!Sprite::init()) return false;
    // The loop below reads ten widths, so a shorter list would be read past its end.
    if (widths.size() < 10) return false;
    const float f = engine::Director::shared().contentScaleFactor();
    folder_ = folder;
    composed_.reset();
    digitSheet_ = engine::SpriteBatch::create(folder + "/number.png", kSheetCapacity);
    if (!digitSheet_) return false;
    glyphHeight_ = height / f;
    extraWidth_ = extraWidth;
    float x = 0;
    // The gap comes before each digit, the first included. With the default widths at factor 1,
    // digit 0 starts at x = 1, digit 1 at 19 and digit 2 at 31.
    for (int i = 0; i < 10; ++i) {
        x += gap / f;
        digitRects_[i] = engine::Rect(x, 0, widths[i] / f, height / f);
        x += widths[i] / f;
    }
    offsets_ = offsets;
    return true;
}

void BaseNumberSprite::setNumber(int number) {
    createNumber(number);
    createTexture();
}

void BaseNumberSprite::setMarkSpriteBatchNode(int glyph, const std::string& file) {
    auto* sheet = engine::SpriteBatch::create(file, kSheetCapacity);
    // If the image cannot be loaded, a sheet set earlier for this glyph stays in use.
    if (sheet) markSheets_[glyph] = sheet;
}

void BaseNumberSprite::setMarkSpriteBatchNode(int glyph, const std::string& file, const engine::Vec2& offset) {
    setMarkSpriteBatchNode(glyph, file);
    offsets_[glyph] = offset;
}

void BaseNumberSprite::removeTexture() { composed_.reset(); }

void BaseNumberSprite::clearSprites() {
    sprites_.clear();
    advances_.clear();
    glyphTypes_.clear();
}

std::string BaseNumberSprite::glyphText() const {
    std::string text;
    // Read backwards because the lowest digit was pushed first: 4, 3, 2, 10, 1 gives "1,234".
    for (auto it = glyphTypes_.rbegin(); it != glyphTypes_.rend(); ++it) {
        if (*it < 10) text += static_cast<char>('0' + *it);
        else text += *it == Separator ? ',' : '#';
    }
    return text;
}

void BaseNumberSprite::createNumber(int number) {
    clearSprites();
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    long long m = std::llabs(static_cast<long long>(number));
    // Starts at one so that 0 still shows a digit.
    int digits = 1;
    for (long long v = m; v >= 10; v /= 10) ++digits;
    for (int i = 0; i < digits; ++i) {
        // A separator goes in ahead of every third digit after the first group: 1234567 is pushed
        // as 7 6 5, separator, 4 3 2, separator, 1. None can end up leading the number.
        if (i > 0 && i % 3 == 0) createSpriteWithPushBack(Separator);
        createSpriteWithPushBack(static_cast<int>(m % 10));
        m /= 10;
    }
    // Pushed last, so it stands leftmost.
    if (number < 0) createSpriteWithPushBack(Mark);
}

void BaseNumberSprite::createSpriteWithPushBack(int glyph) { createSpriteWithInsert(glyph, sprites_.size()); }

// A position equal to the current count appends; a larger one is ignored. A glyph without a sheet
// is skipped without notice, so 1234 shows unseparated when no separator image was set.
void BaseNumberSprite::createSpriteWithInsert(int glyph, size_t position) {
    if (position > sprites_.size()) return;
    engine::Sprite* sprite = nullptr;
    if (glyph >= 0 && glyph <= 9) {
        if (!digitSheet_) return;
        // digitRects_ holds points; multiplying by the scale factor gives back the sheet's pixels.
        const float f = engine::Director::shared().contentScaleFactor();
        const engine::Rect& r = digitRects_[glyph];
        sprite = engine::Sprite::createWithTexture(
            digitSheet_->texture(), engine::Rect(r.origin.x * f, r.origin.y * f, r.size.width * f, r.size.height * f));
    } else {
        auto it = markSheets_.find(glyph);
        if (it == markSheets_.end() || !it->second) return;
        sprite = engine::Sprite::createWithTexture(it->second->texture());
    }
    if (!sprite) return;
    // Stays zero for a glyph without an entry, whose advance is then its plain size.
    engine::Vec2 offset;
    if (auto it = offsets_.find(glyph); it != offsets_.end()) offset = it->second;
    const engine::Size& size = sprite->contentSize();
    // The same position is used in all three lists to keep them parallel.
    sprites_.insert(sprites_.begin() + static_cast<std::ptrdiff_t>(position), engine::Handle<engine::Sprite>(sprite));
    advances_.insert(advances_.begin() + static_cast<std::ptrdiff_t>(position),
                     engine::Size(size.width + offset.x, size.height + offset.y));
    glyphTypes_.insert(glyphTypes_.begin() + static_cast<std::ptrdiff_t>(position), glyph);
}

void BaseNumberSprite::createTexture() {
    if (sprites_.empty()) return;
    composed_.reset();
    float width = extraWidth_;
    for (const engine::Size& a : advances_) width += a.width;
    const float height = glyphHeight_;
    // The casts cut the canvas size down to whole numbers.
    engine::Canvas* canvas = engine::Canvas::create(static_cast<float>(static_cast<int>(width)),
                                                    static_cast<float>(static_cast<int>(height)));
    if (!canvas) return;
    // The member handle keeps the canvas beyond this call, while the sprite shows its texture.
    composed_ = canvas;
    canvas->beginWithClear(engine::Color4F(0, 0, 0, 0));
    // From the right: the first glyph pushed is the lowest digit.
    float x = width - extraWidth_ / 2;
    // Each glyph is centred in its advance by stepping half before and half after drawing. Two
    // advances of 16.5 with a margin of 1 make the width 34: x starts at 33.5, the centres are
    // 25.25 and 8.75, and 0.5 remains on the left.
    for (size_t i = 0; i < sprites_.size(); ++i) {
        x -= advances_[i].width / 2;
        sprites_[i]->setPosition(x, height / 2);
        canvas->render(sprites_[i].get());
        x -= advances_[i].width / 2;
    }
    canvas->end();
    engine::Texture* texture = canvas->texture();
    setTexture(texture);
    setTextureRect(engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
    // The canvas texture is stored bottom-up, so it is flipped to show upright.
    setFlippedY(true);
}
