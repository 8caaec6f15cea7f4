#pragma once

#include <string>

#include "engine/Value.h"
#include "ui/CSPopup.h"

// A closable popup with the server's message, opened by feature screens from their own error
// handling. The close button and the back key close it and remove it.
class ErrorMessagePopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/ErrorMessagePopup.csb";
    static ErrorMessagePopup* create() { return engine::createObject<ErrorMessagePopup>(); }
    bool init();
    void setMessage(const std::string& text);
    // The reply's "message"; else "ErrorCode:" and its "code", or "unknown" without one.
    void setMessage(const engine::ValueMap& reply);
};
