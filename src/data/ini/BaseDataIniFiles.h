#pragma once

#include <string>

#include "data/master/BaseDataTable.h"

// Base of every rule table: one JSON object per table, fetched under a path such as
// "/user/vip_rank" and cached under "ini/".
class BaseDataIniFiles : public BaseDataTable {
public:
    // Loads one table object; answers the new load state (1 loaded, 0 for an empty object).
    bool initResponse(engine::ValueMap& table) override;
    std::string makeCacheFilePath() override;
    // A rule table reads its own object into its own members and nothing else; a table that
    // comes to read another table or to log while it loads must say false.
    bool loadsOnAnyThread() const override { return true; }

    virtual int getUpdateTime() const { return updateTime_; }
    virtual std::string getIniFilePathName() = 0;
    // Fills the table's own data from the whole table object.
    virtual void setValue(const engine::ValueMap& table) = 0;
    // What the table is asked for by and what its payload's signature names.
    std::string getRequestName() { return getIniFilePathName() + ".ini"; }

private:
    // 0 until a non-empty object was loaded, so the update check reloads a table that never
    // loaded whenever the server's stamp is set.
    int updateTime_ = 0;
};
