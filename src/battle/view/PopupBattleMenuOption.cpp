#include "battle/view/PopupBattleMenuOption.h"

#include "battle/view/PopupBattleMenuOptionVolumeNode.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollLayer.h"
#include "ui/ScrollBar.h"

PopupBattleMenuOption* PopupBattleMenuOption::create(bool isAuto, bool isAutoKeep, bool isAutoSkill,
                                                     AutoCallback autoCallback) {
    return engine::createObject<PopupBattleMenuOption>(isAuto, isAutoKeep, isAutoSkill, std::move(autoCallback));
}

PopupBattleMenuOption::~PopupBattleMenuOption() = default;

bool PopupBattleMenuOption::init(bool isAuto, bool isAutoKeep, bool isAutoSkill, AutoCallback autoCallback) {
    if (!CSPopup::init(kLayout, kPanel, {kCloseButton})) return false;
    setCommonButtonCallbackShort(kCloseButton, [this](engine::Node*) { closeAndHandBack(); });

    volumeNode_ = PopupBattleMenuOptionVolumeNode::create();
    buttonNode_ = PopupBattleMenuOptionButtonNode::create(isAuto, isAutoKeep, isAutoSkill, std::move(autoCallback));
    if (!volumeNode_ || !buttonNode_) return false;

    engine::Layer* container = engine::Layer::create();
    scrollView_ = engine::ui::ScrollLayer::create(engine::Size(kColumnWidth, kColumnHeight), container);
    if (!scrollView_) return false;
    scrollView_->setDirection(engine::ui::ScrollLayerDirection::Vertical);
    scrollView_->setTouchEnabled(true);
    scrollView_->setSwallowTouches(false);
    scrollView_->setPosition(kColumnX, kColumnY);
    panel()->addChild(scrollView_);

    const float volumeSlot = volumeNode_->getSectionSize().height + kSectionMargin;
    const float buttonSlot = buttonNode_->getSectionSize().height + kSectionMargin;
    const float total = volumeSlot + buttonSlot;
    scrollView_->setContainerSize(engine::Size(kColumnWidth, total));
    // A section's own origin is its centre, as the section layouts are drawn.
    volumeNode_->setPosition(kColumnWidth / 2, total - volumeSlot / 2);
    buttonNode_->setPosition(kColumnWidth / 2, total - volumeSlot - buttonSlot / 2);
    scrollView_->container()->addChild(volumeNode_);
    scrollView_->container()->addChild(buttonNode_);
    scrollView_->setContentOffset(engine::Vec2(0, kColumnHeight - total));

    if (ScrollBar* bar = ScrollBar::create(scrollView_, ScrollBar::kImagePathDefault, false, kScrollBarMargin)) {
        bar->setPositionX(bar->position().x + kScrollBarShift);
        panel()->addChild(bar);
    }
    return true;
}

void PopupBattleMenuOption::open(int bgm, int se, int voice, bool isAuto, bool isAutoKeep, bool isAutoSkill) {
    setRuntimeInfo(bgm, se, voice, isAuto, isAutoKeep, isAutoSkill);
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndHandBack(); };
}

void PopupBattleMenuOption::setRuntimeInfo(int bgm, int se, int voice, bool isAuto, bool isAutoKeep,
                                           bool isAutoSkill) {
    volumeNode_->setViewData(bgm, se, voice);
    buttonNode_->setViewData(isAuto, isAutoKeep, isAutoSkill);
}

int PopupBattleMenuOption::getBGM() const { return volumeNode_->getBGM(); }
int PopupBattleMenuOption::getSE() const { return volumeNode_->getSE(); }
int PopupBattleMenuOption::getVoice() const { return volumeNode_->getVoice(); }
bool PopupBattleMenuOption::getIsAuto() const { return buttonNode_->getIsAuto(); }
bool PopupBattleMenuOption::getIsAutoKeep() const { return buttonNode_->getIsAutoKeep(); }
bool PopupBattleMenuOption::getIsAutoSkill() const { return buttonNode_->getIsAutoSkill(); }

void PopupBattleMenuOption::setAutoFunc(AutoCallback callback) { buttonNode_->setAutoCallback(std::move(callback)); }

void PopupBattleMenuOption::closeAndHandBack() {
    close([this] {
        std::function<void()> callback = closeFunc_;
        if (callback) callback();
    });
}
