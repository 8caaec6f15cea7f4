/*
 * Shows a stage on the map as a movie icon with a name frame and optional marks. play turns the
 * effect state into a movie label and hands the state to each mark's setter, which checks the
 * master and user data for itself. The frame lives in the icon's parent, so position, visibility,
 * fades and removal are each passed on to it by hand. The ghost badge is a child that is rebuilt
 * whenever the ghost effect is set.
 */
#include "quest/FlashStageIcon.h"

#include "data/master/StageMaster.h"
#include "data/user/UserGhost.h"
#include "data/user/UserInvasion.h"
#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/Move.h"
#include "engine/Sprite.h"
#include "quest/StageSelectSceneMap.h"
#include "ui/IconLevelSprite.h"
#include "ui/LabelEx.h"

FlashStageIcon* FlashStageIcon::create(int stageId, StageSelectSceneMap* map, EffectState state) {
    return engine::createObject<FlashStageIcon>(stageId, map, state);
}

FlashStageIcon::~FlashStageIcon() = default;

bool FlashStageIcon::init(int stageId, StageSelectSceneMap* map, EffectState state) {
    stageId_ = stageId;
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId);
    // Without a map the icon starts at the origin, and its owner places it.
    const engine::Vec2 p = map ? map->getStagePos(stageId) : engine::Vec2();
    if (!LWFNodeExTouch::init(kFile)) return false;
    replaceImage(kIconImage, stage->getIconPath());
    frame_ = engine::Handle<engine::Sprite>(engine::Sprite::create(kFrameImage));
    if (frame_) {
        // addParent later passes this raised order on to the parent together with the frame.
        frame_->setLocalZ(frame_->localZ() + kFrameZRaise);
        label_ = LabelEx::create(stage->name(), 0);
        if (label_) {
            label_->setFontSize(kLabelFontSize);
            label_->setTextColor(engine::Color4(0, 0, 0, 255));
            label_->setAnchor({0.5f, 0.5f});
            const engine::Size& size = frame_->contentSize();
            label_->setPosition({size.width * 0.5f, size.height * 0.41f});
            frame_->addChild(label_);
        }
    }
    const float scale = engine::Director::shared().contentScaleFactor();
    // The movie's stage size is divided by the content scale: a width of 120 at scale 2 gives 60.
    setLwfContentSize({player()->stageWidth() / scale, player()->stageHeight() / scale});
    // Comes after the frame is made, because setPosition moves the frame too: an icon at (100,
    // 200) puts it at (100, 179).
    setPosition(p);
    setLwfAnchorPoint({0.5f, 0.5f});
    play(state);
    return true;
}

// Leaving gives "end" whatever active says. Otherwise active gives "active", and without it
// staying gives "loop" and appearing gives "start". A state other than the three is treated as
// appearing.
std::string FlashStageIcon::getGotoAndPlayLabelFromEffectState(EffectState state, bool active) {
    if (state == kEffectStay) return active ? "active" : "loop";
    if (state == kEffectDisappear) return "end";
    return active ? "active" : "start";
}

// The order of the setters matters: the next, invasion and invasion complete marks all write to
// the same state_icon clip, so the last one that applies decides what it shows.
void FlashStageIcon::play(EffectState state) {
    player()->gotoAndPlayMovie(kRoot, getGotoAndPlayLabelFromEffectState(state, false));
    setNextIcon(state);
    setInvasionIcon(state);
    setInvasionNowIcon(state);
    setInvasionCompleteIcon(state);
    setGhostEffect(state);
    if (!frame_) return;
    switch (state) {
        case kEffectAppear:
            // The frame and its label are cleared first so that the fade in starts from nothing,
            // even when the icon was visible before.
            frame_->setOpacity(0);
            if (label_) label_->setOpacity(0);
            fadeFrame(true, kFadeTime);
            break;
        case kEffectStay:
            frame_->setOpacity(255);
            if (label_) label_->setOpacity(255);
            break;
        case kEffectDisappear: fadeFrame(false, kFadeTime); break;
        default: break;
    }
}

void FlashStageIcon::setNextIcon(EffectState state) {
    if (!StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId_)->isNext()) return;
    player()->gotoAndPlayMovie("_root.state_icon", getGotoAndPlayLabelFromEffectState(state, false));
    // During an invasion the next mark gives way, leaving the clip blank until
    // setInvasionCompleteIcon fills it.
    player()->gotoAndPlayMovie("_root.state_icon.state", isNowInvasion() ? "non" : "state0");
}

// An invasion is under way when the stage allows one and the user has a row for it.
bool FlashStageIcon::isNowInvasion() const {
    return StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId_)->isInvasion() &&
           UserInvasion::getOrCreate()->getValue().count(stageId_) != 0;
}

