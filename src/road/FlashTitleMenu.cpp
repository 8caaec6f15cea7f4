/*
 * Builds one title button from a kind number. The kind first becomes a movie path, and an empty
 * path stops init() before anything loads, so the placement code only sees the three known kinds.
 */
#include "road/FlashTitleMenu.h"

#include "engine/Director.h"
#include "lwf/Player.h"

FlashTitleMenu* FlashTitleMenu::create(int kind) { return engine::createObject<FlashTitleMenu>(kind); }

std::string FlashTitleMenu::fileName(int kind) {
    const char* name = nullptr;
    switch (kind) {
        case kMenu: name = "title_menu/menu_btn"; break;
        case kGameStart: name = "game_start/gamestart_btn"; break;
        case kTakeover: name = "take_over/takeover_btn"; break;
        default: return "";
    }
    return std::string("flash/lwf/") + name + ".lwf";
}

bool FlashTitleMenu::init(int kind) {
    const std::string file = fileName(kind);
    if (file.empty() || !LWFNodeEx::init(file)) return false;
    kind_ = kind;
    setLwfScale(0.5f, 0.5f);
    const engine::Size visible = engine::Director::shared().visibleSize();
    switch (kind) {
        case kMenu: {
            const engine::Size own = getLwfContentSize();
            // The position is the button's centre, so half its own size keeps it against the right
            // and top edges: a 100x60 button on a 640x1136 screen sits at (590, 1106).
            setPosition({visible.width - own.width * 0.5f, visible.height - own.height * 0.5f});
            break;
        }
        case kGameStart: setPosition({visible.width * 0.5f, visible.height * 0.3f}); break;
        // Only kTakeover gets here.
        default: setPosition({visible.width * 0.5f, visible.height * 0.175f}); break;
    }
    return true;
}

void FlashTitleMenu::startPushEffect() {
    if (player()) player()->gotoAndPlayMovie(kRoot, kPushLabel);
}
