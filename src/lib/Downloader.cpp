#include "lib/Downloader.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/ZipReader.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "java/Calls.h"
#include "java/ClassNames.h"
#include "java/Registry.h"
#include "lib/FileUtils.h"
#include "lib/StrUtils.h"

namespace qfn {

namespace {

constexpr const char* kLogArea = "download";

const std::string kDownloaderType = std::string("L") + java::classes::kQfnDownloader + ";";
const std::string kTaskType = std::string("L") + java::classes::kQfnDownloaderTask + ";";

// The native handles the Java side may call back with: only live downloaders answer. A
// downloader leaves the set before it lets go of its Java downloader, which stops every worker
// (waiting for a callback in progress), so a handle found here stays valid for the call.
std::mutex gLiveMutex;
std::unordered_set<Downloader*> gLive;

Downloader* liveDownloader(const java::Value& handle) {
    auto* downloader = reinterpret_cast<Downloader*>(static_cast<intptr_t>(handle.asLong()));
    std::lock_guard<std::mutex> lock(gLiveMutex);
    return gLive.count(downloader) ? downloader : nullptr;
}

void installNatives() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        auto& registry = java::Registry::shared();
        const std::string task = java::classes::kQfnDownloaderTask;
        registry.registerNative(task, "nativeOnTaskReceiveResponse", "(JIIJ)Z", [](const java::Arguments& a) {
            Downloader* d = a.size() == 4 ? liveDownloader(a[0]) : nullptr;
            if (!d) return java::Value(false);
            return java::Value(d->onTaskReceiveResponse(a[1].asInt(), a[2].asInt(), a[3].asLong()));
        });
        registry.registerNative(task, "nativeOnTaskReceiveData", "(JI[BI)V", [](const java::Arguments& a) {
            Downloader* d = a.size() == 4 ? liveDownloader(a[0]) : nullptr;
            if (!d) return java::Value();
            java::Bytes bytes = a[2].asBytes();
            const size_t length = std::min(bytes.size(), static_cast<size_t>(std::max(a[3].asInt(), 0)));
            d->onTaskReceiveData(a[1].asInt(), bytes.data(), length);
            return java::Value();
        });
        registry.registerNative(task, "nativeOnTaskComplete", "(JILjava/lang/String;)V", [](const java::Arguments& a) {
            Downloader* d = a.size() == 3 ? liveDownloader(a[0]) : nullptr;
            if (!d) return java::Value();
            if (a[2].isNull()) {
                d->onTaskComplete(a[1].asInt(), nullptr);
            } else {
                const std::string error = a[2].asString();
                d->onTaskComplete(a[1].asInt(), error.c_str());
            }
            return java::Value();
        });
        // The Java layer asks whether it runs a debug build; this one is not.
        registry.registerNative(java::classes::kQfnHelper, "getDebugFlag", "()Z",
                                [](const java::Arguments&) { return java::Value(false); });
    });
}

// Lowercase MD5 hex of a file's bytes; empty when it cannot be read.
std::string fileMd5(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) == 1;
    std::vector<unsigned char> buffer(64 * 1024);
    while (ok) {
        size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        if (n > 0 && EVP_DigestUpdate(ctx, buffer.data(), n) != 1) ok = false;
        if (n < buffer.size()) {
            if (std::ferror(f)) ok = false;
            break;
        }
    }
    std::fclose(f);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (ok && EVP_DigestFinal_ex(ctx, digest, &size) != 1) ok = false;
    EVP_MD_CTX_free(ctx);
    if (!ok) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

bool sameDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Each received file gets its own temporary name, so two transfers never share one.
std::atomic<uint64_t> gPartSerial{1};

}  // namespace

// ---- the Java bridge ----

Downloader::HttpClient::HttpClient(Downloader* downloader) : owner_(downloader) {
    installNatives();
    downloader_ = java::callStaticObject(java::classes::kQfnDownloader, "create", "(I)" + kDownloaderType,
                                         {java::Value(kMaxTransfers)});
}

Downloader::HttpClient::~HttpClient() { downloader_.reset(); }

java::ObjectRef Downloader::HttpClient::createTask(const std::string& url) {
    if (!downloader_) return nullptr;
    return java::callObject(downloader_, "createTask", "(Ljava/lang/String;J)" + kTaskType,
                            {java::Value(url), java::Value(static_cast<int64_t>(reinterpret_cast<intptr_t>(owner_)))});
}

