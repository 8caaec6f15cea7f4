#pragma once

#include <map>
#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/character/element_synthesis/material_data": what raising a character's
// element level consumes, by the character's element and its element level.
class ElementSynthesisMaterialDataIni : public BaseDataIniFiles, public BaseSingle<ElementSynthesisMaterialDataIni> {
public:
    struct MaterialData {
        int character_id = 0;
        int material_id = 0;
        int material_num = 0;
    };
    // element -> element level -> entry.
    using Materials = std::map<int, std::map<int, MaterialData>>;

    std::string getIniFilePathName() override { return "/character/element_synthesis/material_data"; }
    // The entries stay until a load sets them anew.
    void delValue() override {}
    // Each member that is an object is an element ("3"); its keys are a level, ".", and a field
    // name ("2.material_id"). Keys without a "." or a numeric level, and other field names, are
    // skipped.
    void setValue(const engine::ValueMap& table) override;

    const Materials& getMaterials() const { return materials_; }
    // The entry of the player's character: its master element and its element level; all 0 when
    // the table has none (or the player has no such character).
    MaterialData getMateiralData(int uId) const;

private:
    Materials materials_;
};
