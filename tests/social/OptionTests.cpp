/*
 * Checks the option screen's sliders and check boxes against the account's record, the sounds they
 * cause and the settings sent on leaving. The sound system is started and its effect sheet loaded
 * before a screen opens, and the tests then read the playbacks and category volumes the sound kit
 * has recorded. Settings go to the server when the screen exits, so a test has to go through
 * leave() before it looks at the request.
 */
#include "MenuScreenTestSupport.h"
#include "audio/SoundKit.h"
#include "core/Sound.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "social/OptionScene.h"

namespace {

using menutest::MenuScreenTest;

class OptionTest : public MenuScreenTest {
protected:
    void SetUp() override {
        MenuScreenTest::SetUp();
        engine::Settings::shared().setString(Sound::kBankKeySetting, "");
        Sound::createInstance();
        // samples() recognises the sample by this sheet's path, so the sheet is loaded before any
        // screen can play from it.
        Sound::getOrCreate()->loadAcbFile(Sound::kSeMain, nullptr);
    }
    // Counts the playbacks that match both the cue id and the sheet, as an id alone could also
    // belong to another sheet. The records are not cleared here, so later checks compare with a
    // count taken before.
    static size_t samples() {
        size_t n = 0;
        for (const audio::PlaybackRecord& record : audio::SoundKit::shared().records()) {
            n += record.cueId == OptionScene::kSampleCue && record.sheetPath.find("seMain") != std::string::npos;
        }
        return n;
    }
    // Gives -1 for a category that does not exist, which no volume check can mistake for a real
    // level.
    static float category(int id) {
        const auto* found = audio::SoundKit::shared().category(id);
        return found ? found->volume : -1.0f;
    }
    // Turns a percentage of the slider's width into a world point at half its height: 61 percent
    // of a width of 200 is x = 122.
    static engine::Vec2 sliderPoint(engine::ui::Slider* slider, int percent) {
        const engine::Size size = slider->contentSize();
        return slider->toWorldSpace(engine::Vec2(size.width * static_cast<float>(percent) / 100.0f, size.height / 2));
    }
    OptionScene* openOptions() {
        OptionScene* options = open<OptionScene>("option");
        EXPECT_NE(options, nullptr);
        return options;
    }
    // Leaves through the return button, so that the screen exits.
    void leave(OptionScene* options) {
        tap(options->layout(), "btn_return");
        settle();
        ASSERT_EQ(makers.count("home"), 1);
        EXPECT_EQ(makers.calls[0].args.at("view").asInt(), 3);
        // The home double makes no scene: the options leave the running scene as a person's switch would.
        engine::Handle<OptionScene> held(options);
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(engine::Scene::create(), kTransitionAnimationCurtain);
        ASSERT_TRUE(stepUntil([held] { return !held->isRunning(); }));
        // Leaving may send the settings. Their reply is awaited so that the caller finds the
        // request recorded.
        ASSERT_TRUE(waitForIdle());
    }
};

TEST_F(OptionTest, TheRecordSetsTheSlidersAndTheChecks) {
    play("menus");
    OptionScene* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->bgm().step(), 6);
    EXPECT_EQ(options->se().step(), 5);
    EXPECT_EQ(options->voice().step(), 4);
    // A step is a tenth of the slider: step 6 stands at 60 percent, and the label shows the step
    // rather than the percentage.
    EXPECT_EQ(options->bgm().slider()->percent(), 60);
    EXPECT_EQ(options->voice().label()->string(), "4");
    CSLoaderEx* layout = options->layout();
    EXPECT_TRUE(layout->isCheckBoxSelected("options.notification_panel.info_notify_check"));
    EXPECT_FALSE(layout->isCheckBoxSelected("options.notification_panel.actpt_recover_check"));
    EXPECT_FALSE(layout->isCheckBoxSelected(OptionScene::kSkipCheckPath));
    EXPECT_EQ(samples(), 0u) << "showing the record plays nothing";
    shoot("option");
}

