#pragma once

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"

class CSLoaderEx;
class PartyTable;

// The information building's parties of other players recommended for the day; with none,
// "frame.none_node" shows in place of the list. Its return button goes back to the building.
class DailyPartyScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kParty;
    static constexpr const char* kLayoutFile = "csb/land/LandCharaRankingSceneLayer.csb";

    // Opened by name, not from the building: the day's lists are asked for first when due.
    static engine::Scene* createSceneFetching();
    static DailyPartyScene* create() { return engine::createObject<DailyPartyScene>(); }
    bool init() override;
    DailyPartyScene() = default;

    // Waits for the day's lists when the screen asked for them itself.
    bool sceneLoadStateWait();
    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender) override;

    CSLoaderEx* getLayout() const { return layout_; }
    PartyTable* getTable() const { return table_; }

private:
    CSLoaderEx* layout_ = nullptr;  // child
    PartyTable* table_ = nullptr;   // under the layout's "frame.node"
};
