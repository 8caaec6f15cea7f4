#pragma once

#include <string>

#include "data/master/BaseDataManager.h"
#include "lib/BaseSingle.h"

// Loads the rule tables: from their cache files when those verify, the rest in one batch; the
// update check asks again for the tables whose stamp changed. Deleting the manager deletes the
// tables.
class DataIniFileManager : public BaseDataManager, public BaseSingle<DataIniFileManager> {
public:
    static const std::string kGetDataPhpFileName;

    ~DataIniFileManager() override;

    // 0 while the batch is still pending, 1 otherwise.
    int allInitRequest();
    // 1 when no batch is pending and the last load did not fail.
    int initIsEnd() const { return isEnd(requestBatches) ? 1 : 0; }
    bool initHasFailed() const { return hasFailed(requestBatches); }
    // The reply of the update check; 1 when a batch was sent.
    int callbackUpdateCheckRequest(const engine::ValueMap& reply);
    void callbackInitAllRequestIni(int serial, engine::ValueMap& reply) {
        callbackInitAllRequest(requestBatches, serial, reply);
    }

    // With the cache, T is queued for the load of the cache files that ends the listing.
    template <class T>
    void setIniInstance(bool useCache) {
        if (useCache) return queueCacheFile<T>(requestBatches);
        T::destroyInstance();
        T::createInstance();
        addToLastBatch(requestBatches, T::_instance->getRequestName(), T::_instance);
    }
    template <class T>
    void updateCheck(const engine::ValueMap& reply) {
        if (!T::_instance) T::createInstance();
        auto it = reply.find(T::_instance->getRequestName());
        // A table the reply does not name has nothing new to offer.
        if (it == reply.end()) return;
        if (it->second.asInt() != T::_instance->getUpdateTime()) setIniInstance<T>(false);
    }

private:
    // The tables queued for their cache files first: those that do not verify join the batches.
    void send() {
        loadCacheFiles(requestBatches);
        sendInitRequest(kGetDataPhpFileName, requestBatches, [](int serial, engine::ValueMap& reply) {
            if (_instance) _instance->callbackInitAllRequestIni(serial, reply);
        });
    }

    BatchList requestBatches;
};
