/*
 * Turns one reply object into a table's load state, update stamp and values, leaving the parsing
 * itself to the subclass through delValue() and setValue().
 */
#include "data/ini/BaseDataIniFiles.h"

#include "data/master/TableCacheFile.h"

bool BaseDataIniFiles::initResponse(engine::ValueMap& table) {
    // Runs before the empty check, so an empty reply also drops the values of an earlier load.
    delValue();
    if (table.empty()) {
        setLoadState(kStateEmpty);
        return false;
    }
    auto stamp = table.find("update_time");
    updateTime_ = stamp == table.end() ? 0 : stamp->second.asInt();
    // A reply marked "data_empty" still counts as loaded, but the table keeps no values.
    if (table.find("data_empty") == table.end()) setValue(table);
    setLoadState(kStateLoaded);
    return true;
}

std::string BaseDataIniFiles::makeCacheFilePath() { return TableCacheFile::makePath("ini/", getIniFilePathName()); }