void Downloader::HttpClient::addHeader(const java::ObjectRef& task, const std::string& name, const std::string& value) {
    java::callVoid(task, "addHeader", "(Ljava/lang/String;Ljava/lang/String;)V", {java::Value(name), java::Value(value)});
}

void Downloader::HttpClient::setRequestData(const java::ObjectRef& task, const std::string& text) {
    java::callVoid(task, "setRequestData", "(Ljava/lang/String;)V", {java::Value(text)});
}

int Downloader::HttpClient::send(java::ObjectRef& task) {
    int id = downloader_ ? java::callInt(downloader_, "send", "(" + kTaskType + ")I", {java::Value(task)}) : 0;
    task.reset();
    return id;
}

bool Downloader::HttpClient::isOnline() {
    return downloader_ && java::callBool(downloader_, "isOnline", "()Z");
}

// ---- the downloader ----

Downloader::Downloader() {
    std::lock_guard<std::mutex> lock(gLiveMutex);
    gLive.insert(this);
}

Downloader::~Downloader() {
    {
        std::lock_guard<std::mutex> lock(gLiveMutex);
        gLive.erase(this);
    }
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        closing_ = true;
    }
    // Letting go of the Java downloader stops its workers; no callback runs after this.
    httpClient_.reset();
    for (auto& [id, task] : tasks_) {
        if (task->file) std::fclose(task->file);
        engine::FileSystem::shared().removeFile(task->partPath);
    }
    tasks_.clear();
}

Downloader::HttpClient& Downloader::httpClient() {
    std::call_once(httpClientMade_, [this] { httpClient_ = std::make_unique<HttpClient>(this); });
    return *httpClient_;
}

void Downloader::setStoragePath(const std::string& path) {
    storagePath_ = path;
    if (storagePath_.empty() || storagePath_.back() != '/') storagePath_ += '/';
}

void Downloader::enqueueEntity(const std::string& name, const std::string& digest, bool compressed) {
    auto entity = std::make_unique<EntityData>();
    entity->name = name;
    entity->digest = digest;
    entity->compressed = compressed;
    enqueueEntity(std::move(entity));
}

void Downloader::enqueueEntity(std::unique_ptr<EntityData> entity) {
    if (!entity) return;
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(entity));
}

size_t Downloader::queuedCount() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

size_t Downloader::runningCount() const {
    std::lock_guard<std::mutex> lock(taskMutex_);
    return tasks_.size();
}

bool Downloader::isOnline() { return httpClient().isOnline(); }

bool Downloader::executeDownload(bool resume) {
    if (state_ == kStateDownloading) return false;
    if (!resume) {
        filesDone_ = 0;
        filesInRun_ = static_cast<int>(queuedCount());
        archiveEntriesVisited_ = 0;
        archiveEntries_ = 0;
    }
    if (!isOnline()) {
        state_ = kStateFailed;
        return false;
    }
    // Transfers of a failed run may still be ending, and from now on each of them starts the next
    // file: every start takes its slot in sendDownloadRequest, so the limit holds across a retry.
    state_ = kStateDownloading;
    bool allStarted = true;
    for (int i = 0; i < kMaxTransfers && allStarted; ++i) allStarted = sendDownloadRequest();
    if (!allStarted) {
        int expected = kStateDownloading;
        state_.compare_exchange_strong(expected, kStateFinished);
        return false;
    }
    return true;
}

