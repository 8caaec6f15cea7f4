/*
 * Shows the name of a reward and reports when it is closed. Call prepare() on a created popup,
 * since it writes into the loaded layout.
 */
#include "tutorial/TutorialRewardPopup.h"

namespace {
constexpr const char* kCloseButton = "CloseBtn";
}

TutorialRewardPopup* TutorialRewardPopup::create() { return engine::createObject<TutorialRewardPopup>(); }

bool TutorialRewardPopup::init() {
    if (!CSPopup::init(kLayoutFile, "Popup", {kCloseButton})) return false;
    setName("TutorialRewardPopup");
    setButtonAsRemoveAfterClose(kCloseButton);
    return true;
}

void TutorialRewardPopup::prepare(const std::string& name, std::function<void()> closed) {
    setLabelString("Popup.Name", name);
    // Adapts the plain function to the popup's callback type; an empty one is skipped when the
    // popup closes.
    _closedCallback = [closed = std::move(closed)](CSPopup*) {
        if (closed) closed();
    };
}
