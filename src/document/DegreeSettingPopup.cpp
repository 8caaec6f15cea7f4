/*
 * Binds the two buttons and the back key once, so a single popup can serve one degree after
 * another. Opening stores the degree id, and the title request reads that stored id when the set
 * button is pressed. The request's outcome is not looked at on the way back.
 */
#include "document/DegreeSettingPopup.h"

#include "data/master/DegreeMaster.h"
#include "data/user/UserStatus.h"

bool DegreeSettingPopup::init(std::function<void()> onSet) {
    if (!CSPopup::init(kFile, "popup_frame", {"set_button", "close_button"})) return false;
    onSet_ = std::move(onSet);
    setCommonButtonCallbackShort("set_button", [this](engine::Node* sender) { callbackSetting(sender); });
    setCommonButtonCallbackShort("close_button", [this](engine::Node* sender) { callbackClose(sender); });
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

void DegreeSettingPopup::open(int degreeId) {
    degreeId_ = degreeId;
    setLabelString("popup_frame.detail_text", DegreeMaster::getOrCreate()->getValueFromPrimaryKey(degreeId)->comment());
    CSPopup::open();
}

void DegreeSettingPopup::callbackSetting(engine::Node*) {
    HttpRequestCover::run(
        this, [this] { return UserStatus::getOrCreate()->statusDegreeConfRequest(degreeId_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome); });
}


void DegreeSettingPopup::callbackClose(engine::Node*) { close(); }

void DegreeSettingPopup::callbackWait(HttpRequestCover::Outcome) {
    // Closing comes first, so the owner's callback runs after the popup has been told to close; an
    // empty callback is skipped.
    close();
    if (onSet_) onSet_();
}
