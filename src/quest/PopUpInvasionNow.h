#pragma once

#include <string>

#include "quest/QuestPopup.h"

namespace engine {
class Node;
}

// An invasion under way: the stage, how far it has come and the five characters sent. The stage
// map binds the withdraw button ("escape_button").
class PopUpInvasionNow : public QuestPopup {
public:
    static constexpr int kSlots = 5;
    // The tag of the character icon placed in a slot.
    static constexpr int kIconTag = 999;
    static constexpr const char* kProgress = "background.progress_data.progress_bar";

    static PopUpInvasionNow* create() { return engine::createObject<PopUpInvasionNow>(); }
    bool init() { return initQuestPopup("PopUpInvasionNow", {"escape_button", "cancel_button"}) && bindCancel(); }
    using CSPopup::init;

    // Fills the popup from the stage's invasion row and opens it.
    void open(int stageId);
    using CSPopup::open;
    int getStageID() const { return stageId_; }
    // Progress ÷ the stage's invasion_num, in percent.
    static float progressPercent(int stageId);
    // The percent as the popup writes it: up to six significant digits and "%".
    static std::string percentText(float percent);
    // The character's icon in an invasion slot, as wide as the slot and in its middle, under
    // kIconTag (an earlier one removed first); none for u_id 0.
    static void placeCharaIcon(engine::Node* slot, int uId);
    // The five slots "background.chara_icon1".."5" of an invasion popup from the stage's row.
    static void fillSlots(CSLoaderEx* popup, int stageId);

private:
    bool bindCancel() {
        setCloseButtonCallback("cancel_button");
        return true;
    }

    int stageId_ = 0;
    std::string messageSuffix_;
    bool messageRead_ = false;
};
