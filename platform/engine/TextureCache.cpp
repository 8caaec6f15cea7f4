/*
 * Keeps textures by key and fills the gaps either at once, in load, or through a worker thread
 * that reads and decodes while the main thread goes on. A background request waits in requests_
 * until completeReadyRequests pops it or all are cancelled, and one that needs decoding is also in
 * toDecode_ until workerLoop takes it. The worker hands back pixels only; textures are made and
 * textures_ is changed on the main thread, so that map has no lock. mutex_ guards the two queues
 * and the flags both threads read.
 */
#include "engine/TextureCache.h"


#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace engine {

TextureCache& TextureCache::shared() {
    // The main-thread queue is made first so that it outlives the cache (and its worker).
    MainThreadQueue::shared();
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        toDecode_.clear();
    }
    wake_.notify_all();
    // Waits for a decode under way to end. A std::thread destroyed while still joinable would
    // terminate the program.
    if (worker_.joinable()) worker_.join();
    textures_.clear();
}

std::string TextureCache::resolve(const std::string& name) {
    if (name.empty()) return {};
    return FileSystem::shared().fullPath(name);
}

// Names that resolve to one file share its key, and so one texture; a name without a file is its
// own key.
std::string TextureCache::keyFor(const std::string& name, const std::string& file) {
    return file.empty() ? name : file;
}

Texture* TextureCache::insert(const std::string& key, Texture* texture) {
    textures_[key] = texture;
    return texture;
}

Texture* TextureCache::placeholderFor(const std::string& name, int width, int height, const std::string& problem) {
    if (reportedMissing_.insert(name).second) {
        logf(LogLevel::Warning, "texture", "{}: {}, shown as a placeholder", name, problem);
    }
    return Texture::createPlaceholder(name, width, height);
}

Texture* TextureCache::load(const std::string& name) { return load(name, 0, 0); }

Texture* TextureCache::load(const std::string& name, int nominalWidth, int nominalHeight) {
    if (name.empty()) return nullptr;
    std::string file = resolve(name);
    std::string key = keyFor(name, file);
    auto it = textures_.find(key);
    // A hit ignores the nominal size: if a missing image was first loaded at 64 by 64, asking for
    // 128 by 128 returns the 64 by 64 placeholder.
    if (it != textures_.end()) return it->second.get();

    std::string problem = "image missing";
    Texture* texture = file.empty() ? nullptr : Texture::createFromPngFile(file, &problem);
    if (!texture) texture = placeholderFor(name, nominalWidth, nominalHeight, problem);
    if (!texture) return nullptr;
    // Placeholders are cached too, so a bad file is not decoded again on each call. One stored
    // under the bare name is passed over once the name resolves, since the key is then the file.
    return insert(key, texture);
}

Texture* TextureCache::add(const std::string& name, Texture* texture) {
    if (name.empty() || !texture) return nullptr;
    return insert(keyFor(name, resolve(name)), texture);
}

Texture* TextureCache::cached(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = textures_.find(keyFor(name, resolve(name)));
    // Finds what was stored under the bare name before the name resolved to a file.
    if (it == textures_.end()) it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

// ---- background loading ----

TextureCache::RequestId TextureCache::loadInBackground(const std::string& name, LoadCallback callback) {
    auto request = std::make_shared<Request>();
    request->name = name;
    request->file = resolve(name);
    request->callback = std::move(callback);
    bool needsDecoding = !request->file.empty() && !textures_.count(request->file);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        request->id = nextId_++;
        requests_.push_back(request);
        if (needsDecoding) {
            toDecode_.push_back(request);
        } else {
            // Cached or missing: nothing to decode, but the callback still waits its turn.
            request->decoded = true;
        }
    }
    if (needsDecoding) {
        ensureWorker();
        wake_.notify_one();
    } else {
        postToMainThread([] { TextureCache::shared().completeReadyRequests(); });
    }
    return request->id;
}

void TextureCache::ensureWorker() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (worker_.joinable() || stopping_) return;
    // The thread is started once, on the first need. A notification sent before it waits is not
    // lost, because the wait checks the queue first.
    worker_ = std::thread([this] { workerLoop(); });
}

