#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/RefCounted.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"
#include "lib/DownloadManager.h"

namespace engine {
class Node;
}
class CSPopup;
class HttpRequestCover;

// Starts and refreshes the game's server data and its downloaded resources: the first loads of
// the master and rule tables, the update check that re-requests the tables that changed, and the
// resource download, which compares the manifest with the files already fetched. While a download
// request runs a request cover sits over the caller's node; once the API client is idle, it hands
// over to the download screen when files are being fetched, or runs the caller's continuation
// when everything is in place. Destroying it starts the table managers afresh.
class DataManager : public BaseSingle<DataManager> {
public:
    static constexpr const char* kUpdateCheckPhpFileName = "/user/update_check.php";
    static constexpr const char* kManifestPath = "/resources/get_manifest.php";
    static constexpr const char* kPollKey = "update downloader";
    static constexpr float kPollInterval = 1.0f / 30.0f;
    // The download screen (a SceneFactory name): its maker takes the downloader with
    // takeDownloader() and answers the screen in the bird game's physics scene.
    static constexpr const char* kDownloadScreen = "download";
    static constexpr const char* kRetryPopupFile = "csb/basic/HttpRequestRetryPopup.csb";

    DataManager();
    ~DataManager() override;

    // The master tables' first load, then the rule tables'; false, asking for nothing more, while
    // a master load is still unanswered.
    bool initRequest();
    // Whether the master, user and rule tables have all been answered.
    bool initIsEnd() const;

    // Asks which tables changed (queued, default error popups); false when nothing was sent.
    bool updateCheckRequest();
    // The update check's reply (table name or rule path + ".ini" -> stamp): each table manager
    // re-requests those of its tables whose stamp changed. An empty reply changes nothing.
    void callbackUpdateCheck(engine::ValueMap& reply);

    // Brings the resources up to date under a cover on `node` (a screen's layer, which also runs
    // the poll). `onFinish` runs once nothing is left to fetch and every queued API request has
    // been answered; when files must be fetched the download screen takes over instead. A request
    // made while another runs replaces it, its cover and poll included. Always true.
    bool resourceDownloadRequest(engine::Node* node, std::function<void()> onFinish);

    // The downloader of the last request, handed to the download screen; none is left here.
    std::unique_ptr<qfn::DownloadManager> takeDownloader();
    qfn::DownloadManager* downloader() const { return downloader_.get(); }
    // Whether a resource download's poll is running.
    bool isPolling() const;

private:
    void pollDownload();
    // Opens the retry question above the cover: `retry` asks again, the title button leaves.
    void openRetryPopup(std::function<void()> retry);
    void closeRetryPopup();
    // The request is over (or replaced): its poll stops, and its cover goes when asked.
    void endRequest(bool removeCover);

    std::unique_ptr<qfn::DownloadManager> downloader_;
    // The request under way: the node that runs its poll, its cover, its retry question and the
    // continuation.
    engine::Handle<engine::Node> node_;
    engine::Handle<HttpRequestCover> cover_;
    engine::Handle<CSPopup> retryPopup_;
    std::string manifestUrl_;
    std::function<void()> onFinish_;
};
