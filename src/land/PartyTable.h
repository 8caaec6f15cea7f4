#pragma once

#include <vector>

#include "startup/InformationData.h"
#include "ui/CSTableView.h"

// The information building's recommended parties of the day: the recommending player's face (a
// tap opens their profile with the friend request button), up to five characters and the three
// theme skills. It keeps its own copy of the parties.
class PartyTable : public CSTableView {
public:
    static constexpr const char* kCellFile = "csb/land/LandDailyPartyItemLayer.csb";
    static constexpr engine::Size kViewSize{413, 230};
    static constexpr engine::Size kCellSize{413, 236.83f};
    static constexpr int kCharacterSlots = 5;
    static constexpr int kThemeSkillSlots = 3;

    static PartyTable* create() { return engine::createObject<PartyTable>(); }
    bool init() override;
    using CSTableView::init;
    PartyTable() = default;

    engine::Size cellSizeForTable(engine::ui::TableView*) override { return kCellSize; }
    size_t numberOfCellsInTableView(engine::ui::TableView*) override { return parties_.size(); }
    void csbDataConvert(CSLoaderEx* layout, size_t index) override;
    void callbackIconTouch(engine::Node* icon, size_t index);

    const std::vector<InformationData::RecommendedParty>& getParties() const { return parties_; }

private:
    std::vector<InformationData::RecommendedParty> parties_;
};
