/*
 * Fills the detail layout once, in init(), from the user's row and the master row of the same id.
 * The chaos words come from a colon-separated master column, which wordIds() turns into one id per
 * field. Those ids are matched by position to the word slots, and the set button is then switched
 * by whether the skill can be set and is not set already.
 */
#include "room/EsotericDetailSceneLayer.h"

#include <string>
#include <vector>

#include "data/master/ChaosWordMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/user/UserChaosWord.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserStatus.h"
#include "lib/StrUtils.h"

namespace {

// The word ids of the master column; a field that is no whole number names no word.
std::vector<int> wordIds(const std::string& column) {
    std::vector<int> ids;
    if (column.empty()) return ids;
    for (const std::string& field : qfn::StrUtils::split(column, ":")) {
        int id = 0;
        // Nine digits at most: 999999999 still fits a 32-bit int, so stoi cannot overflow. An
        // empty field fails here as well.
        bool number = !field.empty() && field.size() <= 9;
        for (char c : field) number = number && c >= '0' && c <= '9';
        if (number) id = std::stoi(field);
        // A bad field is kept as 0 rather than dropped, so later words stay in their slots:
        // "12:x:7" gives 12, 0, 7.
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

bool EsotericDetailSceneLayer::init(int esotericId) {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    // Both rows are copied, so the calls below do not depend on the records staying in place.
    const UserEsotericValueEx user = *UserEsoteric::getOrCreate()->getValueFromPrimaryKey(esotericId);
    const EsotericMasterValueEx master = *EsotericMaster::getOrCreate()->getValueFromPrimaryKey(esotericId);
    master.rankIconProc(this, "base.");
    user.levelIconProc(this, "level.icon");
    setLabelString("base.name", master.name());
    setLabelString("base.name_kana", master.name_kana());
    setLabelString("base.comment", master.comment());
    setLabelString("kind.text", master.makeKindName());
    setLabelString("chant.text", master.makeChantName());
    setLabelStringFromInt("inte.text", master.cost());
    setLabelString("target.text", master.makeTargetName());

    const std::vector<int> ids = wordIds(master.chaos_word_ids());
    const UserChaosWord* owned = UserChaosWord::getOrCreate();
    for (int i = 1; i <= kWordSlots; ++i) {
        const std::string slot = "chaos_word.word" + std::to_string(i);
        // With three ids, slots 1 to 3 stay visible and 4 and 5 are hidden; ids past the fifth are
        // not shown.
        if (static_cast<size_t>(i) > ids.size()) {
            setVisibleFromNameList({slot}, false, false);
            continue;
        }
        const int id = ids[static_cast<size_t>(i - 1)];
        // A word not owned keeps the layout's text: it is not revealed.
        if (id != 0 && owned->isHave(id)) {
            setLabelString(slot + ".text", ChaosWordMaster::getOrCreate()->getValueFromPrimaryKey(id)->word());
        }
    }
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    const bool isCurrent = status && status->getEsotericId() == esotericId;
    // The button is off for the skill already set. Without a status record no skill counts as
    // current, and isSet() alone decides.
    setButtonEnable("set_button", master.isSet() && !isCurrent);
    return true;
}
