/*
 * Prepares a workshop's bonus popup: init wires both ways of closing and writes the bonus text
 * once, from the facility's level at that moment.
 */
#include "land/LandEffectPopup.h"

#include <fmt/format.h>

#include "data/ini/BuildExpTableIni.h"
#include "data/user/UserBuild.h"

bool LandEffectPopup::init(const std::string& file, int facility, char sign) {
    if (!CSPopup::init(file, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    const int level = UserBuild::getOrCreate()->getValueFromPrimaryKey(facility)->lv();
    setLabelString(kEffectPath, effectText(sign, BuildExpTableIni::getOrCreate()->getValueFromLevel(facility, level)));
    return true;
}

std::string LandEffectPopup::effectText(char sign, int tenths) {
    // The division is done in double to keep the tenth: 25 gives 2.5, 100 gives "10.0" and 0 gives
    // "0.0".
    return fmt::format("{}{:.1f}%", sign, static_cast<double>(tenths) / 10.0);
}

void LandEffectPopup::callbackClose() { close(); }
