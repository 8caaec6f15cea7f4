#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/user/exp_table": the player's experience of each level.
class UserExpTableIni : public BaseDataIniFiles, public BaseSingle<UserExpTableIni> {
public:
    struct ExpData {
        int exp = 0;
    };

    std::string getIniFilePathName() override { return "/user/exp_table"; }
    void delValue() override { levels_.clear(); }
    // One member per decimal level, whose text's first comma-separated value is the experience;
    // a level already held keeps its first value. Other keys ("update_time") are not levels.
    void setValue(const engine::ValueMap& table) override;

    // The level's entry, or null when the table lacks it.
    const ExpData* getExpData(int level) const;
    // The highest level; 0 for an empty table.
    int getMaxLevel() const;

private:
    std::map<int, ExpData> levels_;
};
