#pragma once

#include <string>

#include "core/SceneBase.h"

class ArenaResultSceneLayer;

// The result of a scored arena match: it sends the result (world matches only), builds its layer
// from the standing before the match, applies the reply's standing and rewards, lets the layer
// count, shows the contest reward when the reply carries one and returns to the arena entrance.
class ArenaResultScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "arena-result";
    static constexpr const char* kContestRewardKey = "competition_item_format";
    static constexpr const char* kContestRewardTitle = "争奪戦";

    static ArenaResultScene* create() { return engine::createObject<ArenaResultScene>(); }
    // The screen opened by name with no match running (--screen): a world match is made from
    // the account's standing first, an owed penalty's when one is owed, else a match the other
    // side left.
    static engine::Scene* createSceneFromStanding();
    ArenaResultScene() = default;

    // lifecycle
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    bool sceneLoadStateStart();
    // Back to the arena entrance, with the loading animation.
    void gotoEntrance();

    ArenaResultSceneLayer* layer() const { return layer_; }
    const std::string& contestReward() const { return contestReward_; }

private:
    ArenaResultSceneLayer* layer_ = nullptr;  // a child
    std::string contestReward_;
};
