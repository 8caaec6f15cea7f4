/*
 * Shows the player's saved options and hands them back when the screen is left. onEnter puts the
 * UserSetting record onto three sliders and five check boxes, and onExit reads the same controls
 * into a copy of the record, so in between the controls alone hold the choices.
 * notificationChecks() serves both directions, which keeps every box on its own bit. Volumes do
 * not wait for the exit: the slider callbacks pass each new step to Sound at once.
 */
#include "social/OptionScene.h"

#include <utility>
#include <vector>

#include "core/Sound.h"
#include "data/user/UserSetting.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"

namespace {

// The notification switches and their bits of "push_notification_flg".
const std::vector<std::pair<const char*, int>>& notificationChecks() {
    static const std::vector<std::pair<const char*, int>> checks = {
        {"options.notification_panel.info_notify_check", 1},
        {"options.notification_panel.actpt_recover_check", 2},
        {"options.notification_panel.blacksmith_comp_check", 4},
        {"options.notification_panel.evil_spirit_check", 8},
    };
    return checks;
}

// The sound categories each volume sets.
const std::vector<int> kMusicCategories = {0, 5};
const std::vector<int> kSoundCategories = {1, 3};
const std::vector<int> kVoiceCategories = {2, 4, 6};

}  // namespace

OptionScene::~OptionScene() = default;

void OptionScene::onEnter() {
    SceneBase::onEnter();
    if (layout_) return;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {},
        [this] { onPushedReturnButton(); });
    if (!layout_) return;
    const UserSettingValue* setting = UserSetting::getOrCreate()->getValue();
    // Without a saved record the controls show the values of a default one.
    const UserSettingValue record = setting ? *setting : UserSettingValue();
    struct Volume {
        OptionSceneSlider& slider;
        const char* sliderPath;
        const char* labelPath;
        int value;
        const std::vector<int>& categories;
    };
    for (const Volume& volume : {Volume{bgm_, "//bgm_volume_slider", "//bgm_volume_label", record.getBgmVolume(), kMusicCategories},
                                 Volume{se_, "//se_volume_slider", "//se_volume_label", record.getSeVolume(), kSoundCategories},
                                 Volume{voice_, "//voice_volume_slider", "//voice_volume_label", record.getVoiceVolume(),
                                        kVoiceCategories}}) {
        // Comes before setValue, which can only move a knob and write a label that are already
        // attached.
        attachSlider(volume.slider, volume.sliderPath, volume.labelPath);
        volume.slider.setValue(volume.value);
        // The callback outlives this loop, so it must not refer to `volume`, which is gone
        // afterwards. This reference leads to one of the constant lists above, which stay.
        const std::vector<int>& categories = volume.categories;
        volume.slider.setCallback([&categories](int step) {
            Sound* sound = Sound::getOrCreate();
            // Steps 0 to 10 become 0.0 to 1.0, so step 7 sets 0.7 for each category of the slider.
            for (int category : categories) sound->setCategoryVolume(category, static_cast<float>(step) / 10.0f);
            sound->play(kSampleSheet, kSampleCue, 0, {});
        });
    }
    for (const auto& [path, bit] : notificationChecks()) {
        // Each box tests its own bit: a flag of 5 is 1 + 4 and checks the first and the third box.
        layout_->setCheckBoxSelected(path, (record.getPushNotificationFlg() & bit) != 0);
    }
    layout_->setCheckBoxSelected(kSkipCheckPath, record.getSkipFlg() != 0);
    layout_->setCommonButtonCallbackShort("btn_return", [this](engine::Node*) { onPushedReturnButton(); });
    if (ScrollBar* bar = layout_->createScrollBar("options", false, 5)) {
        // The bar is cut to 90 % of its length and lowered by 5 % of its content height, half of
        // what was cut.
        bar->setScaleY(bar->scaleY() * 0.9f);
        bar->setPositionY(bar->positionY() - bar->contentSize().height * 0.05f);
    }
}

// A path that finds nothing, or a node of another type, gives null. OptionSceneSlider accepts that
// and keeps its step without showing it.
void OptionScene::attachSlider(OptionSceneSlider& slider, const std::string& sliderPath, const std::string& labelPath) {
    if (!layout_) return;
    engine::Node* root = layout_->root();
    if (!root) return;
    // "//name": the first node of that name anywhere in the layout.
    slider.setSlider(dynamic_cast<engine::ui::Slider*>(root->findChild(sliderPath)));
    slider.setLabel(dynamic_cast<engine::ui::Text*>(root->findChild(labelPath)));
}

void OptionScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }

void OptionScene::onExit() {
    SceneBase::onExit();
    // Without the layout the sliders were never given the saved values, and their initial step 0
    // would be sent as all three volumes.
    if (!layout_) return;
    UserSetting* settings = UserSetting::getOrCreate();
    const UserSettingValue* current = settings->getValue();
    if (!current) return;
    // Starting from the whole record keeps the fields that have no control on this screen.
    UserSettingValue copy = *current;
    copy.setBgmVolume(bgm_.step());
    copy.setSeVolume(se_.step());
    copy.setVoiceVolume(voice_.step());
    // Built up from 0, so a box that is not checked clears its bit; the first and the third box
    // give 1 | 4 = 5.
    int notification = 0;
    for (const auto& [path, bit] : notificationChecks()) {
        if (layout_->isCheckBoxSelected(path)) notification |= bit;
    }
    copy.setPushNotificationFlg(notification);
    copy.setSkipFlg(layout_->isCheckBoxSelected(kSkipCheckPath) ? 1 : 0);
    settings->sendSetSettingRequest(copy);
}
