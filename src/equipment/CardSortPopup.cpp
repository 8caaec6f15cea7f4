/*
 * Turns the popup's named buttons into card kinds and passes the chosen kind to the callback.
 */
#include "equipment/CardSortPopup.h"

#include <vector>

bool CardSortPopup::init(SortCallback callback) {
    const std::vector<std::string> names = {"attack_button", "buff_button", "interference_button", "composite_button"};
    // The order of names decides the kinds: interference_button at index 2 becomes kind 3.
    for (size_t i = 0; i < names.size(); ++i) kinds_[names[i]] = static_cast<int>(i) + 1;
    sortCallback_ = std::move(callback);
    return CSSortPopUp::init(kFile, names, kRoot, kCardSortSaveFile);
}

int CardSortPopup::currentKind() const {
    auto it = kinds_.find(getNowChoice());
    return it == kinds_.end() ? 0 : it->second;
}

void CardSortPopup::callbackAddButton(engine::Node*) {
    if (sortCallback_) sortCallback_(currentKind());
}