void FlashStageIcon::setInvasionIcon(EffectState state) {
    if (!StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId_)->isInvasion()) return;
    // This mark is for an invasion that can still be started; once a row exists, the fight and
    // complete marks take over.
    if (UserInvasion::getOrCreate()->getValue().count(stageId_) != 0) return;
    player()->gotoAndPlayMovie("_root.state_icon", getGotoAndPlayLabelFromEffectState(state, false));
    player()->gotoAndPlayMovie("_root.state_icon.state", "state2");
}

void FlashStageIcon::setInvasionNowIcon(EffectState state) {
    // Unlike the other marks, this one is written every time, so an invasion that has ended is
    // cleared on the next play.
    player()->gotoAndPlayMovie("_root.fight", isNowInvasion() ? getGotoAndPlayLabelFromEffectState(state, true) : "non");
}

void FlashStageIcon::setInvasionCompleteIcon(EffectState state) {
    if (!isNowInvasion()) return;
    const StageMasterValueEx* stage = StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId_);
    // The check above guarantees the user row. With invasion_num 3, a progress of 2 shows nothing
    // and 3 shows the mark.
    if (UserInvasion::getOrCreate()->getValueFromPrimaryKey(stageId_)->progress() < stage->invasion_num()) return;
    player()->gotoAndPlayMovie("_root.state_icon", getGotoAndPlayLabelFromEffectState(state, false));
    player()->gotoAndPlayMovie("_root.state_icon.state", "state1");
}

// Returns whether a ghost holds the stage; a continent id below 1 stands for no ghost and leaves
// the clip and badge as they are.
bool FlashStageIcon::setGhostEffect(EffectState state) {
    const UserGhostValueEx ghost = UserGhost::getOrCreate()->isPosession(stageId_);
    if (ghost.getContinentId() < 1) return false;
    player()->gotoAndPlayMovie("_root.evil_spirit", getGotoAndPlayLabelFromEffectState(state, false));
    // The old badge goes first, or each replay would add another on top. A leaving icon gets no
    // new one.
    removeEvilIconLevel();
    if (state != kEffectDisappear) {
        ghostBadge_ = IconLevelSprite::create(ghost.getLv());
        if (ghostBadge_) {
            // Half the stage width to the left: a movie 120 wide puts the badge at x -60.
            ghostBadge_->setPosition({-0.5f * player()->stageWidth(), kBadgeY});
            addChild(ghostBadge_, kBadgeZOrder);
        }
    }
    return true;
}

// Ends the effect without asking the user data, so it also works once the ghost's row is gone.
void FlashStageIcon::setGhostEffectEnd() {
    player()->gotoAndPlayMovie("_root.evil_spirit", "end");
    removeEvilIconLevel();
}

void FlashStageIcon::removeEvilIconLevel() {
    if (!ghostBadge_) return;
    ghostBadge_->removeFromParent();
    // The pointer is cleared with the removal, since other methods take a set pointer to mean a
    // badge is attached.
    ghostBadge_ = nullptr;
}

void FlashStageIcon::addParent(engine::Node* parent) {
    if (!parent) return;
    // Icon and frame are tested separately, so a second call adds neither twice and a frame still
    // without a parent is added.
    if (!this->parent()) parent->addChild(this);
    if (frame_ && !frame_->parent()) parent->addChild(frame_.get(), frame_->localZ());
}

void FlashStageIcon::setVisible(bool visible) {
    LWFNodeExTouch::setVisible(visible);
    if (frame_) frame_->setVisible(visible);
    if (ghostBadge_) ghostBadge_->setVisible(false);
}

void FlashStageIcon::setPosition(const engine::Vec2& position) {
    LWFNodeExTouch::setPosition(position);
    if (frame_) frame_->setPosition(position + frameOffset_);
}

// Both moves take the same time and the frame's target keeps the offset, so the two arrive
// together.
void FlashStageIcon::moveTo(const engine::Vec2& position) {
    runAction(engine::Move::to(kMoveTime, position));
    if (frame_) frame_->runAction(engine::Move::to(kMoveTime, position + frameOffset_));
}

void FlashStageIcon::removeFromParent() {
    // Removing the icon alone would leave the frame behind in the parent.
    if (frame_) frame_->removeFromParent();
    engine::Node::removeFromParent();
}

void FlashStageIcon::fadeFrame(bool in, float seconds) {
    if (!frame_) return;
    frame_->runAction(in ? engine::Fade::in(seconds) : engine::Fade::out(seconds));
    // Each child, such as the name label, gets a fade of its own beside the frame's.
    for (engine::Node* child : frame_->children()) child->runAction(in ? engine::Fade::in(seconds) : engine::Fade::out(seconds));
}

void FlashStageIcon::fadeIn(float seconds) {
    runAction(engine::Fade::in(seconds));
    fadeFrame(true, seconds);
    // Touch comes back as the fade starts, not when it ends.
    setTouchEnabled(true);
}

void FlashStageIcon::fadeOut(float seconds) {
    runAction(engine::Fade::out(seconds));
    fadeFrame(false, seconds);
    // Touch goes off at once, so an icon that is still fading no longer takes taps.
    setTouchEnabled(false);
}
