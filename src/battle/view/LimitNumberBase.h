#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
class SpriteBatch;
}  // namespace engine

// Digits cut from one sheet (the quest limit's large digits over the own commander): the sheet
// holds 0 to 9 side by side, each of its own width.
class LimitNumberBase : public engine::Node {
public:
    static constexpr const char* kPath = "image/number/3";
    static constexpr int kSheetCapacity = 29;
    // The digits' widths on the sheet, in pixels, and their common height; each digit stands a
    // pixel after the one before it.
    static constexpr int kDigitWidths[10] = {25, 23, 24, 25, 32, 24, 28, 28, 28, 29};
    static constexpr int kDigitHeight = 53;

    bool init(int digitCount);
    using engine::Node::init;
    LimitNumberBase() = default;
    ~LimitNumberBase() override;

    // The rectangle of a digit on the sheet in points (pixels over the content scale factor).
    static engine::Rect getTextureRect(int digit);
    // The digit a sprite shows; -1 when it shows none of them.
    static int digitShown(const engine::Sprite* sprite);
    const std::vector<engine::Sprite*>& getDigitSprites() const { return digits_; }

protected:
    // Shows the digit (0 to 9) on one of the digit sprites.
    void setDigit(engine::Sprite* sprite, int digit);

private:
    engine::SpriteBatch* sheet_ = nullptr;  // a child
    std::vector<engine::Sprite*> digits_;   // children
};
