/*
 * Feeds event names to LWFSoundCommand and checks which names get a handler, which sheet types
 * come back and what the handlers do when run. The fixture's binder plays the part of an
 * animation: it stores handlers by name, and raise() runs one as if its event had been reached.
 * Binding works before a sheet is loaded, but the sheet must be loaded before a play handler runs.
 * The last test uses a real animation node instead of the map.
 */
#include "SoundTestsFixture.h"

#include "engine/RefCounted.h"
#include "engine/ReleasePool.h"
#include "lwf/Player.h"
#include "ui/LWFNodeEx.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using soundtest::SoundFixture;

// The handlers an animation would hold, by event name.
class SoundCommandTest : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sound();
        LWFSoundCommand::createInstance();
    }
    // Valid from the end of SetUp until destroyInstance(), so a test must not call it after that.
    LWFSoundCommand& command() { return *LWFSoundCommand::_instance; }
    LWFSoundCommand::CommandBinder binder() {
        return [this](const std::string& name, std::function<void()> handler) {
            // Counted apart from the handler, since a second binding of a name would overwrite the
            // first in the map unseen.
            ++bindings_[name];
            handlers_[name] = std::move(handler);
        };
    }
    void raise(const std::string& name) {
        // Without this check operator[] would add an empty function, and calling that throws. A
        // failed ASSERT leaves just this helper, so the calling test carries on.
        ASSERT_TRUE(handlers_.count(name)) << name;
        handlers_[name]();
    }

    std::map<std::string, int> bindings_;
    std::map<std::string, std::function<void()>> handlers_;
};

TEST_F(SoundCommandTest, PlayAndStopEventsOfOneSheetGiveThatSheetOnce) {
    const auto types = command().setSoundCallbackAll({"seMain_tap", "seMain_tap_stop", "start_end"}, binder());
    // start_end has the form of a play event, but no sheet is called start, so it adds neither
    // type nor binding.
    EXPECT_EQ(types, (std::vector<int>{Sound::kSeMain}));
    EXPECT_EQ(bindings_, (std::map<std::string, int>{{"seMain_tap", 1}, {"seMain_tap_stop", 1}}));

    for (int type : types) sound().loadAcbFile(type, nullptr);
    raise("seMain_tap");
    // Fetched before the stop event, because stopping a cue empties its kept list.
    const auto kept = manager().keptIds(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(sound().isPlaying(kept[0]));
    raise("seMain_tap_stop");
    EXPECT_FALSE(sound().isPlaying(kept[0]));
}

TEST_F(SoundCommandTest, TypesComeBackAscendingAndEachNameIsBoundOnce) {
    const auto types = command().setSoundCallbackAll(
        {"seBattle_slash", "bgmMain_home", "seBattle_slash", "voiceTitle_call_stop", "x_y", "sound_Foo", "bgm"},
        binder());
    // Three names count: x_y names no sheet, sound_Foo is no known command and bgm is a single
    // word. The result follows the order of the type values, not of the events.
    EXPECT_EQ(types, (std::vector<int>{Sound::kBgmMain, Sound::kSeBattle, Sound::kVoiceTitle}));
    EXPECT_EQ(bindings_.size(), 3u);
    EXPECT_EQ(bindings_["seBattle_slash"], 1);
    EXPECT_FALSE(bindings_.count("x_y"));
}

TEST_F(SoundCommandTest, VolumeMuteAndStopAllCommandsReachTheKit) {
    command().setSoundCallbackAll(
        {"sound_volume_SE_80", "sound_mute_Voice_on", "sound_mute_BGM_off", "sound_volume_BGM_loud",
         "sound_AllStop", "sound_volume_SE", "sound_mute"},
        binder());
    EXPECT_FALSE(bindings_.count("sound_volume_SE"));  // too short to say what to set
    EXPECT_FALSE(bindings_.count("sound_mute"));

    raise("sound_volume_SE_80");
    EXPECT_FLOAT_EQ(kit().category("SE")->volume, 0.8f);
    raise("sound_volume_BGM_loud");  // not a number: 0
    EXPECT_FLOAT_EQ(kit().category("BGM")->volume, 0.0f);
    raise("sound_mute_Voice_on");
    EXPECT_TRUE(kit().category("Voice")->muted);
    // Muted by hand first, so that the off command has something to undo.
    kit().setCategoryMute("BGM", true);
    raise("sound_mute_BGM_off");
    EXPECT_FALSE(kit().category("BGM")->muted);

    sound().loadAcbFile(Sound::kSeMain, nullptr);
    unsigned lwf = manager().play(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap");
    unsigned vfx = manager().play(SoundManager::kPlayTypeVfx, Sound::kSeMain, "tap");
    raise("sound_AllStop");
    EXPECT_FALSE(sound().isPlaying(lwf));
    EXPECT_FALSE(sound().isPlaying(vfx));
}

TEST_F(SoundCommandTest, OneSheetBindsEveryEventNamingIt) {
    command().setSoundCallbackList({"seMain_tap", "seMain_tap_stop", "seBattle_hit"}, binder(),
                                   {"seMain", "nosuch"});
    EXPECT_EQ(bindings_, (std::map<std::string, int>{{"seMain_tap", 1}, {"seMain_tap_stop", 1}}));
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    raise("seMain_tap");
    EXPECT_EQ(manager().keptIds(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap").size(), 1u);
}

TEST_F(SoundCommandTest, HandlersOutlivingTheCommandsDoNothing) {
    command().setSoundCallbackAll({"seMain_tap"}, binder());
    // With the sheet loaded, a handler that still worked would leave a record, so an empty list
    // shows it did nothing.
    sound().loadAcbFile(Sound::kSeMain, nullptr);
    LWFSoundCommand::destroyInstance();
    raise("seMain_tap");
    EXPECT_TRUE(kit().records().empty());
}

TEST_F(SoundCommandTest, AnAnimationNodeBindsItsSoundEventsAndLoadsTheirSheetsWhenItLoads) {
    paths_.writeFile("writable/flash/tap.lwf",
                     R"({"version": 1, "stage": [100, 100], "fps": 30,
                         "root": {"frames": 10, "events": {"2": ["seMain_tap"], "5": ["seMain_tap_stop", "done"]}}})");
    LWFNodeEx::setSoundBinder(&LWFSoundCommand::bindAnimation);
    engine::Handle<LWFNodeEx> node(LWFNodeEx::create("flash/tap.lwf"));
    // The binder is set on the class, not the node, so it is cleared for later tests; the node has
    // bound its events inside create().
    LWFNodeEx::setSoundBinder(nullptr);
    engine::ReleasePool::shared().drain();
    ASSERT_TRUE(node);
    ASSERT_NE(sound().acbInfo(Sound::kSeMain), nullptr);
    EXPECT_NE(sound().acbInfo(Sound::kSeMain)->handle, nullptr);
    EXPECT_EQ(node->eventHandlerIds().count("done"), 0u);

    // At 30 fps, 2/30 s reaches frame 2 and its play event; the further 3/30 s below reaches frame
    // 5 and its stop event.
    node->player()->advance(2.0f / 30);
    const auto kept = manager().keptIds(SoundManager::kPlayTypeLWF, Sound::kSeMain, "tap");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(sound().isPlaying(kept[0]));
    node->player()->advance(3.0f / 30);
    EXPECT_FALSE(sound().isPlaying(kept[0]));
}

}  // namespace
