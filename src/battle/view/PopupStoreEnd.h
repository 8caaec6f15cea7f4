#pragma once

#include <functional>

#include "battle/view/PopupStoreData.h"
#include "ui/CSPopup.h"

// The end of a purchase in the in-battle store: how many stones were added, and OK.
class PopupStoreEnd : public PopupStoreData, public CSPopup {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kLayout = "csb/battle/90206_battle_stonestore_popup_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kOkButton = "button_1";
    static constexpr const char* kStonesLabel = "popup_frame01_2.Image_1_0_0.text_1_0";

    // creation: null for 0 or fewer stones or a layout that does not load
    static PopupStoreEnd* create(int stones, Callback close);
    bool init(int stones, Callback close);
    using CSPopup::init;
    PopupStoreEnd() = default;
    ~PopupStoreEnd() override;

    // showing
    void open() override;

private:
    Callback closeFunc_;
};
