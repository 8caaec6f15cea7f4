#pragma once

#include <string>

#include "core/SceneBase.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine
class CSLoaderEx;
class ScrollBar;
class TableViewEx;

// The frame the six event screens share: they open once every request sent while they load has
// been answered (the update check first, then the screen's own), the back key does what their
// return button does, their list sits in its holder at (5, 5) with a scroll bar beside it, and
// the header bundle (level gauge, menu) lies over them. The event requests pass no error
// callback, so a failure shows the client's own popups.
class EventSceneBase : public SceneBase {
public:
    static constexpr float kTableMargin = 5.0f;

    bool init() override;
    // Ready when the game API client is idle.
    bool sceneLoadStateStart();
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void callbackReturnButton() = 0;

protected:
    // Puts the table into the layer's `holder` at (5, 5) and draws its rows; with `withBar` a
    // scroll bar raised by 5 joins it, else the table does not bounce. Null bar when none was
    // added.
    static ScrollBar* addTable(CSLoaderEx* layer, const std::string& holder, TableViewEx* table, bool withBar);
    // The event screens' header for loadLayout: the level gauge, the menu's dim and footer.
    static Heading heading();
};
