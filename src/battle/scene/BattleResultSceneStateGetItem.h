#pragma once

#include <vector>

#include "battle/rules/DropData.h"
#include "battle/scene/BattleResultSceneStateBase.h"

namespace engine {
class Sprite;
}

namespace BattleResultSceneState {

// The result's chests: the frame comes back with a row of chests, which open one by one onto
// their items; a tap opens all the rest at once.
class GetItem : public BattleResultSceneStateBase {
public:
    static constexpr const char* kFrame = "image/battle/result/frame2.png";
    static constexpr const char* kItemImage = "image/item/%d.png";
    static constexpr const char* kChestImage = "image/battle/chest/%d.png";
    static constexpr float kFrameMoveTime = 0.25f;
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kRowStartX = 38;
    static constexpr float kColumnStep = 53;
    static constexpr float kRowOffsetY = 14;
    static constexpr float kRowGap = 9;
    static constexpr int kRowLength = 10;

    explicit GetItem(BattleResultScreen* scene);

    // steps
    void start();
    void openChest();
    void openAllChest();
    void end();

    // callbacks
    void callbackStart();
    void callbackOpenChest();
    void onTouchBegan();

    // The drops shown when the test data holds none.
    static std::vector<DropData> sampleDrops();

    const std::vector<DropData>& getDrops() const { return drops_; }
    const std::vector<engine::Sprite*>& getChestSprites() const { return chests_; }
    const std::vector<engine::Sprite*>& getItemSprites() const { return items_; }
    size_t getIndex() const { return index_; }

private:
    std::vector<DropData> drops_;
    std::vector<DropData> ownDrops_;  // without a provider
    std::vector<engine::Sprite*> chests_;  // children of the frame
    std::vector<engine::Sprite*> items_;   // children of the frame
    size_t index_ = 0;
};

}  // namespace BattleResultSceneState
