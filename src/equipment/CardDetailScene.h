#pragma once

#include <string>

#include "core/SceneBase.h"

class CSLoaderEx;

// One skill card: its name, illustration, effect text and story. Pushed by the card box, the
// records' card list and the reward lists; pops back.
class CardDetailScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/equip/CardDetailSceneLayer.csb";
    static constexpr const char* kCardImageFormat = "image/UI/icon/99_popup/card_{}.png";

    static engine::Scene* createScene(int cardId) { return inPlainScene(create(cardId)); }
    static CardDetailScene* create(int cardId) { return engine::createObject<CardDetailScene>(cardId); }
    bool init(int cardId);
    using SceneBase::init;
    CardDetailScene() = default;

    // The illustration of a card by its master "image_no".
    static std::string cardImagePath(int imageNo);

    bool sceneLoadStateLayerLoad();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void callbackReturn();

    CSLoaderEx* getLayout() const { return layout_; }
    int getCardId() const { return cardId_; }

private:
    CSLoaderEx* layout_ = nullptr;  // child
    int cardId_ = 0;
};
