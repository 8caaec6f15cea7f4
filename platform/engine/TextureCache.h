#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/RefCounted.h"
#include "engine/Texture.h"

namespace engine {

// Textures by file name, shared by every sprite that shows them. The cache holds one reference
// to each texture; a texture only the cache holds is unused. Everything here runs on the main
// thread, except the decoding of background loads, which a worker thread does.
class TextureCache {
public:
    using RequestId = uint64_t;
    using LoadCallback = std::function<void(Texture*)>;

    static TextureCache& shared();

    // loading
    // The texture of an image file, decoded on first use. A missing or unreadable image gives a
    // placeholder of the nominal size (kPlaceholderSide square when none is given), logged once
    // per name; an empty name gives null.
    Texture* load(const std::string& name);
    Texture* load(const std::string& name, int nominalWidth, int nominalHeight);
    // Decodes on the worker thread; `callback` runs on the main thread, at a scheduler pass after
    // the decoding, and callbacks run in the order of the requests (a texture already cached
    // still waits for the requests before it). Missing images complete with a placeholder.
    RequestId loadInBackground(const std::string& name, LoadCallback callback);
    // A cancelled request never calls back; its decoding, if already done, is discarded.
    void cancelBackgroundLoad(RequestId id);
    void cancelBackgroundLoads(const std::string& name);
    void cancelAllBackgroundLoads();
    // Requests not yet called back, cancelled ones excluded.
    size_t pendingBackgroundLoads() const;
    // Blocks until the worker has nothing left to decode (the callbacks still wait for the next
    // scheduler pass). For shutdown and tests.
    void waitUntilWorkerIdle();

    // Puts a texture made elsewhere (decoded from memory, say) under a name, replacing what the
    // name had; returns it. Null for an empty name or a null texture.
    Texture* add(const std::string& name, Texture* texture);

    // state
    // The cached texture of a name, or null.
    Texture* cached(const std::string& name) const;
    size_t size() const { return textures_.size(); }

    // removal (sprites still holding a texture keep it alive)
    void remove(Texture* texture);
    void remove(const std::string& name);
    // Drops every texture nobody but the cache holds.
    void removeUnused();
    void removeAll();

    // The file a name loads from: the file system's lookup, or "" when there is none.
    static std::string resolve(const std::string& name);

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    struct Decoded {
        bool ok = false;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        std::string problem;  // why it did not decode
    };
    struct Request {
        RequestId id = 0;
        std::string name;
        std::string file;  // resolved on the main thread; "" when missing
        LoadCallback callback;
        bool decoded = false;
        bool cancelled = false;
        Decoded result;
    };

    TextureCache() = default;
    ~TextureCache();
    static std::string keyFor(const std::string& name, const std::string& file);
    Texture* insert(const std::string& key, Texture* texture);
    // The placeholder of a missing or refused image, with one log line (the first time) saying why.
    Texture* placeholderFor(const std::string& name, int width, int height, const std::string& problem);
    void ensureWorker();
    void workerLoop();
    void completeReadyRequests();

    std::map<std::string, Handle<Texture>> textures_;  // by key (the resolved file or the name)
    std::set<std::string> reportedMissing_;

    // Shared with the worker: the requests in order, guarded by mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<Request>> requests_;  // in request order, until called back
    std::deque<std::shared_ptr<Request>> toDecode_;  // what the worker has not taken yet
    bool workerBusy_ = false;
    bool stopping_ = false;
    RequestId nextId_ = 1;
    std::thread worker_;
};

}  // namespace engine
