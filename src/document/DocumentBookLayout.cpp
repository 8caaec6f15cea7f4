#include "document/DocumentBookLayout.h"

#include "core/SceneBase.h"
#include "room/LandItemListLayout.h"
#include "ui/CSLoaderEx.h"

CSLoaderEx* DocumentBookLayout::load(SceneBase* screen, std::function<void()> sort, std::function<void()> back) {
    CSLoaderEx* layout = LandItemListLayout::load(screen);
    if (!layout) return nullptr;
    layout->setCommonButtonCallbackShortFromNameList({
        {"sort_button", [sort](engine::Node*) { sort(); }},
        {"return_button", [back](engine::Node*) { back(); }},
    });
    screen->_escapeKeyCallback = back;
    return layout;
}
