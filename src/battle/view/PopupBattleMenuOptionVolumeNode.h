#pragma once

#include "engine/Geometry.h"
#include "ui/CSLoaderEx.h"

namespace engine::ui {
class Slider;
}

// The option popup's three volume sliders (music, effects, voices), each with its level 0 to 10
// beside it. A slider that crosses into another tenth applies that level to the audio
// categories at once and plays a sample of it.
class PopupBattleMenuOptionVolumeNode : public CSLoaderEx {
public:
    static constexpr const char* kLayout = "csb/battle/90213_battle_menu_popup_00_node.csb";
    static constexpr const char* kBgmSliderPath = "base_menu_line03_14.Slider_1";
    static constexpr const char* kSeSliderPath = "base_menu_line03_14.Slider_1_0";
    static constexpr const char* kVoiceSliderPath = "base_menu_line03_14.Slider_1_0_0";
    static constexpr const char* kBgmLabelPath = "base_menu_line03_14.base_menu_frame05_43.text_1_0";
    static constexpr const char* kSeLabelPath = "base_menu_line03_14.base_menu_frame05_43_0.text_1_0_0";
    static constexpr const char* kVoiceLabelPath = "base_menu_line03_14.base_menu_frame05_43_0_0.text_1_0_0_0";
    // The sample of a new level: seMain's cue 34.
    static constexpr int kSampleCueId = 34;
    // At the content scale.
    static constexpr float kSectionWidth = 817;
    static constexpr float kSectionHeight = 268;

    // creation: null when the layout does not load
    static PopupBattleMenuOptionVolumeNode* create();
    virtual bool init();
    using CSLoaderEx::init;
    PopupBattleMenuOptionVolumeNode() = default;
    ~PopupBattleMenuOptionVolumeNode() override;

    // Levels and sliders together, without a sample or a change of the audio categories.
    void setViewData(int bgm, int se, int voice);
    virtual int getBGM() const { return bgm_; }
    virtual int getSE() const { return se_; }
    virtual int getVoice() const { return voice_; }
    void setBGM(int level);
    void setSE(int level);
    void setVoice(int level);

    // state
    const engine::Size& getSectionSize() const { return sectionSize_; }

private:
    enum class Kind { Bgm, Se, Voice };
    void listenTo(const char* path, Kind kind);
    void sliderChanged(engine::ui::Slider* slider, Kind kind);
    int& levelOf(Kind kind);

    engine::Size sectionSize_;
    int bgm_ = 0;
    int se_ = 0;
    int voice_ = 0;
};
