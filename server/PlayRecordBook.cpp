#include "PlayRecordBook.h"

#include <cstring>

#include "AccountStore.h"
#include "RowJson.h"

namespace {

// The requests counted one each, and those whose count is the characters they took from the box.
struct Counted {
    const char* path;
    const char* column;
    const char* usedUpColumn;  // the characters the request took from the box, or null
};
constexpr Counted kCounted[] = {
    {"/item_data/character/synthesis_conf.php", "character_synthesis_cnt", "character_synthesis_use_cnt"},
    {"/item_data/character/evolution_complete.php", "character_evolution_cnt", nullptr},
    {"/item_data/character/derivation_conf.php", "character_evolution_cnt", nullptr},
    {"/item_data/character/sell_conf.php", nullptr, "character_sell_cnt"},
    {"/item_data/equipment/create_conf.php", "equipment_create_cnt", nullptr},
    {"/item_data/equipment/combo_conf.php", "equipment_create_cnt", nullptr},
    {"/item_data/equipment/refining_conf.php", "equipment_refining_cnt", nullptr},
    // One application for missed login days, however many days it makes up.
    {"/login_bonus/salaried.php", "paid_holidays_cnt", nullptr},
};

const Counted* countedOf(const std::string& path) {
    for (const Counted& counted : kCounted) {
        if (path == counted.path) return &counted;
    }
    return nullptr;
}

}  // namespace

PlayRecordBook::Mark PlayRecordBook::mark(int ownId, const std::string& path) {
    Mark mark;
    if (ownId <= 0) return mark;
    const std::vector<std::string> player = accounts_.rows(ownId, "user_data");
    if (!player.empty()) {
        const rapidjson::Document row = RowJson::parsed(player.front());
        mark.gold = RowJson::numberOf(row, "game_money");
        mark.friendPoints = RowJson::numberOf(row, "friend_point");
        mark.rings = RowJson::numberOf(row, "ring_num");
    }
    const Counted* counted = countedOf(path);
    if (counted && counted->usedUpColumn) mark.characters = static_cast<long long>(accounts_.rows(ownId, "user_character").size());
    return mark;
}

void PlayRecordBook::earn(int ownId, const std::string& path, const Mark& before) {
    if (ownId <= 0) return;
    const Mark after = mark(ownId, path);
    add(ownId, "total_game_money", after.gold - before.gold);
    add(ownId, "total_friend_point", after.friendPoints - before.friendPoints);
    add(ownId, "total_ring_num", after.rings - before.rings);
    const Counted* counted = countedOf(path);
    if (!counted) return;
    if (counted->column) add(ownId, counted->column, 1);
    if (counted->usedUpColumn) add(ownId, counted->usedUpColumn, before.characters - after.characters);
}

void PlayRecordBook::add(int ownId, const char* column, long long amount) {
    // Spending is no earning: only what a request added counts.
    if (amount <= 0) return;
    if (accounts_.adjust(ownId, kTable, column, amount)) return;
    // An account seeded or registered without its record gets one with this first count.
    accounts_.editRows(
        ownId, kTable,
        [ownId](std::vector<std::string>& rows) {
            if (!rows.empty()) return false;
            rows.push_back("{\"own_id\":" + std::to_string(ownId) + "}");
            return true;
        },
        true);
    accounts_.adjust(ownId, kTable, column, amount);
}
