#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/master/GachaMasterValueEx.h"
#include "engine/Value.h"
#include "ui/CSPopup.h"

class ListViewEx;

// A summon's line-up: every character it may give, by rarity from the highest, first as rows of
// icons, then one row per character with its chance, and for paid summons the chance of each
// rarity. What a running campaign raises is marked.
class GachaListPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaListPopupLayer.csb";
    static constexpr const char* kTitleFile = "csb/gacha/GachaListPopupTitleLayer.csb";
    static constexpr const char* kIconFile = "csb/gacha/GachaListPopupIconLayer0%ld.csb";
    static constexpr const char* kCharaFile = "csb/gacha/GachaListPopupCharaLayer.csb";
    static constexpr const char* kRateFile = "csb/gacha/GachaListPopupRateLayer.csb";
    static constexpr const char* kMarkImage = "image/icon/summons_font01.png";
    static constexpr const char* kRateTitle = "Percent";
    static constexpr int kIconsPerRow = 5;
    static constexpr int kRateRows = 3;
    static constexpr engine::Size kListViewSize{380, 220};

    static GachaListPopup* create() { return engine::createObject<GachaListPopup>(); }
    bool init();
    using CSPopup::init;

    // Lists the line-up of the reply of "/gacha/get_gacha_character_list.php" for the summon's
    // stored row (its rates without a campaign) and opens.
    void open(const engine::ValueMap& reply, const GachaMasterValueEx& entry);
    using CSPopup::open;
    void callbackCloseButton(engine::Node* sender);

    // The fixed names of a rarity (1 to 4); "" for another.
    static std::string rarityName(int rarity);
    static std::string rarityShortName(int rarity);
    static std::string elementIconPath(int element);
    // A character's chance as the list shows it ("0.750%"); a rarity whose weights sum to 0
    // gives "0.000%".
    static std::string rateText(float priority, float prioritySum, int rarityRate);
    // The rates of rarities 1 to 4 in tenths of a percent; missing ones read 0.
    static std::vector<int> rarityRates(const std::string& text);

    ListViewEx* listView() const { return list_; }

private:
    struct Lineup {
        std::map<int, std::vector<int>> ids;  // rarity -> character ids, ascending
        std::map<int, float> priority;        // character id -> weight
    };
    static Lineup readLineup(const engine::Value& list);

    ListViewEx* list_ = nullptr;  // a child of the scroll node
};
