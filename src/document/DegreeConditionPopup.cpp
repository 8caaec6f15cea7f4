/*
 * Fills a popup's two texts from the degree master each time it opens, and closes it by button or
 * escape key.
 */
#include "document/DegreeConditionPopup.h"

#include "data/master/DegreeMaster.h"

bool DegreeConditionPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node* sender) { callbackClose(sender); });
    // Same way out as the button; the handler ignores its sender, so null will do.
    _escapeKeyCallback = [this] { callbackClose(nullptr); };
    return true;
}

void DegreeConditionPopup::open(int degreeId) {
    const DegreeMasterValue* degree = DegreeMaster::getOrCreate()->getValueFromPrimaryKey(degreeId);
    setLabelString("popup_frame.name", degree->name());
    setLabelString("popup_frame.condition", degree->comment());
    CSPopup::open();
}

void DegreeConditionPopup::callbackClose(engine::Node*) { close(); }
