#pragma once

#include "core/SceneBase.h"

namespace engine::ui {
class TableCell;
}
class EvolutionBribePopup;
class EvolutionCancelPopup;
class EvolutionQuestSceneLayer;
class TableEvolutionQuest;
class TableViewEx;

// The quests of the running evolution's stage, each sent through the departure screen; the
// evolution can also be finished at once by paying stones, or cancelled. Opened with the stage
// cleared it completes the evolution instead (the clear animation), and without an evolution
// running it is the evolution screen without a base.
class EvolutionQuestScene : public SceneBase {
public:
    static engine::Scene* createScene();
    static EvolutionQuestScene* create() { return engine::createObject<EvolutionQuestScene>(); }
    bool init() override;

    bool sceneLoadStateStart();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void callbackBribeButton(engine::Node* sender);
    void callbackCancelButton(engine::Node* sender);
    void callbackReturnButton(engine::Node* sender);
    void callbackQuestTableCell(TableViewEx* table, engine::ui::TableCell* cell, engine::Touch* touch);

    EvolutionQuestSceneLayer* getLayout() const { return layout_; }
    TableEvolutionQuest* getTable() const { return table_; }
    EvolutionBribePopup* getBribePopup() const { return bribePopup_; }
    EvolutionCancelPopup* getCancelPopup() const { return cancelPopup_; }

private:
    EvolutionQuestSceneLayer* layout_ = nullptr;  // child
    TableEvolutionQuest* table_ = nullptr;        // child of the layout
    EvolutionBribePopup* bribePopup_ = nullptr;   // child
    EvolutionCancelPopup* cancelPopup_ = nullptr;  // child
};
