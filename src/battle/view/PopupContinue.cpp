/*
 * Offers a continue with a layout chosen by type, and passes the player's answer to one of two
 * callbacks. Both buttons and the back key go through closeAndRun with the address of the stored
 * callback, so a function set after init is the one used.
 */
#include "battle/view/PopupContinue.h"

std::string PopupContinue::layoutFile(int type) {
    const char* file = nullptr;
    switch (type) {
        case kTypeTicket:
            file = "90201_battle_continue_popup_00_layer.csb";
            break;
        case kTypeStone:
            file = "90202_battle_continue_popup_01_layer.csb";
            break;
        case kTypeStore:
            file = "90203_battle_continue_popup_02_layer.csb";
            break;
        default:
            // An empty name marks an unknown type; init checks it before trying to load any
            // layout.
            return {};
    }
    return std::string(kLayoutDirectory) + file;
}

PopupContinue* PopupContinue::create(int type, int number, Callback decide) {
    return engine::createObject<PopupContinue>(type, number, std::move(decide));
}

PopupContinue::~PopupContinue() = default;

bool PopupContinue::init(int type, int number, Callback decide) {
    const std::string file = layoutFile(type);
    if (file.empty() || !CSPopup::init(file, kPanel, {kDecideButton, kDeclineButton})) return false;
    type_ = type;
    decideFunc_ = std::move(decide);
    setLabelStringFromInt(kNumberLabel, number);
    setCommonButtonCallbackShort(kDeclineButton, [this](engine::Node*) { closeAndRun(&closeFunc_); });
    setCommonButtonCallbackShort(kDecideButton, [this](engine::Node*) { closeAndRun(&decideFunc_); });
    return true;
}

void PopupContinue::open() {
    CSPopup::open();
    // Assigned after the base open, so this handler is the one in force when open returns.
    _escapeKeyCallback = [this] { closeAndRun(&closeFunc_); };
}
