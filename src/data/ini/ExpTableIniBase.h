#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ini/BaseDataIniFiles.h"

// A rule table of a level curve: one member per decimal level whose text holds comma-separated
// columns, the first the experience that level needs. Tables with more columns read them in
// setOtherValue.
class ExpTableIniBase : public BaseDataIniFiles {
public:
    using LevelMap = std::map<int, int>;

    void delValue() override { levels_.clear(); }
    // Every member but "update_time" is a level; a key that is not a number is level 0.
    void setValue(const engine::ValueMap& table) override;
    // The columns of one level row, the experience included; nothing by default. Called only
    // when readsOtherColumns says so: most curves have one column, and splitting every row of
    // every curve is most of the start road's rule-table work.
    virtual void setOtherValue(int level, const std::vector<std::string>& columns);
    virtual bool readsOtherColumns() const { return false; }

    // The experience of the level; 0 when the table lacks it.
    int getExpFromLevel(int level) const;
    const LevelMap& getExpList() const { return levels_; }

private:
    LevelMap levels_;
};
