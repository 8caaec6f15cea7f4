#pragma once

#include <map>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/ring_config": the dark rings a character yields by rarity, used up
// in synthesis or sold.
class CharacterRingConfigIni : public BaseDataIniFiles, public BaseSingle<CharacterRingConfigIni> {
public:
    std::string getIniFilePathName() override { return "/character/ring_config"; }
    void delValue() override;
    // "synthesis_ring" and "sell_ring", each an object of decimal rarities; a missing one reads
    // as empty.
    void setValue(const engine::ValueMap& table) override;

    const std::map<int, int>& getSynthesisRing() const { return synthesisRing_; }
    const std::map<int, int>& getSellRing() const { return sellRing_; }
    // 0 for a rarity the table lacks.
    int getSynthesisRing(int rarity) const;
    int getSellRing(int rarity) const;

private:
    std::map<int, int> synthesisRing_;
    std::map<int, int> sellRing_;
};
