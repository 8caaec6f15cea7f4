#pragma once

#include <string>

#include "engine/Value.h"

class SceneBase;
namespace engine {
class Node;
class Scene;
}

// What the home menu's screens (profile, serial codes, support, help, options, other) share:
// their way back, the home screen's main view through the curtain.
class MenuSceneUtils {
public:
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewMain = 3;
    static constexpr const char* kEditBoxImage = "image/UI/frame/00_base/frame22.png";
    static constexpr const char* kFont = "fonts/TT_Stick-B.ttf";

    static void returnToHome();
    // Opens the server's error popup with the reply's "error" map on the screen at the z order;
    // false when the reply carries no error.
    static bool openErrorMessage(engine::Node* screen, const engine::ValueMap& reply, int z);
    // The localized text of the id ("**NoStringID(id)**" when the strings file lacks it).
    static std::string localized(const std::string& id);
};
