/*
 * Appends the text to a link from the settings and opens the result.
 */
#include "core/LineUtils.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "lib/AppUtils.h"
#include "lib/StrUtils.h"

void LineUtils::sendTextToLine(const std::string& text) {
    const std::string link = engine::Settings::shared().string("share.lineMessageUrl");
    if (link.empty()) {
        engine::Log::warning("share", "no LINE message link in the settings: the text is not shared");
        return;
    }
    // Encoded because a space or "&" in the text would otherwise break the link.
    AppUtils::openURL(link + qfn::StrUtils::urlEncode(text));
}
