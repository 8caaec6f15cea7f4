#pragma once

#include <string>

#include "core/SceneBase.h"
#include "social/OptionSceneSlider.h"

class CSLoaderEx;

// The options: the three volumes on sliders of eleven steps, heard at once with a sample sound,
// the four notification switches and the scenario skip. Everything goes to the server when the
// screen is left, and only when something changed.
class OptionScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "option";
    static constexpr const char* kLayoutFile = "csb/home/00310_home_options_00.csb";
    // The sample sound: the main effect sheet's cue 34.
    static constexpr int kSampleSheet = 5;
    static constexpr int kSampleCue = 34;
    static constexpr const char* kSkipCheckPath = "options.skip_setting_panel.scenario_check";

    static OptionScene* create() { return engine::createObject<OptionScene>(); }
    OptionScene() = default;
    ~OptionScene() override;
    void onEnter() override;
    void onExit() override;
    void attachSlider(OptionSceneSlider& slider, const std::string& sliderPath, const std::string& labelPath);
    void onPushedReturnButton();

    CSLoaderEx* layout() const { return layout_; }
    const OptionSceneSlider& bgm() const { return bgm_; }
    const OptionSceneSlider& se() const { return se_; }
    const OptionSceneSlider& voice() const { return voice_; }

private:
    CSLoaderEx* layout_ = nullptr;  // a child
    OptionSceneSlider bgm_;
    OptionSceneSlider se_;
    OptionSceneSlider voice_;
};
