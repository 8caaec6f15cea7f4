/*
 * Answers questions about an avatar set by scanning the rows for its set id. The icon paths are
 * built from getSetAvatarIds, so both lists share one order.
 */
#include "data/master/AvatarMaster.h"

std::vector<int> AvatarMaster::getSetAvatarIds(int setId) const {
    std::vector<int> ids;
    for (const auto& [id, row] : getValue()) {
        if (row->set_id() == setId) ids.push_back(id);
    }
    return ids;
}

std::string AvatarMaster::getSetName(int setId) const {
    for (const auto& [id, row] : getValue()) {
        if (row->set_id() == setId) return row->set_name();
    }
    return "";
}

std::vector<std::string> AvatarMaster::makeIconImagePaths(int setId) const {
    std::vector<std::string> paths;
    // The ids come from this same table, so each lookup has a row to find.
    for (int id : getSetAvatarIds(setId)) paths.push_back(getValueFromPrimaryKey(id)->makeIconImagePath());
    return paths;
}
