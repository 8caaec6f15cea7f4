#include "data/user/UserParty.h"

#include <algorithm>

namespace {
const char* const kMemberColumns[] = {"id1", "id2", "id3", "id4", "id5"};
}

std::vector<int> UserParty::getAllUID() const {
    std::vector<int> uIds;
    for (const auto& [partyId, row] : getValue()) {
        for (const char* column : kMemberColumns) {
            const int uId = row->getInt(column);
            if (uId != 0 && std::find(uIds.begin(), uIds.end(), uId) == uIds.end()) uIds.push_back(uId);
        }
    }
    return uIds;
}

bool UserParty::isParty(int uId) const {
    if (uId == 0) return false;
    const std::vector<int> uIds = getAllUID();
    return std::find(uIds.begin(), uIds.end(), uId) != uIds.end();
}
