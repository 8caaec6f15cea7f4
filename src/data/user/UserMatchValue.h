#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// The player's arena standing, the one row of "user_match"; a missing column reads 0 or "", a
// missing or unreadable date -1.
class UserMatchValue {
public:
    UserMatchValue() = default;
    explicit UserMatchValue(const engine::ValueMap& row);
    explicit UserMatchValue(const RowReader& read);
    virtual ~UserMatchValue() = default;
    UserMatchValue(const UserMatchValue&) = default;
    UserMatchValue& operator=(const UserMatchValue&) = default;

    int getOwnId() const { return ownId_; }
    int getClassNum() const { return classNum_; }
    int getTotalPoint() const { return totalPoint_; }
    int getMaxPoint() const { return maxPoint_; }
    int getTotalWinCnt() const { return totalWinCnt_; }
    int getTotalBattleCnt() const { return totalBattleCnt_; }
    // The recent results, decimal numbers joined by ":".
    const std::string& getLatestWinData() const { return latestWinData_; }
    long getLastDate() const { return lastDate_; }
    // The lowest and highest classes reached.
    int getMinClass() const { return minClass_; }
    int getMaxClass() const { return maxClass_; }
    int getPromotionCnt() const { return promotionCnt_; }
    int getPenalty() const { return penalty_; }
    const std::string& getPenaltyRoomKey() const { return penaltyRoomKey_; }

private:
    int ownId_ = 0;
    int classNum_ = 0;
    int totalPoint_ = 0;
    int maxPoint_ = 0;
    int totalWinCnt_ = 0;
    int totalBattleCnt_ = 0;
    std::string latestWinData_;
    long lastDate_ = 0;
    int minClass_ = 0;
    int maxClass_ = 0;
    int promotionCnt_ = 0;
    int penalty_ = 0;
    std::string penaltyRoomKey_;
};
