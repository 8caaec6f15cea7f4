#pragma once

#include <string>
#include <vector>

#include "ui/CSPopup.h"

class AvatarMasterValueEx;

// The base avatar after a sewing: its icon, the abilities it now carries packed into the first
// lines, and their skill.
class PopUpSewingConfEnd : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpSewingConfEnd.csb";
    static constexpr int kLineMax = 3;

    static PopUpSewingConfEnd* create() { return engine::createObject<PopUpSewingConfEnd>(); }
    bool init() override;
    using CSPopup::init;
    PopUpSewingConfEnd() = default;

    // "魔力　　+%d", "詠唱　　+%d", "知力　　+%d" for the non-zero abilities, in that order.
    static std::vector<std::string> makeStatusLines(const AvatarMasterValueEx& carried);
};
