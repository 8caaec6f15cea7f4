#pragma once

#include <map>
#include <string>

#include "data/ini/ExpTableIniBase.h"

// A building's level curve: per level the experience, then a value, a visual, an effect and an
// icon. In the castle's table the value names the building that opens at that level.
class BuildExpTableBase : public ExpTableIniBase {
public:
    // A reload forgets every level the new table no longer carries, in every column.
    void delValue() override;
    // Only a row of exactly five columns carries more than the experience.
    void setOtherValue(int level, const std::vector<std::string>& columns) override;
    bool readsOtherColumns() const override { return true; }

    std::map<int, int> getValueList() const { return values_; }
    std::map<int, std::string> getVisualList() const { return visuals_; }
    std::map<int, std::string> getEffectList() const { return effects_; }
    std::map<int, int> getIconList() const { return icons_; }
    // The columns of one level; 0 or empty when the table lacks it.
    int getValueFromLevel(int level) const;
    std::string getVisualFromLevel(int level) const;
    std::string getEffectFromLevel(int level) const;
    int getIconFromLevel(int level) const;

private:
    std::map<int, int> values_;
    std::map<int, std::string> visuals_;
    std::map<int, std::string> effects_;
    std::map<int, int> icons_;
};
