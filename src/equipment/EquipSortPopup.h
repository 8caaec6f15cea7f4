#pragma once

#include <functional>
#include <map>
#include <string>

#include "equipment/EquipList.h"
#include "ui/CSSortPopUp.h"

// The popup that chooses an equipment list's sort key. Its decided choice is one save shared by
// every screen that uses it (the equipment lists and the blacksmith's recipe list), applied again
// as soon as a screen creates the popup.
class EquipSortPopup : public CSSortPopUp {
public:
    using SortCallback = std::function<void(EquipList::SortKey)>;

    static constexpr const char* kFile = "csb/sort/PopUpEquipSort.csb";
    static constexpr const char* kRoot = "background";
    static constexpr const char* kSortSaveFile = "13E85B69-9359-4B4D-8F12-2D95AD89C2F8";

    static EquipSortPopup* create(SortCallback callback);
    bool init(SortCallback callback);
    using CSSortPopUp::init;
    EquipSortPopup() = default;

    // The base's apply: the owner's callback with the key of the current choice.
    void callbackAddButton(engine::Node* sender) override;
    // Disabling the applied key falls back to no key (9).
    void setButtonEnable(EquipList::SortKey key, bool enable);
    // Makes the key the current and decided choice and applies it.
    void setSortKey(EquipList::SortKey key);

    // The key of the current choice; 9 for none.
    EquipList::SortKey currentKey() const;
    static std::string buttonNameOf(EquipList::SortKey key);

private:
    SortCallback sortCallback_;
    std::map<std::string, EquipList::SortKey> keys_;
};
