#pragma once

#include <functional>
#include <map>
#include <string>

#include "ui/CSSortPopUp.h"

// The popup that sorts the material grid by rarity or kind, or shows one kind (plant, ore,
// liquid, relic, crystal); no button chosen sorts by material id. The warehouse list and the
// material sale share its save, so a choice carries over between them.
class MaterialSortPopup : public CSSortPopUp {
public:
    using SortCallback = std::function<void(int key)>;

    static constexpr const char* kFile = "csb/sort/PopUpMaterialSort.csb";
    static constexpr const char* kRoot = "background";
    static constexpr const char* kSortSaveFile = "E56C6D95-1A56-4AB2-A4EF-9FBA208884D6";

    static MaterialSortPopup* create(SortCallback callback) {
        return engine::createObject<MaterialSortPopup>(std::move(callback));
    }
    bool init(SortCallback callback);
    using CSSortPopUp::init;
    MaterialSortPopup() = default;

    void callbackAddButton(engine::Node* sender) override;
    // The list's key of a button name; 100 (by material id) for none.
    static int keyOf(const std::string& buttonName);

private:
    SortCallback sortCallback_;
};
