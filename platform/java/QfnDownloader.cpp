#include "java/QfnDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Settings.h"
#include "java/ClassNames.h"
#include "java/Registry.h"

namespace java {
namespace {

std::atomic<bool> gOnline{true};
// Tasks sent and not yet ended, of every downloader.
std::atomic<int> gOutstanding{0};
std::atomic<uint64_t> gEnded{0};

const char* kResponseSignature = "(JIIJ)Z";
const char* kDataSignature = "(JI[BI)V";
const char* kCompleteSignature = "(JILjava/lang/String;)V";

class TaskObject : public Object {
public:
    TaskObject(std::string url, int64_t handle)
        : Object(classes::kQfnDownloaderTask), url(std::move(url)), handle(handle) {}

    std::string url;
    int64_t handle;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hasRequestData = false;
    std::string requestData;
    int id = 0;
};

using TaskRef = std::shared_ptr<TaskObject>;

// What the worker threads share with the downloader object; it outlives the object while a worker
// still runs (a worker may drop the last reference to the downloader from inside a callback).
struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<TaskRef> queue;
    std::atomic<bool> stopping{false};
};

// Every pool with a worker still able to run, so that the app's end can stop them all: a worker
// left running while the process tears down its libraries (OpenSSL's among them) would crash in
// its next digest or write.
std::mutex gPoolsMutex;
std::vector<std::weak_ptr<Pool>> gPools;
std::atomic<int> gRunningWorkers{0};

struct Transfer {
    const Pool* pool;
    TaskRef task;
    CURL* curl;
    bool responded = false;
    bool refused = false;
    int status = 0;
};

bool respond(Transfer& t) {
    t.responded = true;
    long code = 0;
    curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &code);
    curl_off_t length = -1;
    curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    t.status = static_cast<int>(code);
    Value answer = Registry::shared().callNative(
        classes::kQfnDownloaderTask, "nativeOnTaskReceiveResponse", kResponseSignature,
        {Value(t.task->handle), Value(t.task->id), Value(t.status), Value(static_cast<int64_t>(length))});
    t.refused = !answer.asBool();
    return !t.refused;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t.pool->stopping) return 0;
    if (!t.responded && !respond(t)) return 0;
    if (t.refused) return 0;
    if (n == 0) return 0;
    Registry::shared().callNative(classes::kQfnDownloaderTask, "nativeOnTaskReceiveData", kDataSignature,
                                  {Value(t.task->handle), Value(t.task->id),
                                   Value(Bytes(reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + n)),
                                   Value(static_cast<int>(n))});
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->pool->stopping ? 1 : 0;
}

void perform(const Pool& pool, const TaskRef& task) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        Registry::shared().callNative(classes::kQfnDownloaderTask, "nativeOnTaskComplete", kCompleteSignature,
                                      {Value(task->handle), Value(task->id), Value("cannot start a transfer")});
        return;
    }
    Transfer t{&pool, task, curl};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& h : task->headers) headers = curl_slist_append(headers, (h.first + ": " + h.second).c_str());
    auto& settings = engine::Settings::shared();
    curl_easy_setopt(curl, CURLOPT_URL, task->url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.httpConnectTimeoutSeconds());
    // A download may be long; it fails when it stalls instead.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, settings.httpTimeoutSeconds());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    if (task->hasRequestData) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(task->requestData.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, task->requestData.c_str());
    }
    CURLcode result = curl_easy_perform(curl);
    if (!pool.stopping) {
        if (result == CURLE_OK && !t.responded) respond(t);  // an empty body
        Value error;
        if (t.refused) error = Value("refused the reply with status " + std::to_string(t.status));
        else if (result != CURLE_OK) error = Value(std::string(errorText[0] ? errorText : curl_easy_strerror(result)));
        Registry::shared().callNative(classes::kQfnDownloaderTask, "nativeOnTaskComplete", kCompleteSignature,
                                      {Value(task->handle), Value(task->id), error});
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

// Drops the pool's queued tasks and tells its workers to end; a running transfer stops at its
// next progress report.
void stop(Pool& pool) {
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        pool.stopping = true;
        gOutstanding -= static_cast<int>(pool.queue.size());
        gEnded += pool.queue.size();
        pool.queue.clear();
    }
    pool.wake.notify_all();
}

