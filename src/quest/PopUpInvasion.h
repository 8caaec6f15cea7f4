#pragma once

#include <map>
#include <vector>

#include "quest/QuestPopup.h"

namespace engine {
class Label;
}

// The team sent to an invasion stage: five slots, each tapped to pick a character from the
// character box, and their total cost against the limit of 100. The stage map binds the send
// button ("add_button") and reads the chosen characters to send the entry.
class PopUpInvasion : public QuestPopup {
public:
    static constexpr int kSlots = 5;
    static constexpr int kCostMax = 100;
    // The tag of the character icon placed in a slot.
    static constexpr int kIconTag = 999;
    static constexpr const char* kCostFrame = "image/UI/frame/00_base/basic_frame07.png";
    // The picker's show mode for an invasion slot.
    static constexpr int kPickMode = 3;

    static PopUpInvasion* create() { return engine::createObject<PopUpInvasion>(); }
    bool init();
    using CSPopup::init;

    // Fills the popup for the stage, every slot empty, and opens it.
    void open(int stageId);
    using CSPopup::open;
    int getStageID() const { return stageId_; }
    // Slot (1 to 5) -> u_id, 0 for an empty slot; every slot is present.
    const std::map<int, int>& getCharaList() const { return chara_; }
    // Redraws the slots' icons and the total cost.
    void createIcon();
    // A tap on a slot: the character box picks its member.
    void callbackCharaIcon(int slot);
    int totalCost() const;
    engine::Label* costLabel() const { return costLabel_; }

private:
    std::map<int, int> chara_;
    int stageId_ = 0;
    engine::Label* costLabel_ = nullptr;  // in the cost frame
};
