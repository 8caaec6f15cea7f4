/*
 * Switches the stage map's layout between two states, browsing the map and choosing from an open
 * quest list. Loading the layout records a resting place and an off-screen place for the list
 * frame and the key character button, and the later slides run between these. questSelectStart and
 * questSelectCancel are the paired entries: each swaps the buttons, fades the mask and starts the
 * slides. Area, stage and event mode are read from StoryManager at the time of each call, so it
 * must hold the right ids beforehand. Apart from that, the campaign display is rebuilt on every
 * update.
 */
#include "quest/StageSelectSceneLayer.h"

#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/master/StageMaster.h"
#include "engine/Fade.h"
#include "engine/Move.h"
#include "quest/AreaSelectSceneLayer.h"
#include "quest/StoryManager.h"

namespace {

// The layout's place of a node and the place just beyond the layout's right edge.
void framePlaces(const CSLoaderEx& layer, engine::Node* node, engine::Vec2& in, engine::Vec2& out) {
    // A missing node leaves both places as the caller had them.
    if (!node) return;
    in = node->position();
    const engine::Node* root = layer.root();
    const float w = root ? root->contentSize().width : layer.contentSize().width;
    // The anchor share of the width puts the node's left edge on the layout's right edge: with a
    // layout 640 wide and a node 200 wide anchored at 0.5, x is 740 and the node spans 640 to 840.
    out = engine::Vec2(w + node->contentSize().width * node->anchor().x, in.y);
}

}  // namespace

bool StageSelectSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    StoryManager* story = StoryManager::getOrCreate();
    setLabelString("left_bg.area_name", AreaMaster::getOrCreate()->getValueFromPrimaryKey(story->getAreaId())->name());
    if (engine::Node* frame = searchChild("quest_table_bg")) {
        // The places must be taken before the frame is moved, since the resting place is read from
        // its current position.
        framePlaces(*this, frame, questTableIn_, questTableOut_);
        frame->setPosition(questTableOut_);
    }
    framePlaces(*this, searchChild("key_character_button"), keyCharacterIn_, keyCharacterOut_);
    if (engine::Node* mask = searchChild("mask")) mask->setOpacity(0);
    std::vector<std::string> hidden{"stage_select_button", "key_character_button"};
    if (!story->openEventMode()) hidden.push_back("event_button");
    // The list goes by reference and can be changed there, so this has to come before the list is
    // applied.
    setVipRank(hidden);
    setVisibleFromNameList(hidden, false, false);
    setCampaignView();
    scheduleUpdate();
    return true;
}

void StageSelectSceneLayer::setVipRank(std::vector<std::string>& names) { AreaSelectSceneLayer::setVipRankView(names); }

void StageSelectSceneLayer::setCampaignView() {
    const int areaId = StoryManager::getOrCreate()->getAreaId();
    const int c = AreaCampaignMaster::getOrCreate()->getCampaignId(areaId);
    std::vector<std::string> hidden;
    if (c == 0) {
        hidden.push_back("campaign_frame");
    } else {
        // The ids are probed upward from 1 and the first gap ends the loop, so the layout must
        // number them without holes.
        for (int i = 1; optionalChild("campaign_frame.id" + std::to_string(i)); ++i) {
            if (i != c) hidden.push_back("campaign_frame.id" + std::to_string(i));
        }
        const std::vector<std::string> units{"campaign_frame.time_unit1", "campaign_frame.time_unit2",
                                             "campaign_frame.time_unit3", "campaign_frame.time_unit4"};
        // All four units are shown again first, because an earlier pass hid three of them; when
        // hours give way to minutes, the third unit has to come back.
        setVisibleFromNameList(units, true, true);
        const auto [unit, number] = AreaCampaignMaster::getOrCreate()->getCampaignTime(areaId);
        setLabelString("campaign_frame.time", number);
        // Days (0) or none (-1) keep the first unit, hours the second, minutes the third,
        // seconds the fourth.
        const int kept = unit == -1 ? 0 : unit;
        // A unit of 2 keeps time_unit3 and hides the other three.
        if (kept >= 0 && kept <= 3) {
            for (int i = 0; i < 4; ++i) {
                if (i != kept) hidden.push_back(units[i]);
            }
        }
    }
    // Hiding comes last so that it overrides the units shown above.
    setVisibleFromNameList(hidden, false, true);
}

