/*
 * Plays the reward animation and steps through a list of rewards by taps. The animation's commands
 * drive the order: they fade in the title, bring in each name, swap the icon and arm the next tap.
 * A tap either asks the animation for the next icon or, with no reward left in the list, plays the
 * end. The labels are not children of the popup, so it is shown through addParent and takes them
 * away in onExit.
 */
#include "ui/FlashRewardBase.h"

#include <new>

#include "engine/Eased.h"
#include "engine/Fade.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "lib/StrUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"

namespace {
// Built on first use, so the hook can be installed at any point of start-up.
FlashRewardBase::ItemLayoutMaker& itemLayoutMaker() {
    static FlashRewardBase::ItemLayoutMaker maker;
    return maker;
}
}  // namespace

void FlashRewardBase::setItemLayoutMaker(ItemLayoutMaker maker) { itemLayoutMaker() = std::move(maker); }

FlashRewardBase* FlashRewardBase::create(Kind kind, const std::string& title, const std::string& rewardText,
                                         const EndCallback& endCallback) {
    auto* popup = new (std::nothrow) FlashRewardBase();
    if (popup && popup->init(kind, title, rewardText, endCallback)) {
        // From here the autorelease pool holds the creating reference, so the caller must add the
        // popup to a parent or retain it.
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool FlashRewardBase::init(Kind kind, const std::string& title, const std::string& rewardText,
                           const EndCallback& endCallback) {
    if (!UIFlashBase::init(kFilePath, endCallback, false)) return false;
    // Kind 2 plays "start2", "loop2" and "end2"; the animation must carry all three labels.
    startLabel_ = "start" + std::to_string(kind);
    loopLabel_ = "loop" + std::to_string(kind);
    endLabel_ = "end" + std::to_string(kind);
    // The text "a,b" queues a and then b, which is the order they are shown in.
    for (auto& item : qfn::StrUtils::split(rewardText, ",")) rewardList_.push_back(item);

    itemNameLabel_ = LabelEx::create("", 0);
    if (itemNameLabel_) {
        itemNameLabel_->setTextColor({255, 255, 255, 255});
    }
    titleLabel_ = LabelEx::create(title, 0);
    if (titleLabel_) {
        titleLabel_->setTextColor({255, 255, 0, 255});
        titleLabel_->setAnchor({0, 0.5f});
        float height = animation_ ? animation_->getLwfContentSize().height : 0;
        titleLabel_->setPosition(28, height * 0.5f + 28);
        // Starts invisible; the "mission_name_in" command below fades it in.
        titleLabel_->setOpacity(0);
    }
    if (animation_) {
        animation_->setCommandEvent("mission_name_in", [this](lwf::Movie*, lwf::Button*) {
            if (titleLabel_) titleLabel_->runAction(engine::Fade::in(0.15f));
        }, this);
    }
    // Comes last because it already uses the start and loop labels, the reward list and the name
    // label.
    start(kStateFirst);
    return true;
}

FlashRewardBase::~FlashRewardBase() = default;

void FlashRewardBase::onExit() {
    UIFlashBase::onExit();
    // The labels live beside the popup in its parent; they go when the popup goes.
    for (LabelEx* label : {itemNameLabel_.get(), titleLabel_.get()}) {
        // A label that was never added has no parent and is skipped. The handles still hold the
        // labels after their removal.
        if (label && label->parent() && label->parent() != this) label->removeFromParent();
    }
}

void FlashRewardBase::addParent(engine::Node* parent) {
    if (!parent) return;
    parent->addChild(this);
    if (itemNameLabel_) parent->addChild(itemNameLabel_.get());
    if (titleLabel_) parent->addChild(titleLabel_.get());
}

engine::Size FlashRewardBase::animationHalfSize() const {
    if (!animation_) return {};
    const engine::Size& size = animation_->getLwfContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

void FlashRewardBase::start(int state) {
    if (!animation_) return;
    const engine::Size c = animationHalfSize();
    if (state == kStateFirst) {
        // Loads the first reward before the movie starts, so the icon and name are in place when
        // "item_name_in" arrives.
        setItemData();
        animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, startLabel_);
        animation_->setCommandEvent("item_name_in", [this, c](lwf::Movie*, lwf::Button*) {
            itemNameFrameIn({c.width, c.height - 45});
        }, this);
        // Later rewards are taken here and not in start(kStateNext), so the icon and name change
        // when the animation says so; only then is the next tap accepted.
        animation_->setCommandEvent("icon_switch", [this](lwf::Movie*, lwf::Button*) {
            setItemData();
            setTouchEvent();
        }, this);
    } else if (state == kStateNext) {
        // Only the icon and letter parts restart; the root movie goes on, and the handlers set in
        // the first state stay in use.
        animation_->player()->gotoAndPlayMovie("_root.icon", "icon_reload");
        animation_->player()->gotoAndPlayMovie("_root.letter", "next");
    }
    // Kind 1 listens for "loop1_end", and the tap is armed when that command arrives.
    const std::string loopEnd = loopLabel_ + "_end";
    animation_->setCommandEvent(loopEnd, [this, loopEnd](lwf::Movie*, lwf::Button*) {
        animation_->removeCommandEvent(loopEnd, -1);
        setTouchEvent();
    }, this);
}

void FlashRewardBase::setItemData() {
    // The animation is relied on to switch icons only while a reward remains; guard anyway.
    if (rewardList_.empty() || !animation_) return;
    // Taken off the list as it is shown, so rewardList_ holds only the rewards still to come.
    std::string item = rewardList_.front();
    rewardList_.pop_front();
    ItemLayout layout = itemLayoutMaker() ? itemLayoutMaker()(item) : ItemLayout{item, ""};
    animation_->replaceImage(kIconTexture, layout.iconPath);
    if (itemNameLabel_) {
        itemNameLabel_->setText(layout.name);
        // Hidden until itemNameFrameIn fades the new name in.
        itemNameLabel_->setOpacity(0);
    }
    // With "a,b" the first call leaves b in the list and skips this; the second empties the list
    // and switches the "next" part to "non".
    if (rewardList_.empty()) animation_->player()->gotoAndPlayMovie("_root.next", "non");
}

void FlashRewardBase::itemNameFrameIn(const engine::Vec2& position) {
    if (!itemNameLabel_) return;
    // Ends a slide still running from the previous name, which would otherwise pull the label
    // about.
    itemNameLabel_->stopAllActions();
    // Starts 80 points to the right of its place. The actions run in series, so the name fades in
    // there first and then slides left to `position`.
    itemNameLabel_->setPosition(position.x + 80, position.y);
    itemNameLabel_->runAction(engine::Series::create(
        {engine::Eased::in(engine::Fade::in(0.06f), 15), engine::Move::to(0.06f, position)}));
}

void FlashRewardBase::setTouchEvent() {
    setOnTouchEnded([this] {
        setOnTouchEnded(nullptr);  // one tap per step
        // The reward on screen has already left the list, so an empty list means the last one was
        // just tapped away.
        if (rewardList_.empty()) {
            if (animation_) animation_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, endLabel_);
            if (titleLabel_) titleLabel_->runAction(engine::Fade::out(0.15f));
            if (itemNameLabel_) itemNameLabel_->setText("");
        } else {
            // Blanks the old name until "icon_switch" brings the next reward.
            if (itemNameLabel_) itemNameLabel_->setText("");
            start(kStateNext);
        }
    });
}
