/*
 * Builds a fixed set of combatants, sorts them by speed and hands them to an ActionOrderNode for
 * drawing. data_ keeps the sorted set unchanged after init, while entries_ is the list now shown,
 * which callbackUpdate shortens and callbackStart rebuilds from data_.
 */
#include "debug/TestActionOrderScene2.h"

#include <algorithm>

#include "data/master/CharacterMaster.h"
#include "debug/DebugMenus.h"
#include "engine/Menu.h"
#include "engine/RandomSource.h"

TestActionOrderScene2* TestActionOrderScene2::create() { return engine::createObject<TestActionOrderScene2>(); }

std::vector<ActionOrderSpriteData> TestActionOrderScene2::spriteDataOf() const {
    std::vector<ActionOrderSpriteData> out;
    for (const TestActionOrderData& data : data_) out.emplace_back(data.uniqueId, data.characterId, data.side, true);
    return out;
}

bool TestActionOrderScene2::init() {
    // The layer's own start only, as the first simulator.
    if (!engine::Layer::init()) return false;
    const engine::Size visible = getVisibleSize();
    std::vector<CharacterMasterValueEx> rows;
    CharacterMaster::getOrCreate()->getValueToVector(rows);
    for (BattleBase::SideType side : {BattleBase::kSideTypePlayer, BattleBase::kSideTypeEnemy}) {
        // A master with fewer than three rows gives shorter sides; both sides use the same
        // characters, with speeds 10, 20 and 30.
        for (int k = 1; k <= kSideCount && static_cast<size_t>(k) <= rows.size(); ++k) {
            data_.emplace_back(k, rows[static_cast<size_t>(k - 1)].character_id(), side, 10 * k);
        }
    }
    // Equal speeds keep their insertion order, so at each speed the player's combatant comes
    // before the enemy's.
    std::stable_sort(data_.begin(), data_.end(), &TestActionOrderData::sortSpeedDesc);
    entries_ = spriteDataOf();
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::vector<int> types = {0, 1, 2, 3, 4};
        engine::RandomSource::shared().shuffle(types);
        // One random type for each entry, drawn once here and passed again on each replay.
        gimmicks_.emplace_back(static_cast<PHPDefine::BattleGimmickType>(types.front()), 0);
    }
    orderNode_ = ActionOrderNode::create();
    // Without the strip the screen still opens, and both callbacks test for it.
    if (orderNode_) {
        addChild(orderNode_);
        orderNode_->resetData(entries_, {});
    }
    // The same column as the launcher's, with the buttons 20 apart.
    engine::Menu* menu = DebugMenus::createColumnMenu(
        {{kTagStart, "開始"}, {kTagUpdate, "更新"}}, 2, 20, visible, [this](engine::MenuItem* pressed) {
            if (pressed && pressed->tag() == kTagStart) callbackStart();
            if (pressed && pressed->tag() == kTagUpdate) callbackUpdate();
        });
    if (!menu) return false;
    addChild(menu);
    return true;
}

void TestActionOrderScene2::callbackStart() {
    entries_ = spriteDataOf();
    if (orderNode_) orderNode_->redrawWithStart(kEntranceSeconds, entries_, gimmicks_, nullptr);
}

void TestActionOrderScene2::callbackUpdate() {
    // At least four entries leave one or more in next, so the position before its last entry
    // exists.
    if (entries_.size() < 4) return;
    std::vector<ActionOrderSpriteData> next(entries_.begin() + 3, entries_.end());
    // From six entries A B C D E F this makes D E B F; a second press leaves E F, and a third does
    // nothing.
    next.insert(next.end() - 1, entries_[1]);
    entries_ = std::move(next);
    if (orderNode_) orderNode_->redrawWithStart(kEntranceSeconds, entries_, gimmicks_, nullptr);
}
