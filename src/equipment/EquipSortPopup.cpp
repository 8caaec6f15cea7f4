/*
 * Translates between the sort popup's buttons and the sort keys, and passes the chosen key to the
 * owner. The base class holds the choice as a button name, with "" for none; keys_ turns that into
 * a key and buttonNameOf() goes the other way. Changes of choice made here end in
 * callbackAddButton(), which calls the owner.
 */
#include "equipment/EquipSortPopup.h"

#include <vector>

namespace {

// The position of a name is its SortKey value, as both directions cast between index and key; a
// button added or moved here needs the same change in the enum.
const std::vector<std::string>& buttonNames() {
    static const std::vector<std::string> kNames = {"rarity_button", "kind_button",    "refining_button",
                                                    "hp_button",     "attack_button",  "defense_button",
                                                    "action_button", "critical_button", "date_button"};
    return kNames;
}

}  // namespace

EquipSortPopup* EquipSortPopup::create(SortCallback callback) {
    return engine::createObject<EquipSortPopup>(std::move(callback));
}

bool EquipSortPopup::init(SortCallback callback) {
    // The map and the callback are set before the base init, because applying the saved choice
    // needs both.
    for (size_t i = 0; i < buttonNames().size(); ++i) keys_[buttonNames()[i]] = static_cast<EquipList::SortKey>(i);
    keys_[""] = EquipList::kSortEquipmentId;
    sortCallback_ = std::move(callback);
    return CSSortPopUp::init(kFile, buttonNames(), kRoot, kSortSaveFile);
}

std::string EquipSortPopup::buttonNameOf(EquipList::SortKey key) {
    if (key < EquipList::kSortRarity || key >= EquipList::kSortEquipmentId) return "";
    return buttonNames()[static_cast<size_t>(key)];
}

EquipList::SortKey EquipSortPopup::currentKey() const {
    auto it = keys_.find(getNowChoice());
    return it == keys_.end() ? EquipList::kSortEquipmentId : it->second;
}

void EquipSortPopup::callbackAddButton(engine::Node*) {
    if (sortCallback_) sortCallback_(currentKey());
}

void EquipSortPopup::setButtonEnable(EquipList::SortKey key, bool enable) {
    const std::string name = buttonNameOf(key);
    if (!name.empty()) {
        CSLoaderEx::setButtonEnable(std::string(kRoot) + "." + name, enable);
        CSLoaderEx::setButtonEnable(std::string(kRoot) + "." + name + kSelectedSuffix, enable);
    }
    if (!enable && currentKey() == key) {
        setChoice("");
        callbackAddButton(nullptr);
    }
}

void EquipSortPopup::setSortKey(EquipList::SortKey key) {
    if (key == EquipList::kSortEquipmentId) {
        setChoice("");
    } else if (std::string name = buttonNameOf(key); !name.empty()) {
        setChoice(name);
    }
    // A key without a button, other than kSortEquipmentId, leaves the choice as it is and applies
    // it again.
    callbackAddButton(nullptr);
}
