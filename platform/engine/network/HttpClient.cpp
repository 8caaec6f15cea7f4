#include "engine/network/HttpClient.h"

#include <strings.h>

#include <curl/curl.h>

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine::net {

namespace {

std::unique_ptr<HttpClient>& sharedSlot() {
    // The main-thread queue is made first so that it outlives the process-wide client, whose
    // worker may still be posting while the client is torn down at exit.
    MainThreadQueue::shared();
    static std::unique_ptr<HttpClient> client;
    return client;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                           text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

// One transfer on the worker: the easy handle and what it has gathered so far.
struct HttpClient::Transfer {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Result result;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // The reply set or dropped a cookie: only then has the cookie file anything new to keep.
    bool setsCookie = false;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        transfer->result.body.append(data, size * count);
        return size * count;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line: whatever came before belonged to a redirect or an interim reply.
            transfer->result.headers.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            transfer->result.headers.push_back(
                HttpHeader{trim(line.substr(0, colon)), trim(line.substr(colon + 1))});
            const std::string& name = transfer->result.headers.back().name;
            if (name.size() == 10 && strncasecmp(name.c_str(), "set-cookie", 10) == 0) transfer->setsCookie = true;
        }
        return size * count;
    }
};

HttpClient& HttpClient::shared() {
    auto& slot = sharedSlot();
    if (!slot) slot = std::make_unique<HttpClient>();
    return *slot;
}

void HttpClient::destroyShared() { sharedSlot().reset(); }

bool HttpClient::hasShared() { return sharedSlot() != nullptr; }

size_t HttpClient::awaitingReplyCount() const {
    std::lock_guard<std::mutex> posting(posting_);
    const size_t posted = repliesPosted_.load();
    return pending_.size() > posted ? pending_.size() - posted : 0;
}

HttpClient::HttpClient() : token_(std::make_shared<AliveToken>()) {
    initCurlOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { runWorker(); });
}

HttpClient::~HttpClient() {
    // Deliveries already posted find the token dead and do nothing.
    token_->alive = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    curl_multi_cleanup(multi_);
    pending_.clear();
}

std::string HttpClient::defaultCookieFile() { return FileSystem::shared().writablePath() + "cookies.txt"; }

void HttpClient::enableCookies(const std::string& file) {
    cookieFile_ = file.empty() ? defaultCookieFile() : file;
    std::error_code error;
    std::filesystem::path parent = std::filesystem::path(cookieFile_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (error) {
        logf(LogLevel::Warning, "http", "cannot make the cookie folder {}: {}", parent.string(),
             error.message());
    }
    cookiesEnabled_ = true;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Job job;
    job.id = nextId_++;
    job.url = request->url();
    job.method = request->method();
    job.headers = request->headers();
    job.body = request->body();
    if (cookiesEnabled_) job.cookieFile = cookieFile_;
    job.connectTimeoutMs = static_cast<long>(connectTimeout_ * 1000.0);
    job.timeoutMs = static_cast<long>(timeout_ * 1000.0);
    pending_.emplace(job.id, Handle<HttpRequest>(request));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
    }
    curl_multi_wakeup(multi_);
}

void HttpClient::runWorker() {
    CURLM* multi = multi_;
    // Cookies of concurrent transfers share one store, so that one reply's cookie is not lost
    // when another transfer writes the file.
    CURLSH* share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    std::shared_ptr<AliveToken> token = token_;
    // The cookie files already read into the shared store: later transfers find their cookies
    // there and need not read the file again.
    std::set<std::string> cookieFilesRead;

    auto start = [&](Job job) {
        auto transfer = std::make_unique<Transfer>();
        transfer->job = std::move(job);
        const Job& j = transfer->job;
        CURL* easy = curl_easy_init();
        transfer->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, j.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An HTTP client: a URL naming a local file or another protocol is refused.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, j.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, j.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        if (j.method == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(j.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, j.body.data());
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        for (const std::string& line : j.headers) {
            transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
        }
        if (transfer->headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        if (!j.cookieFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_SHARE, share);
            // An empty name turns the cookie engine on without reading a file.
            const bool read = cookieFilesRead.insert(j.cookieFile).second;
            curl_easy_setopt(easy, CURLOPT_COOKIEFILE, read ? j.cookieFile.c_str() : "");
            curl_easy_setopt(easy, CURLOPT_COOKIEJAR, j.cookieFile.c_str());
        }
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(transfer));
    };

    auto finish = [&](CURL* easy, CURLcode code) {
        auto it = active.find(easy);
        if (it == active.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        Result& result = transfer->result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
        result.completed = code == CURLE_OK;
        if (!result.completed) {
            result.errorText = transfer->errorBuffer[0] ? transfer->errorBuffer
                                                        : curl_easy_strerror(code);
        } else if (result.statusCode < 200 || result.statusCode > 299) {
            result.errorText = "HTTP " + std::to_string(result.statusCode);
        }
        // The cookie file is written once, now, so that it is complete before the callback
        // runs. (This libcurl truncates the jar before each rewrite, so a second write at
        // cleanup would leave a moment in which the file reads empty.) A reply that touched no
        // cookie leaves the file as it is: writing it anyway costs every reply a new file.
        if (!transfer->job.cookieFile.empty()) {
            if (transfer->setsCookie) curl_easy_setopt(easy, CURLOPT_COOKIELIST, "FLUSH");
            curl_easy_setopt(easy, CURLOPT_COOKIEJAR, nullptr);
        }
        uint64_t id = transfer->job.id;
        Result done = std::move(result);
        transfer.reset();
        std::lock_guard<std::mutex> posting(posting_);
        ++repliesPosted_;
        postToMainThread([this, token, id, result = std::move(done)]() mutable {
            if (!token->alive) return;
            --repliesPosted_;
            deliver(id, std::move(result));
        });
    };

    for (;;) {
        std::deque<Job> incoming;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            incoming.swap(queue_);
        }
        for (Job& job : incoming) start(std::move(job));

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Abandoned transfers are cut off without a reply.
    for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
    active.clear();
    curl_share_cleanup(share);
}

void HttpClient::deliver(uint64_t id, Result result) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Handle<HttpRequest> request = std::move(it->second);
    pending_.erase(it);

    Handle<HttpResponse> response;
    {
        HttpResponse* made = new HttpResponse();
        made->init(request.get());
        response = made;
        made->release();
    }
    response->setStatusCode(result.statusCode);
    response->setSucceeded(result.completed && result.statusCode >= 200 && result.statusCode <= 299);
    response->setErrorText(std::move(result.errorText));
    response->setBody(std::move(result.body));
    response->setHeaders(std::move(result.headers));
    // The callback may destroy this client; only locals are touched after it.
    // A copy, since the callback may replace itself on the request (to retry with another).
    HttpRequest::Callback callback = request->callback();
    if (callback) callback(this, response.get());
}

}  // namespace engine::net