bool Downloader::sendDownloadRequest() {
    // A failed run starts no more files: they wait for the retry. (A file whose transfer just
    // failed is queued again at once, and the retry's own loop of starts would send it twice.)
    if (state_ != kStateDownloading) return false;
    // The main thread's retry and every ending transfer start files at the same time: a slot is
    // taken, counting the files other threads are still starting, before a file leaves the queue.
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        if (tasks_.size() + starting_ >= static_cast<size_t>(kMaxTransfers)) return true;
        ++starting_;
    }
    std::unique_ptr<EntityData> entity;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        if (!queue_.empty()) {
            entity = std::move(queue_.front());
            queue_.pop_front();
        }
    }
    if (!entity) {
        // A file another thread is starting counts as running, so that the run does not look
        // finished before it is sent.
        std::lock_guard<std::mutex> lock(taskMutex_);
        --starting_;
        return !tasks_.empty() || starting_ > 0;
    }

    const std::string url = requestURL_ + "?dl_name=" + StrUtils::urlEncode(entity->name) +
                            "&dl_digest=" + StrUtils::urlEncode(entity->digest);
    auto* request = new engine::net::HttpRequest();
    request->setUrl(url);
    request->setMethod(engine::net::HttpMethod::Get);
    request->addHeader("User-Agent:" + userAgent_);
    request->setTag(entity->name);

    HttpClient& client = httpClient();
    java::ObjectRef javaTask = client.createTask(url);
    if (javaTask) {
        for (const std::string& line : request->headers()) {
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            client.addHeader(javaTask, line.substr(0, colon), line.substr(colon + 1));
        }
        if (request->method() == engine::net::HttpMethod::Post) client.setRequestData(javaTask, request->body());
    }

    auto task = std::make_unique<TaskData>();
    task->path = storagePath_ + entity->name;
    task->partPath = task->path + ".download-" + std::to_string(gPartSerial.fetch_add(1));
    task->response = new engine::net::HttpResponse();
    task->response->init(request);
    task->response->release();  // the handle holds the one reference
    request->release();         // the response holds the request
    task->entity = std::move(entity);

    int id = 0;
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        // The run may have failed while this file was made ready: then it goes back to wait.
        const bool failedMeanwhile = state_ != kStateDownloading;
        if (javaTask && !closing_ && !failedMeanwhile) {
            id = client.send(javaTask);
            if (id != 0 && !tasks_.count(id)) {
                tasks_.emplace(id, std::move(task));
                --starting_;
                return true;
            }
        }
        if (!failedMeanwhile) {
            // The Java downloader could not take the file: the run has failed and the file stays
            // queued.
            fail();
            engine::logf(engine::LogLevel::Warning, kLogArea, "cannot start the transfer of {}", task->entity->name);
        }
    }
    // Queued again before its slot is given up, so that nobody sees the run finished without it.
    enqueueEntity(std::move(task->entity));
    std::lock_guard<std::mutex> lock(taskMutex_);
    --starting_;
    return false;
}

double Downloader::getProgress() const {
    const int total = filesInRun_;
    if (total <= 0) return 0.0;
    double partial = 0.0;
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        // A stored file counts among the files done from the moment it is stored, though its
        // task lingers a little longer: it counts once.
        for (const auto& [id, task] : tasks_) {
            if (!task->counted && task->contentLength > 0) {
                partial += std::min(1.0, static_cast<double>(task->received) / static_cast<double>(task->contentLength));
            }
        }
        partial += filesDone_;
    }
    return std::min(1.0, partial / total);
}

Downloader::TaskData* Downloader::findTask(int taskId) {
    std::lock_guard<std::mutex> lock(taskMutex_);
    auto it = tasks_.find(taskId);
    return it == tasks_.end() ? nullptr : it->second.get();
}

// A task's data is touched only by the worker running that task (its callbacks come one after
// another), so it is used outside the task mutex once found.
bool Downloader::onTaskReceiveResponse(int taskId, int statusCode, int64_t contentLength) {
    TaskData* task = findTask(taskId);
    if (!task) return false;
    task->response->setStatusCode(statusCode);
    if (statusCode != 200) return false;
    const std::string dir = FileUtils::getDirName(task->path);
    if (dir.empty() || dir == task->path || !engine::FileSystem::shared().createDirectory(dir)) return false;
    if (task->file) std::fclose(task->file);
    task->file = std::fopen(task->partPath.c_str(), "wb");
    if (!task->file) return false;
    task->response->setBody(task->path);
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        task->contentLength = contentLength;
    }
    return true;
}

void Downloader::onTaskReceiveData(int taskId, const uint8_t* bytes, size_t length) {
    TaskData* task = findTask(taskId);
    if (!task || !task->file || length == 0) return;
    if (std::fwrite(bytes, 1, length, task->file) != length) {
        // A short write leaves a file that cannot match its digest; stop writing.
        std::fclose(task->file);
        task->file = nullptr;
        task->response->setBody(std::string());
        return;
    }
    task->received += static_cast<int64_t>(length);
}

