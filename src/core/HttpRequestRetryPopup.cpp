/*
 * Offers two ways on from a request in trouble: run the stored callback after a short wait, or go
 * to the title scene.
 */
#include "core/HttpRequestRetryPopup.h"

#include "core/ErrorPopupRoutes.h"
#include "engine/Invoke.h"
#include "engine/Series.h"
#include "engine/Wait.h"

bool HttpRequestRetryPopup::init(std::function<void()> retry) {
    if (!CSPopup::init(kLayoutFile, "background", {"button_retry", "button_title"})) return false;
    setName("HttpRequestRetryPopup");
    retry_ = std::move(retry);
    setCommonButtonCallbackShort("button_retry", [this](engine::Node*) {
        // Drops a wait still pending from an earlier tap, so that two taps within half a second
        // lead to one retry.
        stopAllActions();
        runAction(engine::Series::create({engine::Wait::create(kRetryDelay), engine::Invoke::create([this] {
                                              if (retry_) retry_();
                                          })}));
        close();
    });
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) {
        ErrorPopupRoutes::toTitleScene();
        close();
    });
    open();
    return true;
}
