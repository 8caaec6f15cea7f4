#pragma once

#include <vector>

#include "battle/rules/ActionOrderSpriteData.h"
#include "battle/view/ActionOrderNode.h"
#include "core/SceneBase.h"
#include "debug/TestActionOrderData.h"

// A short preview of the battle's own turn-order strip fed with made-up combatants: the first
// three characters of the master for each side, "開始" replaying the strip's entrance and "更新"
// replaying it with a changed order.
class TestActionOrderScene2 : public SceneBase {
public:
    static constexpr const char* kScreenName = "test-action-order-2";
    static constexpr int kSideCount = 3;
    static constexpr float kEntranceSeconds = 1.0f;
    // the buttons' tags
    static constexpr int kTagStart = 1;
    static constexpr int kTagUpdate = 2;

    static TestActionOrderScene2* create();
    bool init() override;

    // "開始": the entrance of the sorted combatants
    void callbackStart();
    // "更新": the fourth and later entries with the second put before the last; nothing once
    // fewer than four entries are left
    void callbackUpdate();

    const std::vector<ActionOrderSpriteData>& getEntries() const { return entries_; }
    const std::vector<TestActionOrderData>& getData() const { return data_; }
    ActionOrderNode* getOrderNode() const { return orderNode_; }

private:
    std::vector<ActionOrderSpriteData> spriteDataOf() const;

    std::vector<TestActionOrderData> data_;
    std::vector<ActionOrderSpriteData> entries_;
    ActionOrderNode::GimmickList gimmicks_;
    ActionOrderNode* orderNode_ = nullptr;  // a child
};
