#pragma once

#include <vector>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/user/status_point_table": what raising a status value costs, by ranges of
// the value reached.
class UserStatusPointTableIni : public BaseDataIniFiles, public BaseSingle<UserStatusPointTableIni> {
public:
    struct StatusPointData {
        int min = 0;
        int max = 0;
        int usePoint = 0;
    };

    std::string getIniFilePathName() override { return "/user/status_point_table"; }
    // The rows stay until a load sets them anew.
    void delValue() override {}
    // Every member that is an object is one row {"min", "max", "use_point"}; the ranges do not
    // overlap, so their order carries no meaning.
    void setValue(const engine::ValueMap& table) override;

    const std::vector<StatusPointData>& getStatusPointData() const { return rows_; }
    // The use point of the first row whose range holds the value; 0 when none does.
    int getUsePoint(int value) const;

private:
    std::vector<StatusPointData> rows_;
};
