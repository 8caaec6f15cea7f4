/*
 * Plays the chest part of the result as steps the scene calls once a frame; a step clears itself
 * before it starts an animation, whose end callback installs the next step. The frame is refilled
 * and moved in, the tap is armed, then openChest and callbackOpenChest alternate until index_
 * reaches the end of the row. chests_ and items_ run in parallel, so one index_ serves both. The
 * callbacks capture this, so the state must outlive the actions it starts.
 */
#include "battle/scene/BattleResultSceneStateGetItem.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Wait.h"

namespace BattleResultSceneState {

namespace {

std::string imagePath(const char* format, int number) {
    char path[64];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

}  // namespace

GetItem::GetItem(BattleResultScreen* scene) : BattleResultSceneStateBase(scene) {}

std::vector<DropData> GetItem::sampleDrops() {
    // Both arrays hold 14 entries and the loop is bounded by the first, so the second must not be
    // shorter. Fourteen fills one row of ten and leaves four for the second.
    static const int kChests[] = {1, 2, 3, 1, 1, 2, 3, 2, 1, 3, 2, 1, 3, 2};
    static const int kItems[] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2};
    std::vector<DropData> drops;
    for (size_t i = 0; i < std::size(kChests); ++i) drops.emplace_back(kChests[i], 1, kItems[i], 1);
    return drops;
}

void GetItem::start() {
    BattleResultScreen* scene = getScene();
    scene->clearSceneStateFunc();
    engine::Sprite* frame = scene->getFrameSprite();
    BattleResultScreen::DropProvider* provider = BattleResultScreen::getDropProvider();
    drops_ = provider ? provider->getDropData() : ownDrops_;
    // The samples are stored back where the empty list was read, so the stored drops and the
    // chests shown agree.
    if (drops_.empty()) {
        drops_ = sampleDrops();
        if (provider) {
            provider->setDropData(drops_);
        } else {
            ownDrops_ = drops_;
        }
    }
    index_ = 0;
    if (!frame) return callbackStart();
    // The chest frame is the score frame turned over: the score leaves with its face.
    for (engine::Node* child : frame->children()) child->setVisible(false);
    frame->setTexture(kFrame);
    const engine::Size size = frame->contentSize();
    float y = size.height / 2 + kRowOffsetY;
    for (size_t i = 0; i < drops_.size(); ++i) {
        // After the tenth drop the row starts again, one chest lower.
        const size_t column = i < static_cast<size_t>(kRowLength) ? i : i - kRowLength;
        engine::Sprite* item = engine::Sprite::create(imagePath(kItemImage, drops_[i].getItemId()));
        engine::Sprite* chest = engine::Sprite::create(imagePath(kChestImage, drops_[i].getChestType()));
        // Item and chest are dropped as a pair, which keeps equal indexes on the same drop.
        if (!item || !chest) continue;
        if (i == static_cast<size_t>(kRowLength)) y -= chest->contentSize().height + kRowGap;
        // Drop 12, counted from zero, gets column 2 and x = 38 + 53 * 2 = 144.
        const engine::Vec2 at(kRowStartX + kColumnStep * column, y);
        item->setPosition(at);
        item->setVisible(false);
        item->setOpacity(0);
        chest->setPosition(at);
        // The chest lies above its item, so fading it out uncovers the item.
        frame->addChild(item, 1);
        frame->addChild(chest, 2);
        items_.push_back(item);
        chests_.push_back(chest);
    }
    frame->runAction(engine::Series::create(
        {engine::Move::by(kFrameMoveTime, {0, size.height}), engine::Invoke::create([this] { callbackStart(); })}));
}

void GetItem::callbackStart() {
    BattleResultScreen* scene = getScene();
    scene->setTouchHandler([this] { onTouchBegan(); });
    if (chests_.empty()) return scene->setSceneStateFunc(&GetItem::end);
    scene->setSceneStateFunc(&GetItem::openChest);
}

void GetItem::openChest() {
    getScene()->clearSceneStateFunc();
    // index_ moves on only when the fade ends, so it still names the chest that is opening.
    if (index_ >= chests_.size()) return callbackOpenChest();
    chests_[index_]->runAction(engine::Series::create(
        {engine::Fade::out(kOpenTime), engine::Invoke::create([this] { callbackOpenChest(); })}));
    items_[index_]->setVisible(true);
    items_[index_]->runAction(engine::Fade::in(kOpenTime));
}

void GetItem::callbackOpenChest() {
    // openAllChest has already put index_ at the end, and the clamp keeps this extra step from
    // passing it.
    index_ = std::min(index_ + 1, chests_.size());
    getScene()->setSceneStateFunc(index_ >= chests_.size() ? &GetItem::end : &GetItem::openChest);
}

void GetItem::onTouchBegan() {
    BattleResultScreen* scene = getScene();
    scene->clearTouchHandler();
    scene->setSceneStateFunc(&GetItem::openAllChest);
}

void GetItem::openAllChest() {
    BattleResultScreen* scene = getScene();
    scene->clearSceneStateFunc();
    // The chest opening now is taken over: its own end would count it a second time.
    for (size_t i = index_; i < chests_.size(); ++i) {
        chests_[i]->stopAllActions();
        chests_[i]->runAction(engine::Fade::out(kOpenTime));
        items_[i]->stopAllActions();
        items_[i]->setVisible(true);
        items_[i]->runAction(engine::Fade::in(kOpenTime));
    }
    index_ = chests_.size();
    // One wait on the scene ends all the fades together, so callbackOpenChest runs once and not
    // once per chest.
    scene->stopAllActions();
    scene->runAction(engine::Series::create(
        {engine::Wait::create(kOpenTime), engine::Invoke::create([this] { callbackOpenChest(); })}));
}

void GetItem::end() {
    BattleResultScreen* scene = getScene();
    scene->clearSceneStateFunc();
    // Unlike clearTouchHandler, which installs an empty handler, this gives the touch back to the
    // scene.
    scene->setOnTouchBegan();
}

}  // namespace BattleResultSceneState
