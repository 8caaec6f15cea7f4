/*
 * Turns the two id lists of a theme skill row into a count map and a set at construction, so
 * isSkillEquipment compares counts without parsing text again.
 */
#include "data/master/ThemaSkillMasterValueEx.h"

#include <vector>

#include "data/ini/ThemaUtils.h"
#include "data/master/RowReader.h"
#include "lib/StrUtils.h"
#include "ui/SystemUtils.h"

ThemaSkillMasterValueEx::ThemaSkillMasterValueEx(const engine::ValueMap& row) : ThemaSkillMasterValueEx(RowReader(row)) {}

ThemaSkillMasterValueEx::ThemaSkillMasterValueEx(const RowReader& read) : ThemaSkillMasterValue(read) {
    std::vector<int> needed;
    SystemUtils::convertStringToVectorInt(needed, thema_ids(), ":");
    // A theme not yet in the map starts at 0, so "3:3:5" gives {3: 2, 5: 1}.
    for (int themaId : needed) ++needThemaCount_[themaId];
    // Leaves the set empty, which stands for the whole party.
    if (SystemUtils::isStringZero(target_thema_ids())) return;
    for (const std::string& piece : qfn::StrUtils::split(target_thema_ids(), ":")) {
        if (auto themaId = RowReader::toDecimal(piece)) targetThemaIds_.insert(*themaId);
    }
}

bool ThemaSkillMasterValueEx::isSkillEquipment(const std::map<int, int>& partyThemaCount) const {
    return ThemaUtils::checkCondition(partyThemaCount, needThemaCount_);
}
