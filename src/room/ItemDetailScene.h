#pragma once

#include "room/LandItemDetailScene.h"

// One usable item: its picture, name, profile and story. Pushed by the usable item list, the
// records' item lists and the reward lists.
class ItemDetailScene : public LandItemDetailScene {
public:
    static constexpr const char* kImageFormat = "image/item/{}/detail.png";

    static engine::Scene* createScene(int itemId) { return inPlainScene(create(itemId)); }
    static ItemDetailScene* create(int itemId) { return engine::createObject<ItemDetailScene>(itemId); }
    ItemDetailScene() = default;

protected:
    Shown shownOf(int itemId) const override;
};
