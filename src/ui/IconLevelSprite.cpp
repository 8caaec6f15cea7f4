/*
 * Pairs a level number with its caption around the node's origin, 12 points to either side; a part
 * that cannot be created is left out.
 */
#include "ui/IconLevelSprite.h"

#include "engine/Sprite.h"
#include "ui/NumberSprite.h"

IconLevelSprite* IconLevelSprite::create(int level) { return engine::createObject<IconLevelSprite>(level); }

bool IconLevelSprite::init(int level) {
    if (!engine::Node::init()) return false;
    if (NumberSprite* number = NumberSprite::create(level)) {
        number->setPosition(12, 0);
        addChild(number);
    }
    if (engine::Sprite* caption = engine::Sprite::create("image/icon/thumbnail_font01.png")) {
        caption->setPosition(-12, 0);
        addChild(caption);
    }
    return true;
}

void IconLevelSprite::addParent(engine::Node* node) {
    if (!node) return;
    // Children are placed from the parent's bottom-left corner, so a 68-wide icon gives x 34, just
    // below its edge.
    setPosition(node->contentSize().width * 0.5f, -1.5f);
    node->addChild(this);
}
