/*
 * Turns slider movement into whole levels, labels and audio category volumes. A slider event
 * reaches sliderChanged, which compares the new level with the stored one and, on a difference,
 * stores it, sets the volumes and plays the sample. setViewData fills levels, labels and sliders
 * from given values and leaves the audio alone.
 */
#include "battle/view/PopupBattleMenuOptionVolumeNode.h"

#include "core/Sound.h"
#include "engine/Director.h"
#include "engine/ui/Slider.h"

PopupBattleMenuOptionVolumeNode* PopupBattleMenuOptionVolumeNode::create() {
    return engine::createObject<PopupBattleMenuOptionVolumeNode>();
}

PopupBattleMenuOptionVolumeNode::~PopupBattleMenuOptionVolumeNode() = default;

bool PopupBattleMenuOptionVolumeNode::init() {
    if (!CSLoaderEx::init(kLayout, nullptr)) return false;
    const float scale = engine::Director::shared().contentScaleFactor();
    sectionSize_ = engine::Size(kSectionWidth / scale, kSectionHeight / scale);
    setContentSize(sectionSize_);
    // The levels alone are reset here; the labels keep the layout's text until setViewData or a
    // slider writes them.
    bgm_ = se_ = voice_ = 0;
    listenTo(kBgmSliderPath, Kind::Bgm);
    listenTo(kSeSliderPath, Kind::Se);
    listenTo(kVoiceSliderPath, Kind::Voice);
    return true;
}

void PopupBattleMenuOptionVolumeNode::listenTo(const char* path, Kind kind) {
    auto* slider = searchChild<engine::ui::Slider>(path);
    if (!slider) return;
    slider->setSliderCallback([this, kind](engine::ui::Slider* sender, engine::ui::SliderEvent event) {
        if (event == engine::ui::SliderEvent::PercentChanged) sliderChanged(sender, kind);
    });
}

int& PopupBattleMenuOptionVolumeNode::levelOf(Kind kind) {
    switch (kind) {
        case Kind::Bgm: return bgm_;
        case Kind::Se: return se_;
        case Kind::Voice: break;
    }
    return voice_;
}

void PopupBattleMenuOptionVolumeNode::sliderChanged(engine::ui::Slider* slider, Kind kind) {
    // Integer division drops the remainder: 37 percent is level 3, dragging on to 39 changes
    // nothing, and 40 gives level 4 and volume 0.4.
    const int level = slider->percent() / 10;
    if (level == levelOf(kind)) return;
    switch (kind) {
        case Kind::Bgm: setBGM(level); break;
        case Kind::Se: setSE(level); break;
        case Kind::Voice: setVoice(level); break;
    }
    Sound* sound = Sound::getOrCreate();
    const float volume = static_cast<float>(level) / 10.0f;
    // A slider may drive more than one category: music sets 0 and 5, effects 1 and 3, voices 2
    // alone.
    switch (kind) {
        case Kind::Bgm:
            sound->setCategoryVolume(0, volume);
            sound->setCategoryVolume(5, volume);
            break;
        case Kind::Se:
            sound->setCategoryVolume(1, volume);
            sound->setCategoryVolume(3, volume);
            break;
        case Kind::Voice: sound->setCategoryVolume(2, volume); break;
    }
    // Played after the volumes are set, with the same cue for all three sliders.
    sound->play(Sound::kSeMain, kSampleCueId, 0, {});
}

void PopupBattleMenuOptionVolumeNode::setViewData(int bgm, int se, int voice) {
    // Levels are stored before the sliders move: should setPercent raise PercentChanged,
    // sliderChanged finds 70 / 10 equal to the stored 7 and returns without a sample.
    setBGM(bgm);
    setSE(se);
    setVoice(voice);
    const std::pair<const char*, int> sliders[] = {{kBgmSliderPath, bgm}, {kSeSliderPath, se}, {kVoiceSliderPath, voice}};
    for (const auto& [path, level] : sliders) {
        if (auto* slider = searchChild<engine::ui::Slider>(path)) slider->setPercent(level * 10);
    }
}

void PopupBattleMenuOptionVolumeNode::setBGM(int level) {
    bgm_ = level;
    setLabelStringFromInt(kBgmLabelPath, level);
}

void PopupBattleMenuOptionVolumeNode::setSE(int level) {
    se_ = level;
    setLabelStringFromInt(kSeLabelPath, level);
}

void PopupBattleMenuOptionVolumeNode::setVoice(int level) {
    voice_ = level;
    setLabelStringFromInt(kVoiceLabelPath, level);
}
