#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "frame/Header.h"

class HeaderDeviceInfo;
class HomeMenu;

// The frame most screens put on top of themselves in one call: the header, the device-info strip
// beside it and the home menu, added in that order so that the menu draws over both.
class HeaderEx : public engine::Node {
public:
    // Which extras the open menu brings: 0 the dimmed screen and the footer, 1 the dimmed screen
    // only (the home screen has its own footer), any other neither.
    enum MenuType { kMenuTypeDimAndFooter = 0, kMenuTypeDim = 1 };

    // creation: null when a part does not load
    static HeaderEx* create(Header::HeadingType heading, int menuType = kMenuTypeDimAndFooter,
                            bool menuButtonEnabled = true);
    bool init(Header::HeadingType heading, int menuType, bool menuButtonEnabled);
    HeaderEx() = default;

    static uint8_t activeFlagsOf(int menuType);

    Header* getHeader() const { return header_; }
    HeaderDeviceInfo* getInfo() const { return info_; }
    HomeMenu* getHomeMenu() const { return menu_; }

private:
    Header* header_ = nullptr;        // children
    HeaderDeviceInfo* info_ = nullptr;
    HomeMenu* menu_ = nullptr;
};
