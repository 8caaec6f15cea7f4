#pragma once

#include <string>

#include "data/master/BaseDataManager.h"
#include "lib/BaseSingle.h"

// Loads every master table (from its cache file when that verifies, the rest in three batches)
// and every user table (five batches, never cached), and reloads the master tables whose stamp
// the update check reports as changed.
class DataBaseManager : public BaseDataManager, public BaseSingle<DataBaseManager> {
public:
    static const std::string kGetMasterDataFileName;
    static const std::string kGetUserDataFileName;

    // The data layer starts here, so here it takes over answering the animations' avatar dressing
    // and sound's volume levels.
    bool initFromCreateInstance() override;

    // False, doing nothing, while master batches are pending.
    bool allMasterInitRequest();
    bool MasterInitIsEnd() const { return isEnd(masterBatches_); }
    bool MasterInitIsFailed() const { return hasFailed(masterBatches_); }
    void callbackInitAllMasterRequest(int serial, engine::ValueMap& reply) {
        callbackInitAllRequest(masterBatches_, serial, reply);
    }

    // Replaces every user table with an empty one and asks for them all; false while user
    // batches are pending.
    bool allUserDataInitRequest();
    bool UserInitIsEnd() const { return isEnd(userBatches_); }
    bool UserInitIsFailed() const { return hasFailed(userBatches_); }
    void callbackinitAllUserRequest(int serial, engine::ValueMap& reply) {
        callbackInitAllRequest(userBatches_, serial, reply);
    }

    // The reply of the update check (table name -> stamp); true when a reload was sent. A
    // master load still pending is abandoned.
    bool callbackUpdateCheckRequest(const engine::ValueMap& reply);

    // With the cache, T is queued for the load of the cache files that ends the listing.
    template <class T>
    void setMasterInstance(bool useCache) {
        if (useCache) return queueCacheFile<T>(masterBatches_);
        T::destroyInstance();
        T::createInstance();
        addToLastBatch(masterBatches_, T::_instance->getTableName(), T::_instance);
    }
    template <class T>
    void setUserInstance() {
        T::destroyInstance();
        T::createInstance();
        addToLastBatch(userBatches_, T::_instance->getTableName(), T::_instance);
    }
    template <class T>
    void setUpdateMasterData(const engine::ValueMap& reply) {
        if (!T::_instance) T::createInstance();
        auto it = reply.find(T::_instance->getTableName());
        if (it != reply.end() && it->second.asInt() != T::_instance->getUpdateTime()) setMasterInstance<T>(false);
    }

private:
    // The tables queued for their cache files first: those that do not verify join the batches.
    void sendMaster() {
        loadCacheFiles(masterBatches_);
        sendInitRequest(kGetMasterDataFileName, masterBatches_, [](int serial, engine::ValueMap& reply) {
            if (_instance) _instance->callbackInitAllMasterRequest(serial, reply);
        });
    }
    void sendUser() {
        sendInitRequest(kGetUserDataFileName, userBatches_, [](int serial, engine::ValueMap& reply) {
            if (_instance) _instance->callbackinitAllUserRequest(serial, reply);
        });
    }

    BatchList masterBatches_;
    BatchList userBatches_;
};
