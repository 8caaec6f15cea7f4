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

    struct BatchList {
        std::vector<PendingBatch> batches;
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

    // Drops empty batches and sends one request per remaining batch, {"list": names joined by ":"}.
    void sendInitRequest(const std::string& path, BatchList& list, ReplyCallback callback);
    // Hands the verified payloads of one reply to the tables of the batch that sent it.
    void callbackInitAllRequest(BatchList& list, int serial, engine::ValueMap& reply);

    // Fills T's singleton from its cache file; true when the file existed and verified.
    template <class T>
    static bool initFromCaccheFile() {
        if (!T::_instance) T::createInstance();
        T* table = T::_instance;
        TableDocument json;
        if (!TableCacheFile::read(table->makeCacheFilePath(), table->getRequestName(), json)) return false;
        // Through the base: a table class may name only its value-map load.
        static_cast<BaseDataTable*>(table)->initResponse(json);
        return true;
    }

private:
    void sendBatch(BatchList& list, PendingBatch& batch);
    // The batch gave up: the load fails and the player is told.
    static void failLoad(BatchList& list, const PendingBatch& batch);
    static void openUnexpectedErrorPopup();

    // Serials are unique for the process, so that a reply sent for an earlier manager never
    // matches a batch of a later one.
    static int nextSerial_;
};
