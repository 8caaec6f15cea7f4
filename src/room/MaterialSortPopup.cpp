/*
 * Turns the sort button chosen in the popup into a MaterialList key and passes it to the callback
 * given at creation. One table of name and key pairs supplies both the buttons the base registers
 * and the lookup.
 */
#include "room/MaterialSortPopup.h"

#include <utility>
#include <vector>

#include "room/MaterialList.h"

namespace {

const std::vector<std::pair<std::string, int>>& buttonKeys() {
    static const std::vector<std::pair<std::string, int>> keys = {
        {"rarity_button", MaterialList::kSortRarity}, {"kind_button", MaterialList::kSortKind},
        {"plant_button", MaterialList::kSortPlant},   {"ore_button", MaterialList::kSortOre},
        {"liquid_button", MaterialList::kSortLiquid}, {"relic_button", MaterialList::kSortRelic},
        {"crystal_button", MaterialList::kSortCrystal}};
    return keys;
}

}  // namespace

bool MaterialSortPopup::init(SortCallback callback) {
    std::vector<std::string> names;
    for (const auto& [name, key] : buttonKeys()) names.push_back(name);
    // Stored before the base's init, which already applies a saved choice and would otherwise find
    // no callback to run.
    sortCallback_ = std::move(callback);
    return CSSortPopUp::init(kFile, names, kRoot, kSortSaveFile);
}

int MaterialSortPopup::keyOf(const std::string& buttonName) {
    for (const auto& [name, key] : buttonKeys()) {
        if (name == buttonName) return key;
    }
    // An empty or unknown name ends here, for example when no button is chosen.
    return MaterialList::kSortMaterialId;
}

void MaterialSortPopup::callbackAddButton(engine::Node*) {
    if (sortCallback_) sortCallback_(keyOf(getNowChoice()));
}
