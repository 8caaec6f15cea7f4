#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "ui/CSLoaderEx.h"

// The option popup's three switches: auto play, keep auto and auto uses skills. Auto is reported
// to the battle scene the moment it changes; the other two are read back when the popup closes.
class PopupBattleMenuOptionButtonNode : public CSLoaderEx {
public:
    static constexpr const char* kLayout = "csb/battle/90213_battle_menu_popup_01_node.csb";
    static constexpr const char* kAutoCheckPath = "base_menu_line02_13_0.option_frame02_57_0_1_0_0_0.check_2";
    static constexpr const char* kAutoKeepCheckPath = "base_menu_line02_13_0.option_frame02_57_0_1_0_0_0_0.check_3";
    static constexpr const char* kAutoSkillCheckPath =
        "base_menu_line02_13_0.option_frame02_57_0_1_0_0_0_0_0.check_4";
    // At the content scale.
    static constexpr float kSectionWidth = 817;
    static constexpr float kSectionHeight = 426;
    using AutoCallback = std::function<void(bool)>;

    // creation: null when the layout does not load; the initial flags call nothing
    static PopupBattleMenuOptionButtonNode* create(bool isAuto, bool isAutoKeep, bool isAutoSkill,
                                                   AutoCallback autoCallback);
    bool init(bool isAuto, bool isAutoKeep, bool isAutoSkill, AutoCallback autoCallback);
    using CSLoaderEx::init;
    PopupBattleMenuOptionButtonNode() = default;
    ~PopupBattleMenuOptionButtonNode() override;

    // The flags and their check boxes; the auto flag is reported through the callback.
    void setViewData(bool isAuto, bool isAutoKeep, bool isAutoSkill);
    virtual bool getIsAuto() const { return isAuto_; }
    virtual bool getIsAutoKeep() const { return isAutoKeep_; }
    virtual bool getIsAutoSkill() const { return isAutoSkill_; }
    void setIsAuto(bool isAuto);
    void setIsAutoKeep(bool isAutoKeep) { isAutoKeep_ = isAutoKeep; }
    void setIsAutoSkill(bool isAutoSkill) { isAutoSkill_ = isAutoSkill; }

    // callbacks
    void setAutoCallback(AutoCallback callback) { autoCallback_ = std::move(callback); }

    // state
    const engine::Size& getSectionSize() const { return sectionSize_; }

private:
    void listenTo(const char* path, bool selected, void (PopupBattleMenuOptionButtonNode::*setter)(bool));

    engine::Size sectionSize_;
    AutoCallback autoCallback_;
    bool isAuto_ = false;
    bool isAutoKeep_ = false;
    bool isAutoSkill_ = false;
};
