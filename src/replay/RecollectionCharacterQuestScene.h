#pragma once

#include "core/SceneBase.h"

class RecollectionCharacterQuestSceneLayer;
class ScrollBar;
class TableRecollectionCharacterQuestConversation;

// One character's quest conversations to replay, for the character the character list chose in
// its replay mode (RecollectionManager's character). It finishes loading once the update check
// has been answered.
class RecollectionCharacterQuestScene : public SceneBase {
public:
    static constexpr engine::Vec2 kTablePosition{15, 0.5f};
    static constexpr engine::Vec2 kScrollBarOffset{0, 5};

    static RecollectionCharacterQuestScene* create() { return engine::createObject<RecollectionCharacterQuestScene>(); }
    bool init() override;
    bool sceneLoadStateStart();
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    void callbackReturnButton();

    RecollectionCharacterQuestSceneLayer* getLayer() const { return layer_; }
    TableRecollectionCharacterQuestConversation* getTable() const { return table_; }

private:
    void createLayout();

    RecollectionCharacterQuestSceneLayer* layer_ = nullptr;  // children
    TableRecollectionCharacterQuestConversation* table_ = nullptr;
    ScrollBar* scrollBar_ = nullptr;
};
