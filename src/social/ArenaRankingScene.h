#pragma once

#include "core/SceneBase.h"
#include "social/SocialScreenNames.h"

namespace engine {
class Node;
}
class ArenaRankingSceneLayer;
class TableArenaRanking;

// The national arena ranking the entrance fetched: one row per player with the rank, the class
// emblem, the face, the name and the soul total. Its return button goes back to the entrance.
class ArenaRankingScene : public SceneBase {
public:
    static constexpr const char* kScreenName = SocialScreenNames::kArenaRanking;
    static constexpr engine::Vec2 kTablePosition{5, 5};
    static constexpr float kScrollBarShift = 5.0f;

    static ArenaRankingScene* create() { return engine::createObject<ArenaRankingScene>(); }
    // Opened by name, not from the entrance: the screen fetches the ranking itself first.
    static engine::Scene* createSceneFetchingRanking();
    ArenaRankingScene() = default;

    bool init() override;
    void onEnter() override;
    // Ready at once after the entrance; when the screen fetches the ranking, once it is in.
    bool sceneLoadStateStart();

    void callbackReturnButton(engine::Node* sender);
    // Flips between the national and the tournament ranking (its button stays hidden while no
    // tournament is open).
    void callbackChangeButton(engine::Node* sender);

    int rankingView() const { return rankingView_; }
    ArenaRankingSceneLayer* layer() const { return layer_; }
    TableArenaRanking* table() const { return table_; }

private:
    ArenaRankingSceneLayer* layer_ = nullptr;  // a child
    TableArenaRanking* table_ = nullptr;       // in the layer's "table_bg"
    int rankingView_ = 0;
    bool fetchRanking_ = false;
};
