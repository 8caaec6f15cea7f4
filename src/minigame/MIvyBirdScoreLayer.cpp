/*
 * Builds a node that shows a caption image with a number to its right, for either the best score
 * or the current one. The caption frame is the one difference between the two factories. The
 * layout is fixed once in initWith, and later score changes replace just the digits.
 */
#include "minigame/MIvyBirdScoreLayer.h"

#include <algorithm>
#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

MIvyBirdScoreLayer* MIvyBirdScoreLayer::createAsHiScore() {
    auto* layer = new (std::nothrow) MIvyBirdScoreLayer();
    // A missing number strip makes initWith fail and the factory return null, while a missing
    // caption is replaced by an empty sprite and does not.
    if (layer && layer->initWith(true)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MIvyBirdScoreLayer* MIvyBirdScoreLayer::createAsCurrentScore() {
    auto* layer = new (std::nothrow) MIvyBirdScoreLayer();
    if (layer && layer->initWith(false)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool MIvyBirdScoreLayer::initWith(bool hiScore) {
    if (!engine::Layer::init()) return false;
    const float c = engine::Director::shared().contentScaleFactor();

    engine::Sprite* caption = engine::Sprite::createWithFrameName(hiScore ? "game_font04.png" : "game_font03.png");
    if (!caption) caption = engine::Sprite::create();
    addChild(caption);

    // Cells are 42 x 48 pixels of the strip, given in points as int(42 / c) x int(48 / c).
    const int cellWidth = static_cast<int>(static_cast<int>(42 / c) * c);
    // At scale 4, 48 / 4 gives 12 points and a 48 pixel cell, while 42 / 4 is cut from 10.5 to 10
    // and gives a 40 pixel cell.
    const int cellHeight = static_cast<int>(static_cast<int>(48 / c) * c);
    number_ = engine::Label::createCharMap("image/mivyBird/game_number.png", cellWidth, cellHeight, U'0', "0000");
    if (!number_) return false;
    addChild(number_);

    const engine::Size captionSize = caption->contentSize();
    // Measured while the label still holds "0000", so the layer reserves room for four digits;
    // setting "0" earlier would shrink it.
    const engine::Size numberSize = number_->contentSize();
    setContentSize({captionSize.width + numberSize.width + 5, std::max(captionSize.height, numberSize.height)});
    number_->setText("0");

    caption->setAnchor({0, 1});
    caption->setPosition(0, contentSize().height);
    number_->setAnchor({0, 1});
    number_->setPosition(captionSize.width + 5, contentSize().height);
    return true;
}

void MIvyBirdScoreLayer::setScore(int score) {
    if (number_) number_->setText(std::to_string(score));
}
