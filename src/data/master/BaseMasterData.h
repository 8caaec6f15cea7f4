#pragma once

#include <string>
#include <vector>

#include "data/master/BaseDatabaseDataTable.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"

// A read-only server table held as rows by id, with the server's version stamp of it.
template <class RowMap, class V>
class BaseMasterData : public BaseDatabaseDataTable {
public:
    bool initResponse(engine::ValueMap& table) override {
        if (!BaseDatabaseDataTable::initResponse(table)) return false;
        // The server always stamps a table; a missing stamp reads 0, which the update check
        // then always finds different.
        auto it = table.find("update_time");
        updateTime_ = it == table.end() ? 0 : it->second.asInt();
        return true;
    }
    bool initResponse(const TableDocument& table) override {
        if (!BaseDatabaseDataTable::initResponse(table)) return false;
        const rapidjson::Value& root = table.root();
        auto it = root.FindMember("update_time");
        updateTime_ = it == root.MemberEnd() ? 0 : TableDocument::valueOf(it->value).asInt();
        return true;
    }
    std::string makeCacheFilePath() override { return TableCacheFile::makePath("master/", getTableName()); }
    // A master's rows are read from its own payload alone and its createMember looks at its own
    // rows alone (no other table, no log, no singleton): a batch fills it on the helper that
    // checked it, which also gives the document back in the helper's own heap. A master that
    // comes to read another table or to log while it loads must say false.
    bool loadsOnAnyThread() const override { return true; }

    virtual int getUpdateTime() const { return updateTime_; }
    virtual int getValueMax() = 0;
    virtual void getValueToVector(std::vector<V>& out) = 0;
    virtual std::string getTableName() = 0;
    // What the table is asked for by and what its payload's signature names.
    std::string getRequestName() { return getTableName(); }

    // The rows by id; they stay the table's.
    const RowMap& getValue() const { return rows_; }

protected:
    RowMap rows_;

private:
    int updateTime_ = 0;
};
