/*
 * Shows a plain number, and can swap a named child of a node for a freshly built one.
 */
#include "ui/NumberSprite.h"

NumberSprite* NumberSprite::create(int number) { return engine::createObject<NumberSprite>(number); }

bool NumberSprite::init(int number) {
    if (!BaseNumberSprite::init()) return false;
    setNumber(number);
    return true;
}

NumberSprite* NumberSprite::replaceChild(engine::Node* holder, const std::string& name, int number) {
    engine::Node* old = holder ? holder->childByName(name) : nullptr;
    if (!old) return nullptr;
    // The replacement is made before the old child is removed, so a failed creation leaves the old
    // number in place. Name, anchor and position carry over; scale does not.
    NumberSprite* sprite = create(number);
    if (!sprite) return nullptr;
    sprite->setName(name);
    sprite->setAnchor(old->anchor());
    sprite->setPosition(old->position());
    old->removeFromParent();
    holder->addChild(sprite);
    return sprite;
}
