#pragma once

#include <memory>

#include "core/SceneBase.h"
#include "engine/Value.h"
#include "shop/ShopScreenNames.h"

class MissionListView;
class MissionNewbie1View;

// The mission screen: it asks the server for the player's missions and shows the beginner
// board, the mission list, or both (the list above the board).
class MissionScene : public SceneBase {
public:
    static constexpr const char* kScreenName = ShopScreenNames::kMission;
    static constexpr const char* kGetPath = "/mission/get.php";

    // creation
    static MissionScene* create();
    bool init() override;
    MissionScene() = default;

    // loading: stays false until the reply clears it
    bool wait();
    void onReceiveGetMissionRequest(engine::ValueMap& reply);

    // lifecycle
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    MissionNewbie1View* newbieView() const { return _newbie1View; }
    MissionListView* listView() const { return _listView; }

private:
    MissionNewbie1View* _newbie1View = nullptr;  // children
    MissionListView* _listView = nullptr;
    // Lives as long as the screen: a reply that finds it gone is dropped.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
