/*
 * Fills tables from their cache files first and asks the server for those that did not verify.
 * Tables are queued on a BatchList, loadCacheFiles fills what it can and puts the rest into
 * batches, and sendInitRequest sends one request per batch. A reply comes back through the given
 * callback with its request's serial, by which callbackInitAllRequest finds the batch, fills its
 * tables and then finishes it, sends the remainder again or fails the load. Progress is kept in
 * the BatchList; the managers share only the serial counter.
 */
#include "data/master/BaseDataManager.h"

#include <algorithm>

#include "core/HttpClientEx.h"
#include "core/UnexpectedErrorPopup.h"
#include "engine/Log.h"
#include "ui/SystemErrorLayer.h"

namespace {
constexpr const char* kLogArea = "data";
}  // namespace

int BaseDataManager::nextSerial_ = 1;

void BaseDataManager::resetBatches(BatchList& list) {
    list.batches.clear();
    list.cached.clear();
    list.failed = false;
    // The empty batch gives addToLastBatch and queueCacheFile a place to put tables; if it stays
    // empty, sendInitRequest drops it.
    list.batches.emplace_back();
}

void BaseDataManager::addToLastBatch(BatchList& list, const std::string& name, BaseDataTable* table) {
    if (list.batches.empty()) list.batches.emplace_back();
    list.batches.back().tables[name] = table;
}

void BaseDataManager::queueCacheFile(BatchList& list, BaseDataTable* table, const std::string& path,
                                     const std::string& name, BaseDataTable* (*renew)()) {
    if (list.batches.empty()) list.batches.emplace_back();
    // The batch is remembered by index, so with two batches present this stores 1. loadCacheFiles
    // must therefore run before sendInitRequest, whose removal of empty batches shifts the
    // indices.
    list.cached.push_back({table, path, name, list.batches.size() - 1, renew});
}

void BaseDataManager::loadCacheFiles(BatchList& list) {
    std::vector<CachedTable> cached;
    // Takes the queue out of the list, so a second call does not load the same tables again.
    cached.swap(list.cached);
    std::vector<TableCacheFile::Opening> files(cached.size());
    for (size_t i = 0; i < cached.size(); ++i) {
        files[i].name = cached[i].name;
        files[i].path = cached[i].path;
        files[i].wantsValues = !cached[i].table->readsDocument();
        files[i].fillsAnywhere = cached[i].table->loadsOnAnyThread();
    }
    // Finds the queue entry from the opening's position in the vector: files[2] belongs to
    // cached[2]. This holds only while both vectors keep their order and files is not resized.
    auto tableOf = [&](const TableCacheFile::Opening& file) -> const CachedTable& {
        return cached[static_cast<size_t>(&file - files.data())];
    };
    // Each table is filled as soon as its file is open, while the later files are still checked;
    // a table that loads on any thread, by the thread that opened it.
    TableCacheFile::openAll(
        files,
        [&](TableCacheFile::Opening& file) {
            const CachedTable& table = tableOf(file);
            if (file.opened) {
                // A table already filled by the thread that opened its file must not be filled
                // twice.
                if (!file.filled) fill(*table.table, file);
                return;
            }
            // renew destroys the old singleton, so from here on only the returned pointer may be
            // used, and it is the one that goes into the batch.
            BaseDataTable* fresh = table.renew ? table.renew() : table.table;
            list.batches[table.batch].tables[table.name] = fresh;
        },
        [&](TableCacheFile::Opening& file) { fill(*tableOf(file).table, file); });
}

void BaseDataManager::fill(BaseDataTable& table, TableCacheFile::Opening& opened) {
    // Through the base: a table class may name only its value-map load.
    if (opened.wantsValues) {
        table.initResponse(opened.values);
        // Dropped at once, so that the parsed contents of many tables do not pile up in memory
        // until the last one is filled.
        opened.values = engine::ValueMap();
    } else {
        table.initResponse(opened.document);
        opened.document = TableDocument();
    }
}

void BaseDataManager::sendInitRequest(const std::string& path, BatchList& list, ReplyCallback callback) {
    // An empty batch would send a request without names, and until it was gone isEnd would stay
    // false. When no batch is left, no request goes out and the callback is not run.
    list.batches.erase(std::remove_if(list.batches.begin(), list.batches.end(),
                                      [](const PendingBatch& batch) { return batch.tables.empty(); }),
                       list.batches.end());
    list.path = path;
    list.callback = std::move(callback);
    for (PendingBatch& batch : list.batches) sendBatch(list, batch);
}

