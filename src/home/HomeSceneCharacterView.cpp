/*
 * Builds the view from its layout file and the names of its five buttons, failing when the layout
 * setup fails.
 */
#include "home/HomeSceneCharacterView.h"

HomeSceneCharacterView* HomeSceneCharacterView::create(ButtonCallback callback) {
    return createView<HomeSceneCharacterView>(std::move(callback));
}

bool HomeSceneCharacterView::initialize(ButtonCallback callback) {
    if (!initLayout(kLayoutFile, {"Button_1", "Button_3", "Button_9", "Button_9_0", "Button_9_0_0"}, std::move(callback))) return false;
    return true;
}
