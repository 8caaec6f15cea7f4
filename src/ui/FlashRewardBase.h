#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "ui/UIFlashBase.h"

class LabelEx;

// The reward animation: a title, then the rewards of a list one by one, each shown until a tap.
class FlashRewardBase : public UIFlashBase {
public:
    using Kind = int;  // the animation's label set: "start", "loop" and "end" + the kind
    enum State : int { kStateFirst = 1, kStateNext = 2 };
    static constexpr const char* kFilePath = "flash/lwf/reward/reward.lwf";
    static constexpr const char* kIconTexture = "graphic_icon_special.png";

    // What a reward shows: its name and the icon image.
    struct ItemLayout {
        std::string name;
        std::string iconPath;
    };
    // Turns an item string ("kind:id:count") into what it shows; installed by the item tables,
    // which lie above this library. Without one the name is the item string and there is no icon.
    using ItemLayoutMaker = std::function<ItemLayout(const std::string& item)>;
    static void setItemLayoutMaker(ItemLayoutMaker maker);

    // creation
    FlashRewardBase() = default;
    ~FlashRewardBase() override;
    static FlashRewardBase* create(Kind kind, const std::string& title, const std::string& rewardText,
                                   const EndCallback& endCallback);
    bool init(Kind kind, const std::string& title, const std::string& rewardText, const EndCallback& endCallback);
    using UIFlashBase::init;

    // Adds the popup and then its two labels to `parent`, so that the labels draw above it.
    void addParent(engine::Node* parent);

    // the steps
    void start(int state);
    void setItemData();
    void itemNameFrameIn(const engine::Vec2& position);
    void setTouchEvent();
    using UIFlashBase::start;

    LabelEx* itemNameLabel() const { return itemNameLabel_.get(); }
    LabelEx* titleLabel() const { return titleLabel_.get(); }
    const std::deque<std::string>& rewards() const { return rewardList_; }

    void onExit() override;

private:
    engine::Size animationHalfSize() const;

    std::string startLabel_;
    std::string loopLabel_;
    std::string endLabel_;
    // Kept by the popup; they stand beside it in its parent while it is shown.
    engine::Handle<LabelEx> itemNameLabel_;
    engine::Handle<LabelEx> titleLabel_;
    std::deque<std::string> rewardList_;
};
