#pragma once

#include <string>

#include "ui/CSPopup.h"

// Return code 6: the server is under maintenance; shows the server's message.
class MaintenancePopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/MaintenancePopup.csb";
    static MaintenancePopup* create() { return engine::createObject<MaintenancePopup>(); }
    bool init();
    // "#n" in the text breaks the line.
    void setMessage(const std::string& text);
};