void TextureCache::workerLoop() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !toDecode_.empty(); });
            if (stopping_) return;
            request = toDecode_.front();
            toDecode_.pop_front();
            if (request->cancelled) {
                // Nothing to hand over, but the requests after it may be ready.
                postToMainThread([] { TextureCache::shared().completeReadyRequests(); });
                // The continue skips the notification at the end of the loop, so waiters are told
                // here.
                if (toDecode_.empty()) idle_.notify_all();
                continue;
            }
            // Set under the lock that took the request, so that a waiter never sees an empty queue
            // and an idle worker while a decode is about to start.
            workerBusy_ = true;
        }
        Decoded result;
        std::vector<uint8_t> bytes;
        if (FileSystem::shared().readBytes(request->file, bytes)) {
            result.ok = Texture::decodePng(bytes, result.width, result.height, result.rgba, &result.problem);
        } else {
            result.problem = "cannot be read";
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            request->result = std::move(result);
            request->decoded = true;
            workerBusy_ = false;
            // Posted before the worker counts as idle, so that a waiter's next frame sees it.
            postToMainThread([] { TextureCache::shared().completeReadyRequests(); });
            if (toDecode_.empty()) idle_.notify_all();
        }
    }
}

void TextureCache::waitUntilWorkerIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (toDecode_.empty() && !workerBusy_); });
}

// Completes requests from the front and stops at the first that is neither decoded nor cancelled.
// With A still decoding and B already cached, a pass does nothing; once A is decoded, one pass
// calls A and then B. Extra passes find nothing ready and return.
void TextureCache::completeReadyRequests() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (requests_.empty()) return;
            const auto& front = requests_.front();
            if (!front->cancelled && !front->decoded) return;
            request = front;
            requests_.pop_front();
        }
        // The callback is taken out here so that what it holds (a node, say) is released on the
        // main thread: the worker may still hold the request itself a moment longer.
        LoadCallback callback = std::move(request->callback);
        // A moved-from std::function may hold anything, so it is emptied explicitly.
        request->callback = nullptr;
        if (request->cancelled) continue;

        std::string key = keyFor(request->name, request->file);
        Texture* texture = nullptr;
        // Looked up again because a load or an earlier request for the same file may have stored
        // the texture since; the decoded pixels are then dropped.
        auto it = textures_.find(key);
        if (it != textures_.end()) {
            texture = it->second.get();
        } else {
            if (request->result.ok) {
                texture = Texture::createFromPixels(request->result.width, request->result.height,
                                                    std::move(request->result.rgba));
                if (texture) texture->setPath(request->file);
            }
            if (!texture && !request->name.empty()) {
                texture = placeholderFor(request->name, 0, 0,
                                         request->file.empty() ? std::string("image missing") : request->result.problem);
            }
            if (texture) insert(key, texture);
        }
        // Called without the lock, so it may itself request or cancel loads; mutex_ is not
        // recursive.
        if (callback) callback(texture);
    }
}

void TextureCache::cancelBackgroundLoad(RequestId id) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& request : requests_) {
            if (request->id == id) request->cancelled = true;
        }
    }
    // A cancelled request at the front may have held back finished ones behind it.
    postToMainThread([] { TextureCache::shared().completeReadyRequests(); });
}

void TextureCache::cancelBackgroundLoads(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& request : requests_) {
            if (request->name == name) request->cancelled = true;
        }
    }
    postToMainThread([] { TextureCache::shared().completeReadyRequests(); });
}

void TextureCache::cancelAllBackgroundLoads() {
    // Released after the lock, on this (the main) thread, never by the worker's last reference.
    std::vector<LoadCallback> callbacks;
    // Locals are destroyed in reverse order, so being declared after callbacks makes this unlock
    // first.
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& request : requests_) {
        request->cancelled = true;
        callbacks.push_back(std::move(request->callback));
        request->callback = nullptr;
    }
    requests_.clear();
    toDecode_.clear();
    // A busy worker finds the queue empty when it is done and notifies by itself.
    if (!workerBusy_) idle_.notify_all();
}

size_t TextureCache::pendingBackgroundLoads() const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t count = 0;
    for (const auto& request : requests_) {
        if (!request->cancelled) ++count;
    }
    return count;
}

// ---- removal ----

void TextureCache::remove(Texture* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::remove(const std::string& name) {
    for (const std::string& key : {keyFor(name, resolve(name)), name}) {
        auto it = textures_.find(key);
        if (it == textures_.end()) continue;
        textures_.erase(it);
    }
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The one reference is the cache's own; a texture stored under two keys has two and stays.
        if (it->second->refCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    textures_.clear();
    reportedMissing_.clear();
}

}  // namespace engine