void BaseDataManager::sendBatch(BatchList& list, PendingBatch& batch) {
    std::string names;
    for (const auto& [name, table] : batch.tables) {
        if (!names.empty()) names += ":";
        names += name;
    }
    // Each sending takes a new serial, repeats included, so a late reply to an earlier attempt no
    // longer matches the batch.
    batch.serial = nextSerial_++;
    ++batch.attempts;
    // The serial and the callback are copied for the lambda, because the batch may be erased
    // before the reply arrives.
    const int serial = batch.serial;
    ReplyCallback callback = list.callback;
    engine::ValueMap params{{"list", engine::Value(names)}};
    HttpClientEx::getInstance()->sendPost(
        list.path, params, [callback, serial](engine::ValueMap& reply) { if (callback) callback(serial, reply); });
}

void BaseDataManager::callbackInitAllRequest(BatchList& list, int serial, engine::ValueMap& reply) {
    auto found = std::find_if(list.batches.begin(), list.batches.end(),
                              [serial](const PendingBatch& batch) { return batch.serial == serial; });
    if (found == list.batches.end()) {
        engine::Log::info(kLogArea, "a table reply for no pending batch is ignored");
        return;
    }
    PendingBatch& batch = *found;
    // The payloads of the reply are checked together (TableCacheFile's openAll), and the tables
    // filled one after the other in the batch's order, each as soon as its payload is checked.
    std::vector<TableCacheFile::Opening> payloads;
    std::vector<BaseDataTable*> tables;
    payloads.reserve(batch.tables.size());
    tables.reserve(batch.tables.size());
    for (const auto& [name, table] : batch.tables) {
        auto entry = reply.find(name);
        if (entry == reply.end()) {
            engine::Log::warning(kLogArea, "the reply lacks the table " + name);
            // The table stays in the batch and so is asked for again, just like one whose payload
            // does not verify.
            continue;
        }
        payloads.emplace_back();
        payloads.back().name = name;
        // Points into the reply instead of copying the text, so the reply must stay unchanged
        // until openAll returns.
        payloads.back().payload = &entry->second.asStringRef();
        payloads.back().wantsValues = !table->readsDocument();
        payloads.back().fillsAnywhere = table->loadsOnAnyThread();
        // Added together with its payload, and skipped together with it above, so that equal
        // indices in the two vectors mean the same table.
        tables.push_back(table);
    }
    // The tables by their openings: a fill on a helper must not look into the batch, which this
    // thread changes meanwhile.
    auto tableOf = [&](const TableCacheFile::Opening& payload) {
        return tables[static_cast<size_t>(&payload - payloads.data())];
    };
    TableCacheFile::openAll(
        payloads,
        [&](TableCacheFile::Opening& payload) {
            if (!payload.opened) {
                engine::Log::warning(kLogArea, "the payload of " + payload.name + " does not verify");
                return;
            }
            BaseDataTable* table = tableOf(payload);
            if (!payload.filled) fill(*table, payload);
            // Stores the payload as it was received, not the parsed rows, so the next start can
            // verify the file in the same way.
            TableCacheFile::write(table->makeCacheFilePath(), *payload.payload);
            // Leaving the batch is what marks a table as done; whatever remains afterwards is
            // still owed.
            batch.tables.erase(payload.name);
        },
        [&](TableCacheFile::Opening& payload) { fill(*tableOf(payload), payload); });
    if (batch.tables.empty()) {
        // The batch reference dies with this erase, so the function must return without touching
        // it.
        list.batches.erase(found);
        return;
    }
    // attempts counts the first sending too: with a limit of 3, tables still owed after the third
    // reply fail the load. A repeat names only the remaining tables, so if one of three verified,
    // two are asked for.
    if (batch.attempts < kMaxAttempts) {
        sendBatch(list, batch);
        return;
    }
    failLoad(list, batch);
}

void BaseDataManager::failLoad(BatchList& list, const PendingBatch& batch) {
    // The names are collected before the batches are cleared, since batch refers to an element of
    // that list.
    std::string names;
    for (const auto& [name, table] : batch.tables) names += (names.empty() ? "" : ", ") + name;
    engine::Log::error(kLogArea, "tables did not verify after " + std::to_string(kMaxAttempts) +
                                     " requests: " + names);
    // Every pending batch goes: the load as a whole has failed, and their replies are ignored.
    list.batches.clear();
    // Without the flag the emptied list would look like a finished load to isEnd.
    list.failed = true;
    openUnexpectedErrorPopup();
}

void BaseDataManager::openUnexpectedErrorPopup() {
    UnexpectedErrorPopup* popup = UnexpectedErrorPopup::create();
    // When the popup cannot be opened, the log is the only place left to report the failure.
    if (!SystemErrorLayer::openPopup(popup)) {
        engine::Log::error(kLogArea, "no popup could report the failed table load");
    }
}
