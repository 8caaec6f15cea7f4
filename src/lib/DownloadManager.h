#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "lib/Downloader.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::net {
class HttpClient;
class HttpResponse;
}  // namespace engine::net

namespace qfn {

// Brings the resource files up to date: asks the resource host for its manifest, compares it with
// the local database of files already fetched, and has the downloader fetch what is missing or
// changed, recording each file as soon as it is stored. Made, started and polled on the main
// thread; the records are written from the download threads.
class DownloadManager {
public:
    // The local record of fetched files: one table per manifest, one row (name, digest) per file
    // stored with that digest.
    class Manifest {
    public:
        Manifest() = default;
        ~Manifest();
        Manifest(const Manifest&) = delete;
        Manifest& operator=(const Manifest&) = delete;

        // The caches folder + "downloadManagerManifest.db".
        static std::string getDatabasePath();

        // Opens the database when needed and makes the manifest's table; a database that does not
        // open or read is deleted and made anew. False for an empty name or a database that
        // cannot be made.
        bool setup(const std::string& name);
        bool exist(const std::string& name, const std::string& digest);
        // Records (or re-records) one file; false when the row could not be written.
        bool replace(const std::string& name, const std::string& digest);
        // Closes the database (before its file is deleted).
        void close();

        const std::string& name() const { return name_; }

    private:
        std::string quotedTable() const;
        // Opens the database when needed (checking that it reads) and makes the table; under the
        // mutex.
        bool openTable();
        void closeLocked();

        std::string name_;
        sqlite3* db_ = nullptr;
        sqlite3_stmt* lookup_ = nullptr;
        std::mutex mutex_;
    };

    // What the download screen polls.
    struct Context {
        int state = Downloader::kStateIdle;
        double progress = 0.0;
        int filesDone = 0;
        int filesInRun = 0;
        int archiveEntriesVisited = 0;
        int archiveEntries = 0;
    };

    // A manifest as the resource host sends it: {"manifestName", "requestURL", "storagePath",
    // "assets": {name: {"digest", "compressed"}}}.
    struct ManifestDocument {
        struct Asset {
            std::string name;
            std::string digest;
            bool compressed = false;
        };
        std::string name;
        std::string requestURL;
        std::string storageFolder;  // the storage path resolved below the app's folders
        std::vector<Asset> assets;  // names that would leave the folder are left out
    };
    // Reads a manifest reply; false with the reason when it is not one.
    static bool readManifest(const std::string& body, ManifestDocument& out, std::string& why);

    // (manifest accepted, downloads running)
    using ManifestCallback = std::function<void(bool accepted, bool running)>;

    // creation
    DownloadManager();
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    // configuration
    void setUserAgent(const std::string& userAgent);
    // The POST body of the manifest request.
    void setRequestData(const std::string& data);

    // Set by the caller before starting; empty by default.
    ManifestCallback manifestCallback;

    // starting
    void downloadUpdatedFiles(const std::string& manifestURL);
    // Forgets every record first, so that every file is fetched again.
    void downloadAllFiles(const std::string& manifestURL);
    bool retryDownload();

    // state: refreshed on each call, owned by the manager
    Context* getContext();
    Downloader* downloader() const { return downloader_.get(); }

    // handlers
    void onReceiveManifestResponse(engine::net::HttpClient* client, engine::net::HttpResponse* response);
    void onDownloaded(const std::string& name, const std::string& digest);

private:
    void rejectManifest(const std::string& why);

    std::unique_ptr<Downloader> downloader_;
    std::unique_ptr<Manifest> manifest_;
    Context context_;
    // Lets a manifest reply that arrives after the manager is gone find nobody.
    std::shared_ptr<DownloadManager*> self_;
};

}  // namespace qfn
