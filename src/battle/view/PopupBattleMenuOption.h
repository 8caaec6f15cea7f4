#pragma once

#include <functional>

#include "battle/view/PopupBattleMenuOptionButtonNode.h"
#include "ui/CSPopup.h"

namespace engine::ui {
class ScrollLayer;
}
class PopupBattleMenuOptionVolumeNode;

// The battle menu's options: three volumes and the auto, keep-auto and auto-skill switches in a
// scrolling column. Volumes reach the audio categories as the sliders move and auto reaches the
// scene as it is toggled; the scene reads the rest back in its close callback.
class PopupBattleMenuOption : public CSPopup {
public:
    static constexpr const char* kLayout = "csb/battle/90213_battle_menu_popup_01_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kCloseButton = "button_2";
    // The column is the battle menu's (PopupBattleMenu::createColumn), with wider gaps.
    static constexpr float kSectionMargin = 16;
    using AutoCallback = PopupBattleMenuOptionButtonNode::AutoCallback;

    // creation: null when a layout does not load
    static PopupBattleMenuOption* create(bool isAuto, bool isAutoKeep, bool isAutoSkill, AutoCallback autoCallback);
    bool init(bool isAuto, bool isAutoKeep, bool isAutoSkill, AutoCallback autoCallback);
    using CSPopup::init;
    PopupBattleMenuOption() = default;
    ~PopupBattleMenuOption() override;

    // showing: the values, then the popup (the auto flag is reported once as it is shown); the
    // back key acts as the close button
    using CSPopup::open;
    void open(int bgm, int se, int voice, bool isAuto, bool isAutoKeep, bool isAutoSkill);
    void setRuntimeInfo(int bgm, int se, int voice, bool isAuto, bool isAutoKeep, bool isAutoSkill);

    // the values
    int getBGM() const;
    int getSE() const;
    int getVoice() const;
    bool getIsAuto() const;
    bool getIsAutoKeep() const;
    bool getIsAutoSkill() const;

    // callbacks
    virtual std::function<void()> getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(std::function<void()> callback) { closeFunc_ = std::move(callback); }
    // The scene may give its auto switch after creation too (the popup made by name).
    void setAutoFunc(AutoCallback callback);

    // state
    engine::ui::ScrollLayer* getScrollView() const { return scrollView_; }
    PopupBattleMenuOptionVolumeNode* getVolumeNode() const { return volumeNode_; }
    PopupBattleMenuOptionButtonNode* getButtonNode() const { return buttonNode_; }

private:
    void closeAndHandBack();

    std::function<void()> closeFunc_;
    engine::ui::ScrollLayer* scrollView_ = nullptr;  // in the panel
    PopupBattleMenuOptionVolumeNode* volumeNode_ = nullptr;  // in the column
    PopupBattleMenuOptionButtonNode* buttonNode_ = nullptr;  // in the column
};
