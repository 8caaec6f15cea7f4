/*
 * Keeps two sets of friend points, default and campaign, and picks one by the date at each call. A
 * load assigns every field, so nothing has to be cleared before it.
 */
#include "data/ini/QuestSupportRewardIni.h"

#include "data/master/GameUtils.h"
#include "data/master/RowReader.h"

namespace {

std::map<QuestSupportRewardIni::PointCategory, int> readPoints(const engine::ValueMap& table, const char* name) {
    std::map<QuestSupportRewardIni::PointCategory, int> points;
    const engine::ValueMap* section = RowReader(table).getMap(name);
    // A missing section gives an empty map rather than two zero entries; getFriendPoint() answers
    // 0 for both.
    if (!section) return points;
    const RowReader read(*section);
    points[QuestSupportRewardIni::kPointCategoryGuest] = read.getInt("guest_point");
    points[QuestSupportRewardIni::kPointCategoryFriend] = read.getInt("friend_point");
    return points;
}

}  // namespace

void QuestSupportRewardIni::setValue(const engine::ValueMap& table) {
    const RowReader read(table);
    startDate_ = static_cast<int>(read.getDate("start_date"));
    endDate_ = static_cast<int>(read.getDate("end_date"));
    defaultPoints_ = readPoints(table, "default");
    campaignPoints_ = readPoints(table, "campaign");
}

bool QuestSupportRewardIni::isCampaign() const { return GameUtils::checkDate(startDate_, endDate_); }

int QuestSupportRewardIni::getFriendPoint(bool isFriend) const {
    // The set is chosen whole: during a campaign, a category missing from its points gives 0 and
    // does not fall back to the default.
    const std::map<PointCategory, int>& points = isCampaign() ? campaignPoints_ : defaultPoints_;
    auto it = points.find(isFriend ? kPointCategoryFriend : kPointCategoryGuest);
    return it == points.end() ? 0 : it->second;
}
