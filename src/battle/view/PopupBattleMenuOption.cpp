/*
 * Assembles the options popup from a volume section and a switch section, stacked by the battle
 * menu's createColumn. The two nodes hold the values; this class keeps no copy and forwards its
 * setters and getters to them. Both the close button and the back key go through closeAndHandBack,
 * whose callback is the point where the scene reads the values back.
 */
#include "battle/view/PopupBattleMenuOption.h"

#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuOptionVolumeNode.h"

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
    // Both nodes are checked before their sizes are read below.
    if (!volumeNode_ || !buttonNode_) return false;

    // A section's own origin is its centre, as the section layouts are drawn.
    scrollView_ = PopupBattleMenu::createColumn(panel(),
                                                {{volumeNode_, volumeNode_->getSectionSize().height},
                                                 {buttonNode_, buttonNode_->getSectionSize().height}},
                                                kSectionMargin);
    return scrollView_ != nullptr;
}

void PopupBattleMenuOption::open(int bgm, int se, int voice, bool isAuto, bool isAutoKeep, bool isAutoSkill) {
    // Runs before the popup opens, so the auto callback is called with isAuto ahead of
    // CSPopup::open.
    setRuntimeInfo(bgm, se, voice, isAuto, isAutoKeep, isAutoSkill);
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndHandBack(); };
}

// Both nodes are used unchecked here and in the getters below: init fails without them, so these
// calls need a popup whose init succeeded.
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
        // The copy keeps the running function alive if it files a new close callback.
        std::function<void()> callback = closeFunc_;
        if (callback) callback();
    });
}
