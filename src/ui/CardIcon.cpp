/*
 * Builds a card's thumbnail from the one picture path the data provider gives for the card id,
 * passing no lock and a badge of 0 to the base icon.
 */
#include "ui/CardIcon.h"

#include "engine/Scene.h"
#include "ui/UiDataProvider.h"

CardIcon* CardIcon::create(int cardId) { return engine::createObject<CardIcon>(cardId); }

bool CardIcon::init(int cardId) { return BaseIconSprite::init({{makeImagePath(cardId)}, kIconSize, false, 0}, false); }

std::string CardIcon::makeImagePath(int cardId) { return UiDataProvider::get().cardIconPath(cardId); }

engine::Node* CardIcon::otherNodeCreateFunc() {
    engine::Layer* layer = engine::Layer::create();
    if (layer) layer->setContentSize(kIconSize);
    return layer;
}
