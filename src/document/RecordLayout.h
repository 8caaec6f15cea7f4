#pragma once

#include <functional>
#include <string>

class CSLoaderEx;
class SceneBase;
namespace engine {
class Node;
}

// The frame the records facility's screens share: the screen's layout with the land's header
// over it, its "return_button" and the back key both running the screen's return, and the
// screen's list centred in a node of the layout with a vertical scroll bar beside it.
class RecordLayout {
public:
    // The layout added to the screen; null when the file does not load.
    static CSLoaderEx* load(SceneBase* screen, const std::string& file, std::function<void()> onReturn);
    // Adds the list centred at the path; false when the path names nothing.
    static bool addList(CSLoaderEx* layout, const std::string& path, engine::Node* list);
    // A vertical bar with the default thumb for the list (a table view or a scroll view of the
    // extension family), added to the list's parent.
    static void addScrollBar(engine::Node* list, bool outside, float margin);
};
