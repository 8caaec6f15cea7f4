/*
 * Answers questions about one character by joining its row with the quest, stage and equipment
 * tables. Construction splits the theme and level lists once, and the status lookup then reuses
 * the level list. The family questions go through the master singletons at call time, so they
 * depend on those tables being loaded. The image paths are built from the character id alone.
 */
#include "data/master/CharacterMasterValueEx.h"

#include "data/master/RowReader.h"

#include <cmath>

#include "data/master/CharacterMaster.h"
#include "data/master/CharacterQuestMaster.h"
#include "data/master/EquipmentMaster.h"
#include "data/master/StageMaster.h"
#include "ui/LWFNodeEx.h"
#include "ui/SystemUtils.h"

CharacterMasterValueEx::CharacterMasterValueEx(const engine::ValueMap& row) : CharacterMasterValueEx(RowReader(row)) {}

// The base constructor runs first, so thema_ids() and lv() already hold their text here. The
// maximum is the last entry, not a search, and so relies on ascending levels: "1:50:70" gives 70.
CharacterMasterValueEx::CharacterMasterValueEx(const RowReader& read) : CharacterMasterValue(read) {
    SystemUtils::convertStringToVectorInt(thema_id_list_, thema_ids(), ":");
    SystemUtils::convertStringToVectorInt(lv_list_, lv(), ":");
    max_lv_ = lv_list_.empty() ? 0 : lv_list_.back();
}

bool CharacterMasterValueEx::isCharacterQuest() const {
    return CharacterQuestMaster::getOrCreate()->getValue().count(character_root_id()) != 0;
}

bool CharacterMasterValueEx::isCharacterQuestClear() const {
    // This guard must come first, because the quest row is dereferenced right after. A family
    // without a quest therefore answers false, like one not cleared yet.
    if (!isCharacterQuest()) return false;
    const int stageId = CharacterQuestMaster::getOrCreate()->getValueFromPrimaryKey(character_root_id())->stage_id();
    return StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->isClear();
}

std::vector<int> CharacterMasterValueEx::getSameRootCharacterId() const {
    std::vector<int> ids;
    for (const auto& [id, row] : CharacterMaster::getOrCreate()->getValue()) {
        if (row->character_root_id() == character_root_id() && row->root_id() == root_id()) ids.push_back(id);
    }
    return ids;
}

int CharacterMasterValueEx::getStatusFromLevel(int level, const std::string& values) const {
    std::vector<int> points;
    SystemUtils::convertStringToVectorInt(points, values, ":");
    // A value list shorter than the level list reads 0 for its missing tail.
    auto value = [&points](size_t i) { return i < points.size() ? points[i] : 0; };
    if (lv_list_.empty()) return 0;
    const size_t last = lv_list_.size() - 1;
    if (last == 0 || level <= lv_list_.front()) return value(0);
    if (level >= lv_list_.back()) return value(last);
    for (size_t i = 0; i < last; ++i) {
        const int lo = lv_list_[i];
        const int hi = lv_list_[i + 1];
        // Skips segments ending below the level, so the first one left contains it.
        if (hi < level) continue;
        if (level == lo) return value(i);
        if (level == hi) return value(i + 1);
        const int a = value(i);
        const int b = value(i + 1);
        // Single precision, the division first, as the server computes it.
        const float step = static_cast<float>(b - a) / static_cast<float>(hi - lo);
        // Here lo < level < hi, so the divisor above is never zero. With levels "1:5" and values
        // "10:20", level 2 gives step 2.5 and status 12.5.
        const float status = static_cast<float>(a) + static_cast<float>(level - lo) * step;
        // Halves round away from zero, so 12.5 becomes 13.
        return static_cast<int>(std::lround(status));
    }
    return value(last);
}

std::string CharacterMasterValueEx::getQuestIconPath() const {
    return "image/chara/" + std::to_string(character_id()) + "/_quest.png";
}

std::string CharacterMasterValueEx::getFlashReplaceImagePath() const {
    return "image/chara/" + std::to_string(character_id()) + "/chara.png";
}

std::string CharacterMasterValueEx::getIllustImagePath() const {
    return "image/chara/" + std::to_string(character_id()) + "/_illust.png";
}

void CharacterMasterValueEx::replaceFlashImage(const std::string& prefix, int equipmentId, LWFNodeEx* node) const {
    if (!node) return;
    node->replaceImage(prefix + ".png", getFlashReplaceImagePath());
    // Equipment 0 skips the table lookup and passes an empty path.
    const std::string weapon = equipmentId == 0 ? std::string()
                                                : EquipmentMaster::getOrCreate()->getImagePath(
                                                      equipmentId, EquipmentMaster::kImageTypeWeapon);
    node->replaceImage(prefix + "_graphic_weapon(ID).png", weapon);
}
