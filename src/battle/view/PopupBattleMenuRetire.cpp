/*
 * Asks whether to retire by reusing the continue-denial layout. The decide button calls its
 * callback with the popup still open, while cancel and the back key go through closeAndHandBack.
 */
#include "battle/view/PopupBattleMenuRetire.h"

PopupBattleMenuRetire* PopupBattleMenuRetire::create(Callback decide) {
    return engine::createObject<PopupBattleMenuRetire>(std::move(decide));
}

PopupBattleMenuRetire::~PopupBattleMenuRetire() = default;

bool PopupBattleMenuRetire::init(Callback decide) {
    if (!CSPopup::init(kLayout, kPanel, {kDecideButton, kCancelButton})) return false;
    decideFunc_ = std::move(decide);
    setCommonButtonCallbackShort(kDecideButton, [this](engine::Node* sender) {
        // A copy: the retire may take this popup away with the scene.
        Callback decide = decideFunc_;
        if (decide) decide(sender);
    });
    setCommonButtonCallbackShort(kCancelButton, [this](engine::Node*) { closeAndHandBack(); });
    return true;
}

void PopupBattleMenuRetire::open() {
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndHandBack(); };
}

// The lambda reads closeFunc_ only when close runs it, so a callback set after init still counts.
// It gets a null sender, because the back key has no button to pass.
void PopupBattleMenuRetire::closeAndHandBack() {
    close([this] {
        Callback callback = closeFunc_;
        if (callback) callback(nullptr);
    });
}
