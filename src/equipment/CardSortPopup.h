#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/CSSortPopUp.h"

// The popup that filters the card list by kind (1 attack, 2 support, 3 hindrance, 4 composite;
// no button chosen shows every card). Its decided choice is a save of its own.
class CardSortPopup : public CSSortPopUp {
public:
    using SortCallback = std::function<void(int kind)>;

    static constexpr const char* kFile = "csb/sort/PopUpCardSort.csb";
    static constexpr const char* kRoot = "background";
    static constexpr const char* kCardSortSaveFile = "5FC450F0-3195-4676-A261-1BA22993A912";

    static CardSortPopup* create(SortCallback callback) { return engine::createObject<CardSortPopup>(std::move(callback)); }
    bool init(SortCallback callback);
    using CSSortPopUp::init;
    CardSortPopup() = default;

    void callbackAddButton(engine::Node* sender) override;
    // The kind of the current choice; 0 for none.
    int currentKind() const;

private:
    SortCallback sortCallback_;
    std::map<std::string, int> kinds_;
};
