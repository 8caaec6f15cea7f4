#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The confirmation of a declined continue: its decide button gives the battle up (game over);
// cancel and the back key hand over to the close callback, which offers the continue again.
class PopupContinueDenial : public CSPopup {
public:
    using Callback = std::function<void()>;

    // The layout the retire question shares.
    static constexpr const char* kLayout = "csb/battle/90204_battle_continuedenial_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kDecideButton = "button_1";
    static constexpr const char* kCancelButton = "button_4";

    // creation: null when the layout does not load
    static PopupContinueDenial* create(Callback decide);
    bool init(Callback decide);
    using CSPopup::init;
    PopupContinueDenial() = default;
    ~PopupContinueDenial() override;

    // showing
    void open() override;

    // callbacks
    virtual Callback getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(Callback callback) { closeFunc_ = std::move(callback); }

private:
    Callback decideFunc_;
    Callback closeFunc_;
};