TEST_F(OptionTest, DraggingShowsTheStepSnapsOnReleaseAndPlaysTheSampleOncePerStep) {
    play("menus");
    OptionScene* options = openOptions();
    ASSERT_NE(options, nullptr);
    engine::ui::Slider* music = options->bgm().slider();
    // Steps round down: 61 and 69 percent are both step 6, which is already set, and 95 percent is
    // step 9, not 10.
    touches.press(sliderPoint(music, 61));
    touches.move(sliderPoint(music, 69));
    EXPECT_EQ(samples(), 0u) << "within one step nothing plays";
    touches.move(sliderPoint(music, 95));
    EXPECT_EQ(options->bgm().label()->string(), "9");
    // The jump from step 6 to 9 plays one sample, not one for each step passed over.
    EXPECT_EQ(samples(), 1u);
    EXPECT_FLOAT_EQ(category(0), 0.9f);
    // The music slider drives two categories, and both have to follow it.
    EXPECT_FLOAT_EQ(category(5), 0.9f);
    touches.release(sliderPoint(music, 95));
    // Letting go moves the knob from 95 back to the step's own 90 percent. The step stays 9, so no
    // further sample plays.
    EXPECT_EQ(music->percent(), 90);
    EXPECT_EQ(samples(), 1u);

    const struct {
        const OptionSceneSlider* slider;
        std::vector<int> categories;
    } cases[] = {{&options->se(), {1, 3}}, {&options->voice(), {2, 4, 6}}};
    for (const auto& c : cases) {
        const size_t before = samples();
        // A press and release on one spot is enough to set a step. The record has 5 and 4 here, so
        // step 2 is a change for both sliders and each plays one sample.
        touches.press(sliderPoint(c.slider->slider(), 20));
        touches.release(sliderPoint(c.slider->slider(), 20));
        EXPECT_EQ(c.slider->step(), 2);
        EXPECT_EQ(samples(), before + 1);
        for (int id : c.categories) {
            // Categories the loaded sound data lacks report -1 and are passed over.
            if (category(id) >= 0) EXPECT_FLOAT_EQ(category(id), 0.2f) << id;
        }
    }
    leave(options);
    const engine::ValueMap setting = sent(UserSetting::kSetSettingPath);
    // Guards the lookups below, since at() throws on a missing key.
    ASSERT_FALSE(setting.empty());
    EXPECT_EQ(setting.at("bgm").asInt(), 9);
    EXPECT_EQ(setting.at("se").asInt(), 2);
    EXPECT_EQ(setting.at("voice").asInt(), 2);
    EXPECT_EQ(setting.at("notification").asInt(), 1);
}

TEST_F(OptionTest, LeavingUnchangedSendsNothing) {
    play("menus");
    OptionScene* options = openOptions();
    ASSERT_NE(options, nullptr);
    leave(options);
    // Neither opening the screen nor leaving it counts as a change, so an untouched record is not
    // sent back.
    EXPECT_EQ(sentCount(UserSetting::kSetSettingPath), 0u);
}

TEST_F(OptionTest, UncheckingEveryNotificationSendsZero) {
    play("menus");
    OptionScene* options = openOptions();
    ASSERT_NE(options, nullptr);
    tap(options->layout(), "options.notification_panel.info_notify_check");
    settle(0.2f);
    ASSERT_FALSE(options->layout()->isCheckBoxSelected("options.notification_panel.info_notify_check"));
    leave(options);
    const engine::ValueMap setting = sent(UserSetting::kSetSettingPath);
    ASSERT_FALSE(setting.empty());
    // Only the info check was set, which the server knows as 1, so clearing it leaves 0. The
    // untouched values travel along as they were, such as bgm at 6.
    EXPECT_EQ(setting.at("notification").asInt(), 0);
    EXPECT_EQ(setting.at("skip").asInt(), 0);
    EXPECT_EQ(setting.at("bgm").asInt(), 6);
}

}  // namespace
