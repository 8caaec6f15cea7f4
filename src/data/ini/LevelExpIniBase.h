#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"

// A rule table of one experience value per level: one member per decimal level, an integer or a
// text whose first comma-separated value is the experience. A level already held keeps its
// first value; keys that are not levels ("update_time") are skipped.
class LevelExpIniBase : public BaseDataIniFiles {
public:
    struct ExpData {
        int exp = 0;
    };

    void delValue() override { levels_.clear(); }
    void setValue(const engine::ValueMap& table) override;

    // The level's entry, or null when the table lacks it.
    const ExpData* getExpData(int level) const;
    // The highest level; 0 for an empty table.
    int getMaxLevel() const;

private:
    std::map<int, ExpData> levels_;
};
