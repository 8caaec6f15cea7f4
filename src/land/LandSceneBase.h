#pragma once

#include <string>

#include "core/SceneBase.h"

class CSLoaderEx;
class CSTableView;

// What the land's screens share: their layout under the land's header, whose "return_button"
// and the back key run the screen's way back; the wait for the server before a screen is built;
// the lists centred on a node of the layout.
class LandSceneBase : public SceneBase {
public:
    virtual void callbackReturn(engine::Node* sender) = 0;

protected:
    // The layout added with the header (land heading, menu type 0, buttons on); null when the
    // file does not load.
    CSLoaderEx* addLandLayout(const std::string& file);
    // A load state's wait: once nothing is in flight or queued, `next` follows. Never ready.
    bool waitForClient(LoadState next);
    template <class T>
    bool waitForClient(bool (T::*next)()) { return waitForClient(static_cast<LoadState>(next)); }
    // Adds the table with its view centred on the node at the path and fills it, with a scroll bar
    // beside it when asked; false, adding nothing, when the path names nothing.
    static bool addListCentred(CSLoaderEx* layout, const std::string& path, CSTableView* table, bool scrollBar);
};
