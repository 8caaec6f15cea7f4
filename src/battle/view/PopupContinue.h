#pragma once

#include <functional>
#include <string>

#include "ui/CSPopup.h"

// The continue offer after the party has fallen, in one of three variants by what the player can
// pay with. Its decide button continues (or, in the store variant, opens the stone store); its
// decline button and the back key hand over to the close callback, which asks for confirmation.
class PopupContinue : public CSPopup {
public:
    enum Type : int { kTypeTicket = 0, kTypeStone = 1, kTypeStore = 2 };
    using Callback = std::function<void()>;

    static constexpr const char* kLayoutDirectory = "csb/battle/";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kDecideButton = "button_1";
    static constexpr const char* kDeclineButton = "button_4";
    static constexpr const char* kNumberLabel = "popup_frame01_2.Image_1_0_0.text_1_0_1_2";

    // The layout of a variant, "" for any other type.
    static std::string layoutFile(int type);

    // creation: null for an unknown type or a layout that does not load
    static PopupContinue* create(int type, int number, Callback decide);
    bool init(int type, int number, Callback decide);
    using CSPopup::init;
    PopupContinue() = default;
    ~PopupContinue() override;

    // showing
    void open() override;

    int getType() const { return type_; }

    // callbacks
    virtual Callback getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(Callback callback) { closeFunc_ = std::move(callback); }

private:
    int type_ = kTypeStore;
    Callback decideFunc_;
    Callback closeFunc_;
};
