#pragma once

#include <functional>

class CSLoaderEx;
class SceneBase;

// The screen every book stands on: the warehouse's item grid screen under the land's header, its
// sort button, and its return button and the back key leading back.
class DocumentBookLayout {
public:
    // The layout added to the screen with its buttons bound; null when it does not load.
    static CSLoaderEx* load(SceneBase* screen, std::function<void()> sort, std::function<void()> back);
};
