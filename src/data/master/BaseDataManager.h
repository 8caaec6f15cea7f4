#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/master/BaseDataTable.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"
#include "engine/Value.h"

// Fetches tables in batches: one request names several tables, and its reply carries one signed
// payload per table. A batch is finished only when every table in it has verified; tables that
// did not are asked for again a few times, and then the load fails with the unexpected-error
// popup. Each request carries its own serial, so a reply completes only the batch that sent
// it: a late reply of an abandoned batch finds nothing and changes nothing.
class BaseDataManager {
public:
    // Table name (request name) -> table; ordered byte-wise, which is the order on the wire.
    using Batch = std::map<std::string, BaseDataTable*>;
    using ReplyCallback = std::function<void(int serial, engine::ValueMap& reply)>;

    struct PendingBatch {
        Batch tables;       // the tables still waiting for a verified payload
        int serial = 0;     // of the request last sent for it; 0 before sending
        int attempts = 0;   // requests sent for it
    };

    // A table to fill from its cache file when that verifies, else to ask for in a batch.
    struct CachedTable {
        BaseDataTable* table = nullptr;
        std::string path;  // of its cache file, relative to the writable folder
        std::string name;  // its request name
        size_t batch = 0;  // where it is asked for when its file does not verify
        // Replaces the table with a new, empty one and gives it (the table's own class knows how).
        BaseDataTable* (*renew)() = nullptr;
    };

    struct BatchList {
        std::vector<PendingBatch> batches;
        std::vector<CachedTable> cached;  // queued for loadCacheFiles
        bool failed = false;      // a batch gave up: the load did not finish
        std::string path;         // where the batches were sent, for the repeats
        ReplyCallback callback;
    };

    // A batch is sent at most this often before its load fails.
    static constexpr int kMaxAttempts = 3;

    virtual ~BaseDataManager() = default;

    // True when no batch is pending and the last load did not fail.
    static bool isEnd(const BatchList& list) { return list.batches.empty() && !list.failed; }
    static bool isPending(const BatchList& list) { return !list.batches.empty(); }
    static bool hasFailed(const BatchList& list) { return list.failed; }

    // Drops whatever was pending (its late replies will be ignored) and starts with one empty batch.
    static void resetBatches(BatchList& list);
    static void addBatch(BatchList& list) { list.batches.emplace_back(); }
    // Into the last batch; an entry of the same name is replaced.
    static void addToLastBatch(BatchList& list, const std::string& name, BaseDataTable* table);

    // Queues the table to be filled from its cache file by the next loadCacheFiles; a table whose
    // file does not verify is then renewed and asked for in the batch that is the last one now.
    static void queueCacheFile(BatchList& list, BaseDataTable* table, const std::string& path, const std::string& name,
                               BaseDataTable* (*renew)());
    // Fills every queued table whose cache file verifies, in the order they were queued, and puts
    // the others in their batches. The files are read and checked together (TableCacheFile's
    // openAll), which is most of the start road's table work.
    static void loadCacheFiles(BatchList& list);

    // Drops empty batches and sends one request per remaining batch, {"list": names joined by ":"}.
    void sendInitRequest(const std::string& path, BatchList& list, ReplyCallback callback);
    // Hands the verified payloads of one reply to the tables of the batch that sent it.
    void callbackInitAllRequest(BatchList& list, int serial, engine::ValueMap& reply);

    // Queues T's singleton (made when there is none) to be filled from its cache file by the next
    // loadCacheFiles, asked for in the last batch when the file does not verify.
    template <class T>
    static void queueCacheFile(BatchList& list) {
        if (!T::_instance) T::createInstance();
        T* table = T::_instance;
        queueCacheFile(list, table, table->makeCacheFilePath(), table->getRequestName(), [] {
            T::destroyInstance();
            T::createInstance();
            return static_cast<BaseDataTable*>(T::_instance);
        });
    }

private:
    void sendBatch(BatchList& list, PendingBatch& batch);
    // Fills the table from what openAll opened for it, and drops that.
    static void fill(BaseDataTable& table, TableCacheFile::Opening& opened);
    // The batch gave up: the load fails and the player is told.
    static void failLoad(BatchList& list, const PendingBatch& batch);
    static void openUnexpectedErrorPopup();

    // Serials are unique for the process, so that a reply sent for an earlier manager never
    // matches a batch of a later one.
    static int nextSerial_;
};
