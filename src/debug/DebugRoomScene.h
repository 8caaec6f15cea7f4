#pragma once

#include <string>

#include "core/SceneBase.h"
#include "debug/DebugMenus.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// The developer corner behind the home screen's debug button: a plain menu of the conversation
// player and the empty development screen. Nothing leads from it back into the game; leaving it
// takes a restart.
class DebugRoomScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "debug-room";
    static constexpr const char* kFontFile = DebugMenus::kFontFile;
    static constexpr float kTitleFontSize = DebugMenus::kTitleFontSize;
    static constexpr float kMenuPadding = 20;

    static DebugRoomScene* create();

    void onEnter() override;

    // the menu
    void callbackConversation();
    void callbackDevelopment();

private:
    // The layout is built on the first entry only.
    bool built_ = false;
};

// The home screen's way into the room: a menu holding one magenta "[GoToDebugRoom]" item, which
// the caller places. Pressing it opens the room with the loading animation.
engine::Node* createEntryDebugRoomButton();