void Downloader::onTaskComplete(int taskId, const char* error) {
    TaskData* task = findTask(taskId);
    if (!task) return;
    bool written = true;
    if (task->file) {
        written = std::fclose(task->file) == 0;
        task->file = nullptr;
    }
    if (!error && written) {
        task->response->setSucceeded(true);
    } else {
        const std::string why = error ? error : "cannot write the file";
        task->response->setErrorText("{error:'" + why + "', name:'" + task->entity->name + "', digest:'" +
                                     task->entity->digest + "'}");
        engine::Log::warning(kLogArea, task->response->errorText());
    }
    const bool stored = onReceiveDownloadResponse(*task);
    engine::FileSystem::shared().removeFile(task->partPath);
    task->response.reset();

    // Whatever was not stored goes back, decided by this file's own outcome: a retry may already
    // have moved the state on while this transfer ended. It goes back before the transfer stops
    // counting as running, so that a retry in between never finds the run finished without it.
    if (!stored) enqueueEntity(std::move(task->entity));
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        tasks_.erase(taskId);
    }

    if (state_ == kStateDownloading && !sendDownloadRequest()) {
        int expected = kStateDownloading;
        state_.compare_exchange_strong(expected, kStateFinished);
    }
}

bool Downloader::onReceiveDownloadResponse(TaskData& task) {
    engine::net::HttpResponse& response = *task.response;
    if (response.statusCode() != 200 || response.body().empty() || !response.succeeded()) {
        fail();
        return false;
    }
    if (state_ == kStateFailed) return false;
    if (!storeFile(task)) {
        fail();
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        task.counted = true;
        ++filesDone_;
    }
    if (completionCallback_) completionCallback_(task.entity->name, task.entity->digest);
    return true;
}

bool Downloader::storeFile(TaskData& task) {
    const EntityData& entity = *task.entity;
    if (task.contentLength > 0 && task.received != task.contentLength) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "{} arrived with {} of {} bytes", entity.name,
                     static_cast<int64_t>(task.received), task.contentLength);
        return false;
    }
    if (!fileMatchesDigest(task.partPath, entity.digest)) {
        engine::logf(engine::LogLevel::Warning, kLogArea, "{} does not match its digest", entity.name);
        return false;
    }
    if (entity.compressed) {
        if (!extractZIP(task.partPath)) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "cannot unpack {}", entity.name);
            return false;
        }
        return true;
    }
    // The manifest names a file here: a folder in its place (a damaged device) would refuse it at
    // every start.
    engine::FileSystem& files = engine::FileSystem::shared();
    if (files.directoryExists(task.path)) files.removeDirectory(task.path);
    return files.renameFile(task.partPath, task.path);
}

bool Downloader::fileMatchesDigest(const std::string& path, const std::string& digest) {
    const std::string md5 = fileMd5(path);
    return !md5.empty() && sameDigest(md5, digest);
}

bool Downloader::extractZIP(const std::string& archivePath) {
    engine::ZipReader zip;
    if (!zip.open(archivePath)) return false;
    const auto& entries = zip.entries();
    const int count = static_cast<int>(entries.size());
    archiveEntries_ += count;
    const size_t slash = archivePath.find_last_of('/');
    const std::string dir = slash == std::string::npos ? std::string() : archivePath.substr(0, slash + 1);
    auto skipped = [](const std::string& name) {
        return name.find(".DS_Store") != std::string::npos || name.find("__MACOSX/") != std::string::npos;
    };

    bool ok = true;
    for (const auto& e : entries) {
        if (!skipped(e.name) && !engine::FileSystem::isSafeRelativePath(e.name)) {
            engine::logf(engine::LogLevel::Warning, kLogArea, "archive entry {} leaves its folder", e.name);
            ok = false;
            break;
        }
    }
    int visited = 0;
    auto& files = engine::FileSystem::shared();
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        const auto& e = entries[i];
        ++visited;
        ++archiveEntriesVisited_;
        if (skipped(e.name)) continue;
        const std::string target = dir + e.name;
        if (e.isDirectory) {
            ok = files.createDirectory(target);
            continue;
        }
        std::vector<uint8_t> bytes;
        ok = zip.read(e.name, bytes, kMaxArchiveEntrySize) && FileUtils::writeToFile(bytes, target);
        if (!ok) engine::logf(engine::LogLevel::Warning, kLogArea, "archive entry {}: {}", e.name, zip.lastError());
    }
    zip.close();
    archiveEntriesVisited_ -= visited;
    archiveEntries_ -= count;
    return ok;
}

}  // namespace qfn
