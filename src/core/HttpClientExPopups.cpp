// The API client's popups, made apart from the client's own unit: the popups' retry and their
// ways back to the start lead through the client and the screens above it, so the client only
// names these makers (HttpClientEx.h) and this file, which nothing includes, brings the two
// together.
#include "core/BanPopup.h"
#include "core/HttpClientEx.h"
#include "core/HttpConnectErrorPopUp.h"
#include "core/MaintenancePopup.h"
#include "core/UnexpectedErrorPopup.h"
#include "core/UpdatePopup.h"

CSPopup* HttpClientEx::createServerErrorPopup(int code, const std::string& result) {
    switch (code) {
    case PHPDefine::kServerReturnCodeUpdate:
        return UpdatePopup::create();
    case PHPDefine::kServerReturnCodeMaintenance:
        if (MaintenancePopup* maintenance = MaintenancePopup::create()) {
            maintenance->setMessage(result);
            return maintenance;
        }
        return nullptr;
    case PHPDefine::kServerReturnCodeBan:
        return BanPopup::create();
    default:
        return UnexpectedErrorPopup::create();
    }
}

CSPopup* HttpClientEx::createConnectErrorPopup(engine::net::HttpRequest* request) {
    return HttpConnectErrorPopUp::create(request);
}
