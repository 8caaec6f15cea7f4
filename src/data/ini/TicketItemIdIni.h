#pragma once

#include <string>

#include "data/ini/BaseDataIniFiles.h"
#include "lib/BaseSingle.h"

// The rule table "/item/ticket/item_id": which item is the ticket a feature accepts in place of
// gold or stones. Every id is 0 before the first load; a load sets all fourteen, -1 for a key the
// table lacks.
class TicketItemIdIni : public BaseDataIniFiles, public BaseSingle<TicketItemIdIni> {
public:
    std::string getIniFilePathName() override { return "/item/ticket/item_id"; }
    // The ids stay until a load sets them anew.
    void delValue() override {}
    void setValue(const engine::ValueMap& table) override;
    // The key's integer, or -1 when the reply lacks it.
    static void setData(const engine::ValueMap& reply, const char* key, int& id);

    virtual int getEquipmentRefiningId() const { return equipmentRefiningId_; }
    virtual int getEquipmentChangeId() const { return equipmentChangeId_; }
    virtual int getEquipmentEnchantId() const { return equipmentEnchantId_; }
    virtual int getEquipmentCreateShortId() const { return equipmentCreateShortId_; }
    virtual int getSewingId() const { return sewingId_; }
    virtual int getAvatarDefaultId() const { return avatarDefaultId_; }
    virtual int getStatusResetId() const { return statusResetId_; }
    virtual int getGachaStone1() const { return gachaStone1_; }
    virtual int getGachaStone2() const { return gachaStone2_; }
    virtual int getGachaStone3() const { return gachaStone3_; }
    virtual int getContinue() const { return continue_; }
    virtual int getActptHeal() const { return actptHeal_; }
    virtual int getActptHealHalf() const { return actptHealHalf_; }
    virtual int getBribe() const { return bribe_; }

private:
    int equipmentRefiningId_ = 0;
    int equipmentChangeId_ = 0;
    int equipmentEnchantId_ = 0;
    int equipmentCreateShortId_ = 0;
    int sewingId_ = 0;
    int avatarDefaultId_ = 0;
    int statusResetId_ = 0;
    int gachaStone1_ = 0;
    int gachaStone2_ = 0;
    int gachaStone3_ = 0;
    int continue_ = 0;
    int actptHeal_ = 0;
    int actptHealHalf_ = 0;
    int bribe_ = 0;
};
