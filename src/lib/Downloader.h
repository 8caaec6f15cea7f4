#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/RefCounted.h"
#include "java/Object.h"

namespace engine::net {
class HttpResponse;
}

namespace qfn {

// Fetches queued files from the resource host through the app's Java downloader, at most four at
// a time, into the storage folder; unpacks archives, counts progress and keeps failed files
// queued for a retry.
//
// The queue is filled on the main thread before transfers start. Transfers then run on the Java
// downloader's threads, which write the files, unpack archives and call the per-file completion
// callback; the state and counters they change are read from the main thread.
//
// A file is stored only once it arrived whole and its bytes match its digest (the MD5 hex the
// manifest gives): it is received under a temporary name and renamed into place, so a broken
// transfer never replaces a good file nor gets recorded.
class Downloader {
public:
    enum State {
        kStateIdle = 0,         // never started
        kStateDownloading = 1,
        kStateFailed = 2,       // offline, or a file failed: the queue holds what is left
        kStateFinished = 3,     // nothing queued, nothing running
    };
    static constexpr int kMaxTransfers = 4;
    // An archive entry larger than this is refused (entries are unpacked in memory).
    static constexpr uint64_t kMaxArchiveEntrySize = 256ull * 1024 * 1024;

    struct EntityData {
        std::string name;    // path below the storage folder
        std::string digest;
        bool compressed = false;
    };

    struct TaskData {
        std::unique_ptr<EntityData> entity;
        engine::Handle<engine::net::HttpResponse> response;
        std::string path;          // storage path + name
        std::string partPath;      // where the bytes land until they are checked
        FILE* file = nullptr;
        int64_t contentLength = 0; // 0 or less when unknown
        std::atomic<int64_t> received{0};
        bool counted = false;      // among the files done (under the task mutex)
    };

    using CompletionCallback = std::function<void(const std::string& name, const std::string& digest)>;

    // The app's Java downloader object and the task calls made on it.
    class HttpClient {
    public:
        explicit HttpClient(Downloader* downloader);
        ~HttpClient();
        HttpClient(const HttpClient&) = delete;
        HttpClient& operator=(const HttpClient&) = delete;

        // Null when the Java downloader is missing.
        java::ObjectRef createTask(const std::string& url);
        void addHeader(const java::ObjectRef& task, const std::string& name, const std::string& value);
        void setRequestData(const java::ObjectRef& task, const std::string& text);
        // The task's id, 0 when it could not be sent. Drops the reference to the task.
        int send(java::ObjectRef& task);
        bool isOnline();
        bool available() const { return static_cast<bool>(downloader_); }

    private:
        java::ObjectRef downloader_;
        Downloader* owner_;
    };

    // creation
    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // configuration (main thread, before transfers start)
    void setUserAgent(const std::string& userAgent) { userAgent_ = userAgent; }
    const std::string& userAgent() const { return userAgent_; }
    void setRequestURL(const std::string& url) { requestURL_ = url; }
    const std::string& requestURL() const { return requestURL_; }
    // Appends "/" when the path does not end in one.
    void setStoragePath(const std::string& path);
    const std::string& storagePath() const { return storagePath_; }
    void setRequestData(const std::string& data) { requestData_ = data; }
    const std::string& requestData() const { return requestData_; }
    void setCompletionCallback(CompletionCallback callback) { completionCallback_ = std::move(callback); }

    // queue
    void enqueueEntity(const std::string& name, const std::string& digest, bool compressed);
    void enqueueEntity(std::unique_ptr<EntityData> entity);
    size_t queuedCount() const;
    size_t runningCount() const;

    // transfers
    // Starts transfers up to the limit; true when transfers are running. Not resuming starts a
    // new run (counters back to 0, the run is what is queued now).
    bool executeDownload(bool resume);
    // Starts the next queued file when fewer than the limit are running or being started; true
    // when it started one or every slot is taken; with an empty queue, whether any transfer is
    // still running.
    bool sendDownloadRequest();
    bool isOnline();
    void permitBackgroundExecution() {}

    // state (any thread)
    int state() const { return state_; }
    int filesDone() const { return filesDone_; }
    int filesInRun() const { return filesInRun_; }
    int archiveEntriesVisited() const { return archiveEntriesVisited_; }
    int archiveEntries() const { return archiveEntries_; }
    // (files done + the received share of each running file) / files in the run, at most 1.0.
    double getProgress() const;

    // Whether a file's bytes are those a manifest digest names (the lowercase MD5 hex, compared
    // without regard to letter case); false when the file cannot be read.
    static bool fileMatchesDigest(const std::string& path, const std::string& digest);

    // Unpacks an archive into its own folder, skipping ".DS_Store" and "__MACOSX/" entries.
    // An entry whose name would leave that folder refuses the whole archive before anything is
    // written.
    bool extractZIP(const std::string& archivePath);

    // Java downloader callbacks (its threads). Unknown task ids do nothing.
    bool onTaskReceiveResponse(int taskId, int statusCode, int64_t contentLength);
    void onTaskReceiveData(int taskId, const uint8_t* bytes, size_t length);
    void onTaskComplete(int taskId, const char* error);

private:
    HttpClient& httpClient();
    TaskData* findTask(int taskId);
    // The file result of a finished transfer; true when the file was stored.
    bool onReceiveDownloadResponse(TaskData& task);
    bool storeFile(TaskData& task);
    void fail() { state_ = kStateFailed; }

    std::string userAgent_;
    std::string requestURL_;
    std::string storagePath_;
    std::string requestData_;
    std::deque<std::unique_ptr<EntityData>> queue_;
    std::unordered_map<int, std::unique_ptr<TaskData>> tasks_;
    mutable std::mutex queueMutex_;
    mutable std::mutex taskMutex_;
    std::atomic<int> state_{kStateIdle};
    std::atomic<int> filesDone_{0};
    std::atomic<int> filesInRun_{0};
    std::atomic<int> archiveEntriesVisited_{0};
    std::atomic<int> archiveEntries_{0};
    CompletionCallback completionCallback_;
    std::once_flag httpClientMade_;
    std::unique_ptr<HttpClient> httpClient_;
    // Under the task mutex: slots taken for files not yet among the tasks (so the tasks and these
    // never pass the limit together), and no transfer starts once closing is set.
    size_t starting_ = 0;
    bool closing_ = false;
};

}  // namespace qfn