void work(std::shared_ptr<Pool> pool) {
    struct Running {
        ~Running() { --gRunningWorkers; }
    } running;
    for (;;) {
        TaskRef task;
        {
            std::unique_lock<std::mutex> lock(pool->mutex);
            pool->wake.wait(lock, [&] { return pool->stopping || !pool->queue.empty(); });
            if (pool->stopping) return;
            task = std::move(pool->queue.front());
            pool->queue.pop_front();
        }
        perform(*pool, task);
        ++gEnded;
        --gOutstanding;
    }
}

class DownloaderObject : public Object {
public:
    explicit DownloaderObject(int maxTransfers)
        : Object(classes::kQfnDownloader), maxTransfers_(std::clamp(maxTransfers, 1, 16)),
          pool_(std::make_shared<Pool>()) {
        std::lock_guard<std::mutex> lock(gPoolsMutex);
        std::erase_if(gPools, [](const std::weak_ptr<Pool>& pool) { return pool.expired(); });
        gPools.push_back(pool_);
    }

    ~DownloaderObject() override {
        stop(*pool_);
        for (auto& w : workers_) {
            if (w.get_id() == std::this_thread::get_id()) w.detach();
            else if (w.joinable()) w.join();
        }
    }

    int send(const TaskRef& task) {
        task->id = nextId_.fetch_add(1);
        ++gOutstanding;
        {
            std::lock_guard<std::mutex> lock(pool_->mutex);
            pool_->queue.push_back(task);
            if (static_cast<int>(workers_.size()) < maxTransfers_ && !pool_->stopping) {
                ++gRunningWorkers;
                workers_.emplace_back(work, pool_);
            }
        }
        pool_->wake.notify_one();
        return task->id;
    }

private:
    int maxTransfers_;
    std::shared_ptr<Pool> pool_;
    std::vector<std::thread> workers_;
    std::atomic<int> nextId_{1};
};

}  // namespace

void QfnDownloader::setOnline(bool online) { gOnline = online; }
bool QfnDownloader::online() { return gOnline; }
int QfnDownloader::transfersOutstanding() { return gOutstanding; }
uint64_t QfnDownloader::transfersEnded() { return gEnded; }

bool QfnDownloader::stopAll(std::chrono::milliseconds patience) {
    std::vector<std::shared_ptr<Pool>> pools;
    {
        std::lock_guard<std::mutex> lock(gPoolsMutex);
        for (const std::weak_ptr<Pool>& weak : gPools) {
            if (std::shared_ptr<Pool> pool = weak.lock()) pools.push_back(std::move(pool));
        }
    }
    for (const std::shared_ptr<Pool>& pool : pools) stop(*pool);
    // A running transfer stops at its next progress report; one inside its callback finishes it.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (gRunningWorkers > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return gRunningWorkers == 0;
}

void QfnDownloader::registerMethods(Registry& r) {
    static std::once_flag curlReady;
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const std::string downloader = classes::kQfnDownloader;
    const std::string task = classes::kQfnDownloaderTask;
    const std::string downloaderType = "L" + downloader + ";";
    const std::string taskType = "L" + task + ";";

    r.addStatic(downloader, "create", "(I)" + downloaderType, [](const Arguments& a) {
        return Value(ObjectRef(std::make_shared<DownloaderObject>(a[0].asInt())));
    });
    r.addMethod(downloader, "createTask", "(Ljava/lang/String;J)" + taskType,
                [](const ObjectRef&, const Arguments& a) {
                    if (a[0].isNull()) return Value();
                    return Value(ObjectRef(std::make_shared<TaskObject>(a[0].asString(), a[1].asLong())));
                });
    r.addMethod(downloader, "send", "(" + taskType + ")I", [](const ObjectRef& self, const Arguments& a) {
        auto t = std::dynamic_pointer_cast<TaskObject>(a[0].asObject());
        if (!t) return Value(0);
        return Value(static_cast<DownloaderObject*>(self.get())->send(t));
    });
    r.addMethod(downloader, "isOnline", "()Z", [](const ObjectRef&, const Arguments&) { return Value(online()); });
    r.addMethod(task, "addHeader", "(Ljava/lang/String;Ljava/lang/String;)V", [](const ObjectRef& self, const Arguments& a) {
        static_cast<TaskObject*>(self.get())->headers.emplace_back(a[0].asString(), a[1].asString());
        return Value();
    });
    r.addMethod(task, "setRequestData", "(Ljava/lang/String;)V", [](const ObjectRef& self, const Arguments& a) {
        auto* t = static_cast<TaskObject*>(self.get());
        t->hasRequestData = true;
        t->requestData = a[0].asString();
        return Value();
    });
}

}  // namespace java
