#pragma once

#include <functional>

#include "ui/CSPopup.h"

namespace engine {
class RefCounted;
}

// The retire question of the battle menu: its decide button runs the scene's retire at once
// (the popup stays until the scene moves on); cancel and the back key close it and hand back to
// the scene, which reopens the menu.
class PopupBattleMenuRetire : public CSPopup {
public:
    // The continue-denial popup's layout.
    static constexpr const char* kLayout = "csb/battle/90204_battle_continuedenial_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kDecideButton = "button_1";
    static constexpr const char* kCancelButton = "button_4";
    using Callback = std::function<void(engine::RefCounted*)>;

    // creation: null when the layout does not load
    static PopupBattleMenuRetire* create(Callback decide);
    bool init(Callback decide);
    using CSPopup::init;
    PopupBattleMenuRetire() = default;
    ~PopupBattleMenuRetire() override;

    // showing
    void open() override;

    // callbacks
    virtual Callback getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(Callback callback) { closeFunc_ = std::move(callback); }
    // The scene may give its retire after creation too (the popup made by name).
    Callback getDecideFunc() const { return decideFunc_; }
    void setDecideFunc(Callback callback) { decideFunc_ = std::move(callback); }

private:
    void closeAndHandBack();

    Callback decideFunc_;
    Callback closeFunc_;
};
