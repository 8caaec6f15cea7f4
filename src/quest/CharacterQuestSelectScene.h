#pragma once

#include <vector>

#include "core/SceneBase.h"
#include "engine/Value.h"

namespace engine {
class Event;
class Node;
class Touch;
namespace ui {
class TableCell;
class TableView;
}  // namespace ui
}  // namespace engine
class CharacterQuestSceneLayer;
class Header;
class PopUpStoryActpt;
class PopUpStoryActptMax;
class StageSelectSceneMap;
class TableCharacterQuestSelect;

// The character quests: one row per character family that has a quest stage, over a slowly
// drifting map of an area the player has entered. On entry it asks the server to add the
// character quests the player has earned and reloads the quests. A tap on a selectable family
// starts the first uncleared quest of its stage through the entry gate and the support
// selection; after a clear it shows the first-clear reward and, at the stage's end, the
// character's awakening.
class CharacterQuestSelectScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "chara-quest-select";
    static constexpr const char* kInsertPath = "/quest/character_quest_insert.php";
    static constexpr const char* kFriendSelectScreen = "friend-select";
    static constexpr int kZOrderStep = 4;

    static CharacterQuestSelectScene* create() { return engine::createObject<CharacterQuestSelectScene>(); }
    CharacterQuestSelectScene();
    ~CharacterQuestSelectScene() override;

    // lifecycle, in the base's slot order
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // This screen runs none of the base's per-frame work.
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool sceneLoadStateStart();

    void callbackInitRequest(engine::ValueMap& reply);
    // Replaces the background map by a new one of another area; its drift's end calls it again.
    void createMap();
    void callbackQuestTableCell(engine::ui::TableView* table, engine::ui::TableCell* cell, engine::Touch* touch);
    void callbackReturnButton(engine::Node* sender);

    // what the screen shows (null before the first entry, or when no quest is open)
    CharacterQuestSceneLayer* layer() const { return layer_; }
    TableCharacterQuestSelect* table() const { return table_; }
    StageSelectSceneMap* backgroundMap() const { return map_; }
    Header* header() const { return header_; }

private:
    CharacterQuestSceneLayer* layer_ = nullptr;   // a child
    StageSelectSceneMap* map_ = nullptr;          // in the layer's scroll view
    TableCharacterQuestSelect* table_ = nullptr;  // in the list's frame
    std::vector<int> areaIds_;
    PopUpStoryActpt* actptPopup_ = nullptr;       // a child
    PopUpStoryActptMax* actptMaxPopup_ = nullptr; // a child
    Header* header_ = nullptr;                    // of the screen frame
};
