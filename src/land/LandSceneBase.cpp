/*
 * Gives the land's screens their common building steps. A screen first adds its layout, which ties
 * the return button and the escape handler to the same virtual callbackReturn. Load states that
 * depend on a server reply poll waitForClient, and lists are placed through addListCentred.
 */
#include "land/LandSceneBase.h"

#include "core/HttpClientEx.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSTableView.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

namespace {

constexpr float kScrollBarMargin = 5.0f;

}  // namespace

CSLoaderEx* LandSceneBase::addLandLayout(const std::string& file) {
    return loadLayout(file, HeaderEx::create(Header::kHeadingLand),
                      {{"return_button", [this](engine::Node* sender) { callbackReturn(sender); }}},
                      [this] { callbackReturn(nullptr); });
}


bool LandSceneBase::waitForClient(LoadState next) {
    const HttpClientEx* client = HttpClientEx::getInstance();
    // Queued requests count as well as the one in flight, since the client could look idle between
    // two of them. The result stays false even when the state moves on; progress happens through
    // setSceneLoadState.
    if (client->getRequestState() == HttpClientEx::kStateIdle && client->queuedCount() == 0) setSceneLoadState(next);
    return false;
}

bool LandSceneBase::addListCentred(CSLoaderEx* layout, const std::string& path, CSTableView* table, bool scrollBar) {
    engine::Node* holder = layout && table ? layout->searchChild(path) : nullptr;
    if (!holder) return false;
    const engine::Size& size = holder->contentSize();
    const engine::Size view = table->viewSize();
    // Half the difference of the sizes leaves equal margins: a holder 500 wide with a view 413
    // wide puts the table at x 43.5. A view larger than its holder gets a negative offset and
    // overhangs evenly.
    table->setPosition((size.width - view.width) / 2, (size.height - view.height) / 2);
    holder->addChild(table);
    table->reloadData();
    if (!scrollBar) return true;
    if (ScrollBar* bar = ScrollBar::create(table, ScrollBar::kImagePathDefault, true, kScrollBarMargin)) holder->addChild(bar);
    return true;
}
