#pragma once

#include <string>

#include "core/SceneBase.h"
#include "social/SocialScreenNames.h"

namespace engine {
class Node;
}
class ArenaEntranceSceneLayer;

// Where arena matches start: the player's standing, a world match, a friend match, the national
// ranking, the arena's detail page and the way home. Every entry starts the arena afresh (a new
// arena manager, which withdraws a room still held by the last one) and fetches the ranking; an
// owed penalty opens its popup at once.
class ArenaEntranceScene : public SceneBase {
public:
    static constexpr const char* kScreenName = SocialScreenNames::kArenaEntrance;
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeMainView = 3;

    static ArenaEntranceScene* create() { return engine::createObject<ArenaEntranceScene>(); }
    ArenaEntranceScene() = default;

    // lifecycle
    bool init() override;
    void onEnter() override;
    bool sceneLoadStateStart();

    // buttons
    void callbackRankingButton(engine::Node* sender);
    void callbackDetailButton(engine::Node* sender);
    void callbackHomeButton(engine::Node* sender);
    void callbackWorldButton(engine::Node* sender);
    void callbackFriendButton(engine::Node* sender);

    // "http://" + the arena detail host setting + "/".
    static std::string detailUrl();
    ArenaEntranceSceneLayer* layer() const { return layer_; }

private:
    // A match of the kind, from the departure screen.
    void startMatch(int kind);

    ArenaEntranceSceneLayer* layer_ = nullptr;  // a child
};
