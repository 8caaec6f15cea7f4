#pragma once

#include "core/SceneBase.h"

namespace engine {
class Event;
class Node;
class Touch;
namespace ui {
class TableCell;
}
}  // namespace engine
class FriendSelectSceneLayer;
class TableFriendSelect;
class TableViewEx;

// The support selection: the candidates of the support request, one row per player with that
// player's characters. A touch on a character stores it, its equipment and its awakening in
// StoryManager and leads on to the departure screen; holding it opens its detail. During the
// first tutorial steps the fixed tutorial supporter stands in for the server's list.
class FriendSelectScene : public SceneBase {
public:
    // The screen's SceneFactory name.
    static constexpr const char* kScreenName = "friend-select";
    // The screens it leads to by their SceneFactory names (they stand above the quest flow).
    static constexpr const char* kCharacterDetailScreen = "chara-detail";
    static constexpr const char* kCharacterQuestScreen = "chara-quest-select";
    static constexpr const char* kEventQuestScreen = "event-quest-select";
    // The tutorial's main step from which the server's list is asked for.
    static constexpr int kSupportListMainStep = 7;
    // How long a press on a character opens its detail.
    static constexpr float kKeepTouchSeconds = 1.0f;

    static FriendSelectScene* create() { return engine::createObject<FriendSelectScene>(); }
    FriendSelectScene();
    ~FriendSelectScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();

    // touch handlers
    void callbackRecommendedButton(engine::Node* sender);
    void callbackReturnButton(engine::Node* sender);
    void callbackTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackTableCellLong(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    // what the screen shows (null before the first entry)
    FriendSelectSceneLayer* layer() const { return layer_; }
    TableFriendSelect* table() const { return table_; }

private:
    // The character of the record at `row` whose icon lies under the touch: its position in the
    // record, or -1.
    int touchedCharacter(engine::ui::TableCell* cell, engine::Touch* touch) const;
    // Stores character k of record `row` with its equipment and awakening, then departs.
    void selectSupport(size_t row, size_t k);

    FriendSelectSceneLayer* layer_ = nullptr;  // a child
    TableFriendSelect* table_ = nullptr;       // in the layer's "table_bg"
};
