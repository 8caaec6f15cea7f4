#pragma once

#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/synthesis/campain": two dated skill-experience campaigns of
// synthesis, one in percent and one adding a fixed amount per material.
class SynthesisCampainIni : public BaseDataIniFiles, public BaseSingle<SynthesisCampainIni> {
public:
    // One campaign; dates in Unix seconds, both 0 or less for always open.
    class Section {
    public:
        Section() = default;
        explicit Section(const engine::ValueMap& object, const char* amountKey);

        long start_date() const { return start_date_; }
        long end_date() const { return end_date_; }
        const std::string& text() const { return text_; }
        // The percent of the percent campaign, or the amount of the add campaign.
        int amount() const { return amount_; }
        bool isOpen() const;

    private:
        long start_date_ = 0;
        long end_date_ = 0;
        std::string text_;
        int amount_ = 0;
    };

    std::string getIniFilePathName() override { return "/character/synthesis/campain"; }
    void delValue() override;
    // "skill_exp_percent" ({"start_date", "end_date", "text", "percent"}) and "skill_exp_add"
    // (the same with "add"); a missing object reads as an empty campaign.
    void setValue(const engine::ValueMap& table) override;

    bool isCampainSkillPercent() const { return percent_.isOpen(); }
    bool isCampainSkillAdd() const { return add_.isOpen(); }
    const Section& getSkillExpPercent() const { return percent_; }
    const Section& getSkillExpAdd() const { return add_; }
    int getPercent() const { return percent_.amount(); }
    int getAdd() const { return add_.amount(); }
    // The label of the open campaign, the percent one first; empty when neither is open.
    std::string getCampainText() const;

private:
    Section percent_;
    Section add_;
};
