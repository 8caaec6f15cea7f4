#pragma once

#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/equipment/campain": the workshop's six date-limited campaigns, a sale and a
// boost (or shortening) each for making, refining and slot enchanting.
class EquipmentCampainIni : public BaseDataIniFiles, public BaseSingle<EquipmentCampainIni> {
public:
    struct CampainData {
        int start = 0;  // Unix seconds
        int end = 0;
        std::string text;
        int rate = 0;  // percent; the sales carry none
        // Whether the last load carried the section: one it lacked never runs.
        bool present = false;
    };

    std::string getIniFilePathName() override { return "/equipment/campain"; }
    // The sections stay until a load sets them anew.
    void delValue() override {}
    // Every load overwrites all six sections.
    void setValue(const engine::ValueMap& table) override;

    const CampainData& getCreateSale() const { return createSale_; }
    const CampainData& getCreateShort() const { return createShort_; }
    const CampainData& getRefiningSale() const { return refiningSale_; }
    const CampainData& getRefiningBoost() const { return refiningBoost_; }
    const CampainData& getEnchantSale() const { return enchantSale_; }
    const CampainData& getEnchantBoost() const { return enchantBoost_; }

    // While the campaign runs (start inclusive, end exclusive; both bounds 0 or less: always).
    bool isCreateSale() const { return isRunning(createSale_); }
    bool isCreateShort() const { return isRunning(createShort_); }
    bool isRefiningSale() const { return isRunning(refiningSale_); }
    bool isRefiningBoost() const { return isRunning(refiningBoost_); }
    bool isEnchantSale() const { return isRunning(enchantSale_); }
    bool isEnchantBoost() const { return isRunning(enchantBoost_); }

private:
    static bool isRunning(const CampainData& campain);

    CampainData createSale_;
    CampainData createShort_;
    CampainData refiningSale_;
    CampainData refiningBoost_;
    CampainData enchantSale_;
    CampainData enchantBoost_;
};
