/*
 * Creates the header, the device strip and the home menu and adds them as children, turning the
 * menu type into the flags the menu understands.
 */
#include "frame/HeaderEx.h"

#include "frame/HeaderDeviceInfo.h"
#include "frame/HomeMenu.h"

HeaderEx* HeaderEx::create(Header::HeadingType heading, int menuType, bool menuButtonEnabled) {
    return engine::createObject<HeaderEx>(heading, menuType, menuButtonEnabled);
}

uint8_t HeaderEx::activeFlagsOf(int menuType) {
    switch (menuType) {
        case kMenuTypeDimAndFooter: return HomeMenu::kFlagDim | HomeMenu::kFlagFooter;
        case kMenuTypeDim: return HomeMenu::kFlagDim;
        // An unknown type is no error: its menu opens without dim layer and footer.
        default: return 0;
    }
}

bool HeaderEx::init(Header::HeadingType heading, int menuType, bool menuButtonEnabled) {
    if (!Node::init()) return false;
    header_ = Header::create(heading);
    info_ = HeaderDeviceInfo::create();
    menu_ = HomeMenu::create(activeFlagsOf(menuType));
    // Checked before the menu is used and before any part is added.
    if (!header_ || !info_ || !menu_) return false;
    menu_->setButtonEnable(menuButtonEnabled);
    addChild(header_);
    addChild(info_);
    addChild(menu_);
    return true;
}