void StageSelectSceneLayer::update(float dt) {
    CSLoaderEx::update(dt);
    setCampaignView();
}

// Needs StoryManager to hold a stage id that has a master row.
bool StageSelectSceneLayer::currentStageIsSideStory() const {
    return StageMaster::getOrCreate()->getValueFromPrimaryKey(StoryManager::getOrCreate()->getStageId())->isSideStory();
}

void StageSelectSceneLayer::questSelectStart() {
    setVisibleFromNameList({"area_select_button"}, false, false);
    setVisibleFromNameList({"stage_select_button"}, true, true);
    if (currentStageIsSideStory()) setVisibleFromNameList({"key_character_button"}, true, true);
    setMaskFade(kMaskOpacity);
    questTableFrameIn();
    if (StoryManager::getOrCreate()->openEventMode()) {
        // Fading changes only the opacity, so the button is also disabled to stop it taking taps
        // while unseen.
        setButtonEnable("event_button", false);
        if (engine::Node* button = searchChild("event_button")) button->runAction(engine::Fade::out(fadeTime_));
    }
}

void StageSelectSceneLayer::questTableFrameIn() {
    if (engine::Node* frame = searchChild("quest_table_bg")) {
        // Starting from the outer place makes the frame travel the full way in, wherever it last
        // stood.
        frame->setPosition(questTableOut_);
        frame->runAction(engine::Move::to(slideTime_, questTableIn_));
    }
    if (currentStageIsSideStory()) {
        setButtonEnable("key_character_button", true);
        if (engine::Node* button = searchChild("key_character_button")) {
            button->setPosition(keyCharacterOut_);
            button->runAction(engine::Move::to(slideTime_, keyCharacterIn_));
        }
    }
}

void StageSelectSceneLayer::questSelectCancel() {
    setScrollViewTouchEnabled("scroll_view", true);
    setVisibleFromNameList({"area_select_button"}, true, true);
    setVisibleFromNameList({"stage_select_button", "key_character_button"}, false, false);
    setMaskFade(0);
    questTableFrameOut();
    if (StoryManager::getOrCreate()->openEventMode()) {
        setButtonEnable("event_button", true);
        if (engine::Node* button = searchChild("event_button")) button->runAction(engine::Fade::in(fadeTime_));
    }
}

void StageSelectSceneLayer::questTableFrameOut() {
    if (engine::Node* frame = searchChild("quest_table_bg")) frame->runAction(engine::Move::to(slideTime_, questTableOut_));
    // The held stage must still be the one whose list was opened, or the button's slide will not
    // match the one that brought it in.
    if (currentStageIsSideStory()) {
        setButtonEnable("key_character_button", false);
        if (engine::Node* button = searchChild("key_character_button")) {
            button->runAction(engine::Move::to(slideTime_, keyCharacterOut_));
        }
    }
}

void StageSelectSceneLayer::setMaskFade(uint8_t opacity) {
    engine::Node* mask = searchChild("mask");
    if (!mask) return;
    // Clearing the mask takes half as long as darkening it: with a fadeTime_ of 0.4, 0.4 s in and
    // 0.2 s out.
    mask->runAction(engine::Fade::to(opacity != 0 ? fadeTime_ : fadeTime_ / 2, opacity));
}

void StageSelectSceneLayer::scrollToPosition(float duration, const engine::Vec2& point, float rate) {
    CSLoaderEx::scrollToPosition("scroll_view", duration, point, {0.5f, 0.35f}, rate);
}
