#pragma once

#include <vector>

#include "ui/UIFlashBase.h"

// The party runs off to the quest; now and then the main character kicks a member along.
class FlashQuestLeave : public UIFlashBase {
public:
    static constexpr const char* kWeaponImage = "chara_hime_graphic_weapon(ID).png";

    // The members of the party.
    static FlashQuestLeave* create(int partyId, const EndCallback& onEnd, bool hideMain);
    // These members, without the main character.
    static FlashQuestLeave* create(const std::vector<int>& memberIds, const EndCallback& onEnd);
    bool init(const std::vector<int>& memberIds, const EndCallback& onEnd, bool hideMain);
    using UIFlashBase::init;

    void charaHide(int slot);
};
