#pragma once

#include "land/LandSceneBase.h"
#include "land/LandScreenNames.h"
#include "land/RankingTable.h"

class CSLoaderEx;

// One daily character ranking of the information building: the plain character ranking or the
// arena's. An empty ranking shows "frame.none_node" in place of the list. Its return button goes
// back to the information building.
class CharacterRankingScene : public LandSceneBase {
public:
    static constexpr const char* kScreenName = LandScreenNames::kRanking;
    static constexpr const char* kLayoutFile = "csb/land/LandCharaRankingSceneLayer.csb";
    // CharacterRankingScene::RankingType
    using RankingType = int;
    static constexpr RankingType kRankingCharacter = RankingTable::kRankingCharacter;
    static constexpr RankingType kRankingMatch = RankingTable::kRankingMatch;

    static engine::Scene* createScene(RankingType type) { return inPlainScene(create(type)); }
    // Opened by name, not from the building: the day's lists are asked for first when due.
    static engine::Scene* createSceneFetching(RankingType type);
    static CharacterRankingScene* create(RankingType type) { return engine::createObject<CharacterRankingScene>(type); }
    bool init(RankingType type);
    using SceneBase::init;
    CharacterRankingScene() = default;

    // Waits for the day's lists when the screen asked for them itself.
    bool sceneLoadStateWait();
    bool sceneLoadStateLayout();
    void callbackReturn(engine::Node* sender) override;

    RankingType getRankingType() const { return type_; }
    CSLoaderEx* getLayout() const { return layout_; }
    RankingTable* getTable() const { return table_; }

private:
    RankingType type_ = kRankingCharacter;
    CSLoaderEx* layout_ = nullptr;  // child
    RankingTable* table_ = nullptr;  // under the layout's "frame.node"
};
