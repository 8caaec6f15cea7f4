#pragma once

#include <string>

#include "engine/Value.h"

class TableDocument;

// Root of every table the game keeps on the device: master, user and rule tables.
class BaseDataTable {
public:
    // Load states.
    static constexpr int kStateEmpty = 0;
    static constexpr int kStateLoaded = 1;
    static constexpr int kStateRequest = 2;
    static constexpr int kStateFailed = 3;

    // creation
    BaseDataTable() = default;
    BaseDataTable(const BaseDataTable&) = delete;
    BaseDataTable& operator=(const BaseDataTable&) = delete;

    // loading
    // Asks for this one table; the default only marks the request as pending.
    virtual bool initRequest();
    virtual bool initResponse(engine::ValueMap& table) = 0;
    // The same load from a parsed table document. The default reads the document's value map;
    // tables that fill rows straight from the document override it, and a table that overrides
    // the value-map load must override this one to match.
    virtual bool initResponse(const TableDocument& table);
    // Whether the document load reads the document itself rather than its value map: a batch
    // of tables makes the value map of a table that does not on a helper thread, off the path
    // of the fills.
    virtual bool readsDocument() const { return false; }
    // Whether a load touches nothing but this table (no other table, no log, no singleton, no
    // shared cache): a batch may then fill it on the helper thread that checked its payload,
    // while the calling thread fills others.
    virtual bool loadsOnAnyThread() const { return false; }
    // The cache file of the table, relative to the writable folder; "" when it has none.
    virtual std::string makeCacheFilePath();
    virtual ~BaseDataTable() = default;
    virtual void delValue() = 0;

    // The success callback of a single-table request.
    void callbackInitRequest(engine::ValueMap& reply);

    // state
    int getLoadState() const { return loadState_; }

protected:
    void setLoadState(int state) { loadState_ = state; }

private:
    int loadState_ = kStateEmpty;
};
