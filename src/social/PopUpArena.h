#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/CSPopup.h"

// A small popup of the arena: its layout under "csb/arena/", its panel "background" and its
// buttons; the screen that opens one binds what its buttons do.
class PopUpArena : public CSPopup {
public:
    static constexpr const char* kPanel = "background";
    bool initArenaPopup(const std::string& name, const std::vector<std::string>& buttons) {
        return CSPopup::init("csb/arena/" + name + ".csb", kPanel, buttons);
    }
};

// No opponent was found: look again or give up; the opener binds both buttons.
class PopUpArenaMatchingFailure : public PopUpArena {
public:
    static PopUpArenaMatchingFailure* create() { return engine::createObject<PopUpArenaMatchingFailure>(); }
    bool init() { return initArenaPopup("PopUpArenaMatchingFailure", {"retry_button", "close_button"}); }
    using CSPopup::init;
};

// Inviting a friend to a match; the opener binds "add_button", "close_button" closes.
class PopUpArenaFriendBattle : public PopUpArena {
public:
    static PopUpArenaFriendBattle* create() { return engine::createObject<PopUpArenaFriendBattle>(); }
    bool init() {
        if (!initArenaPopup("PopUpArenaFriendBattle", {"add_button", "close_button"})) return false;
        setCloseButtonCallback("close_button");
        return true;
    }
    using CSPopup::init;
};

// Leaving a friend's room: "add_button" runs the leave action given to open, then closes.
class PopUpArenaFriendLeave : public PopUpArena {
public:
    static PopUpArenaFriendLeave* create() { return engine::createObject<PopUpArenaFriendLeave>(); }
    bool init() {
        if (!initArenaPopup("PopUpArenaFriendLeave", {"add_button", "close_button"})) return false;
        setCloseButtonCallback("close_button");
        setCommonButtonCallbackShort("add_button", [this](engine::Node*) { callbackAddButton(); });
        return true;
    }
    using CSPopup::init;
    void open(std::function<void()> leave) {
        leave_ = std::move(leave);
        CSPopup::open();
    }
    using CSPopup::open;
    void callbackAddButton() {
        if (leave_) {
            std::function<void()> leave = leave_;
            leave();
        }
        close();
    }

private:
    std::function<void()> leave_;
};

// A match left unfinished is owed: the popup announces the lost match; the arena manager binds
// "result_button" to the result screen, which scores it.
class PopUpArenaPenalty : public PopUpArena {
public:
    static constexpr const char* kResultButton = "result_button";
    static PopUpArenaPenalty* create() { return engine::createObject<PopUpArenaPenalty>(); }
    bool init() { return initArenaPopup("PopUpArenaPenalty", {kResultButton}); }
    using CSPopup::init;
};
