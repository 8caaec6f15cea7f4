/*
 * Runs story scripts through the conversation player one frame at a time and checks what each
 * command does to the stage, the sound and the message box. The player walks the script's elements
 * in order: some finish at once and let the walk move on, others hold it until a fade, wait, zoom
 * or tap is over. The frame counts are therefore exact and rest on 30 frames a second, so 0.5 s is
 * 15 frames. Each test continues from where its last step left the script, and an added or removed
 * step shifts every check after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "audio/SoundKit.h"
#include "core/Sound.h"
#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "engine/ui/Text.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "ui/CharaView.h"
#include "ui/EngineUtils.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"
#include "ui/FieldStageEffect.h"

namespace {

using storytest::script;

// Adds to the player fixture what several commands need: a stage carried over from an earlier
// scene, reading a message to its end, and looking up characters and backlog records.
class ConversationCommandTest : public storytest::PlayerTest {
protected:
    // The player with two carried-over characters (ids 1 and 2) and a carried-over sky and
    // ground, then started with the script text.
    void playWithPrevData(const std::string& text) {
        makePlayer();
        prevCharas = {CharaView::create(1, 0, false), CharaView::create(2, 0, false)};
        // Stops this helper only, not the test that called it.
        ASSERT_NE(prevCharas[0], nullptr);
        prevBackground = Field::Background::create(engine::Vec2(), 2, 0);
        prevScaffold = Field::Scaffold::create(engine::Vec2(), 2, 0);
        // The carried-over objects are handed over before the script starts; the script's
        // prevBackground and prevCharas elements then bring them onto the stage.
        player->setPrevData({prevCharas[0], prevCharas[1]}, prevBackground, prevScaffold);
        player->start(text);
    }
    // Lets the message type out, then taps it away.
    void readMessage() {
        // A message that never finishes typing fails after 300 frames, which is 10 s, instead of
        // hanging the test.
        ASSERT_TRUE(frames.stepUntil([&] { return player->getMessage()->isOut(); }, 300));
        tapStage();
        frames.step();
    }
    // The number in a key is the position in the carried-over list, not the character's id:
    // "chara._unit_id0" is character 1 and "chara._unit_id1" is character 2. An unknown key
    // throws.
    const ConversationPlayer::CharaData& chara(const std::string& key) const {
        return player->getCharaDataMap().at(key);
    }
    // Reads the backlog back from its file, so the tests see what was really written.
    static std::vector<ConversationPlayerLog::LogData> records() {
        std::vector<ConversationPlayerLog::LogData> out;
        ConversationPlayerLog::readLogFile(out);
        return out;
    }
    // Positions reached by an action carry rounding errors, so they are compared within a
    // hundredth of a point.
    static bool near(const engine::Vec2& a, const engine::Vec2& b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    }

    // Filled by playWithPrevData and empty or null in tests that use play instead.
    std::vector<CharaView*> prevCharas;
    Field::Background* prevBackground = nullptr;
    Field::Scaffold* prevScaffold = nullptr;
};

// ---- fades and the grid ----

TEST_F(ConversationCommandTest, ScreenAndStageFadesGoInTheirColourOverTheirDuration) {
    play(storytest::fixtureScript("stage"));
    engine::ColorLayer* screen = player->getScreenFadeLayer();
    frames.step();  // "ctrlFadeIn" 0.5 s: starts covered
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->opacity(), 255);
    // The first frame starts the fade and 14 of its 15 frames have now passed: about 255 / 15 = 17
    // of the opacity is left, hence the bound of 40. The next frame ends it.
    frames.step(14);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_LT(screen->opacity(), 40);
    EXPECT_EQ(current(), "ctrlFadeIn") << "the walk waits for the fade";
    frames.step();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_NE(current(), "ctrlFadeIn");

    engine::ColorLayer* stage = player->getFadeLayer();
    ASSERT_TRUE(stepTo("fadeOut"));
    frames.step();
    // The stage has its own fade layer, apart from the screen's. It is visible from the first
    // frame but still clear, and its colour is already set.
    EXPECT_TRUE(stage->isVisible());
    EXPECT_EQ(stage->color(), (engine::Color3{255, 0, 0})) << "\"0x\" allowed";
    EXPECT_EQ(stage->opacity(), 0);
    frames.step(15);
    EXPECT_EQ(stage->opacity(), 255);
    EXPECT_EQ(current(), "fadeIn");
    frames.step(16);
    EXPECT_FALSE(stage->isVisible()) << "faded away and hidden";
    EXPECT_EQ(current(), "wait");

    ASSERT_TRUE(stepTo("ctrlFadeOut"));
    frames.step();
    EXPECT_EQ(screen->color(), (engine::Color3{0x20, 0x30, 0x40}));
    EXPECT_EQ(screen->opacity(), 0);
    EXPECT_TRUE(screen->isVisible());
    frames.step(16);
    EXPECT_EQ(screen->opacity(), 255);
    EXPECT_TRUE(screen->isVisible()) << "the screen stays covered";
    frames.step();
    // The player reports its end once, although the screen remains covered.
    EXPECT_EQ(ends, 1);
}

TEST_F(ConversationCommandTest, TheGridFollowsCtrlSceneBlockAndKeepsItForNoCells) {
    play(storytest::fixtureScript("stage"));
    // Until a script says otherwise, the 568 x 320 area is divided into 30 cells each way.
    EXPECT_EQ(player->getGridCell(), (engine::Size{568.0f / 30, 320.0f / 30}));
    // It runs in the frame the fade-in ends.
    ASSERT_TRUE(stepTo("background"));
    // The script asks for 10 by 5 cells: 568 / 10 = 56.8 and 320 / 5 = 64.
    EXPECT_EQ(player->getGridCell(), (engine::Size{56.8f, 64}));

    // A zero on one axis discards the whole element: had y="4" been taken alone, the cell height
    // would be 320 / 4 = 80. An element with no attributes leaves the grid alone too.
    play(script("<ctrlSceneBlock x=\"0\" y=\"4\"/><ctrlSceneBlock/>"));
    frames.step(3);
    EXPECT_EQ(player->getGridCell(), (engine::Size{568.0f / 30, 320.0f / 30}));
    EXPECT_EQ(ends, 1);
}

// ---- backgrounds ----

TEST_F(ConversationCommandTest, BackgroundsTakeTheirSkyFromTheIdAndScroll) {
    play(storytest::fixtureScript("stage"));
    ASSERT_TRUE(stepTo("background"));
    frames.step();  // id 4
    ASSERT_NE(player->getBackground(), nullptr);
    EXPECT_EQ(player->getBackground()->getImageId(), 1) << "(4 - 1) mod 3 + 1";
    // The ground takes the id as it is; only the sky is folded into the range 1 to 3.
    EXPECT_EQ(player->getScaffold()->getImageId(), 4);
    EXPECT_EQ(player->getBackground()->parent(), player->getStageLayer());
    EXPECT_EQ(player->getBackground()->localZ(), ConversationPlayer::kBackgroundZ);
    // Held here: the stage lets go of it when the next background comes.
    engine::Handle<Field::Background> first(player->getBackground());

    frames.step();  // id 3 at speed 2
    EXPECT_EQ(player->getBackground()->getImageId(), 3);
    // For id 3 both numbers agree, as (3 - 1) mod 3 + 1 = 3.
    EXPECT_EQ(player->getScaffold()->getImageId(), 3);
    EXPECT_EQ(first->parent(), nullptr) << "the old strips leave the stage";
    EXPECT_TRUE(player->getBackground()->isUpdating());
    EXPECT_FLOAT_EQ(player->getScaffold()->getSpeed(), 2);

    frames.step();  // id 1, sky 0, weather 2, moved 120 over 1 s
    EXPECT_EQ(player->getBackground()->getImageId(), 1) << "a sky of 0 is 1";
    Field::StageEffect* weather = player->getStageEffect();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->localZ(), ConversationPlayer::kStageEffectZ);
    // A move of limited length puts an action under the same tag on the sky, the ground and the
    // weather alike, and that tag is how its end can be found and cancelled.
    for (ScrollSprite* strip : std::vector<ScrollSprite*>{player->getBackground(), player->getScaffold(), weather}) {
        EXPECT_NE(strip->actionByTag(ScrollSprite::kScrollEndTag), nullptr);
    }

    frames.step();  // backgroundStop
    // Only a frame of the 1 s move has passed, so it is the command that ends it: the scrolling
    // stops, and the pending end action goes with it.
    for (ScrollSprite* strip : std::vector<ScrollSprite*>{player->getBackground(), player->getScaffold(), weather}) {
        EXPECT_FALSE(strip->isUpdating());
        EXPECT_EQ(strip->actionByTag(ScrollSprite::kScrollEndTag), nullptr);
    }
}

TEST_F(ConversationCommandTest, WaitsAndAnimatedScalesHoldTheWalkForTheirDuration) {
    play(storytest::fixtureScript("stage"));
    ASSERT_TRUE(stepTo("wait"));  // started in the frame the fade ended
    // The wait began in the frame the fade ended, so 14 frames leave it one short of its 15.
    frames.step(14);
    EXPECT_EQ(current(), "wait");
    frames.step();
    EXPECT_EQ(current(), "scale") << "0.5 s, then the zoom starts";

    engine::Node* stage = player->getStageLayer();
    EXPECT_EQ(stage->anchor(), (engine::Vec2{0.5f, 0.25f}));
    // The zoom goes evenly from 1 to 2 over 15 frames: after 7 the scale is 1 + 7 / 15, about
    // 1.47, and after 14 about 1.93.
    frames.step(7);
    EXPECT_GT(stage->scale(), 1.4f);
    EXPECT_LT(stage->scale(), 1.5f);
    frames.step(7);
    EXPECT_GT(stage->scale(), 1.9f);
    EXPECT_EQ(current(), "scale") << "the walk waits for the zoom";
    frames.step();  // the zoom ends and the instant one runs
    EXPECT_EQ(current(), "prevBackground");
    // Scale and anchor are both back in the same frame, since a scale without a duration does not
    // hold the walk.
    EXPECT_FLOAT_EQ(stage->scale(), 1);
    EXPECT_EQ(stage->anchor(), (engine::Vec2{0, 0}));
    EXPECT_EQ(stage->position(), engine::Vec2()) << "a layer's anchor does not move it";
}

TEST_F(ConversationCommandTest, TheCarriedOverStageComesOnAndClearEmptiesIt) {
    playWithPrevData(storytest::fixtureScript("stage"));
    ASSERT_TRUE(stepTo("prevBackground"));
    frames.step();
    // The same objects come on stage, not copies of them.
    EXPECT_EQ(player->getBackground(), prevBackground);
    EXPECT_EQ(player->getScaffold(), prevScaffold);
    EXPECT_EQ(prevBackground->parent(), player->getStageLayer());

    frames.step();  // prevCharas
    ASSERT_EQ(player->getCharaDataMap().size(), 2u);
    const ConversationPlayer::CharaData& second = chara("chara._unit_id1");
    EXPECT_EQ(second.view, prevCharas[1]);
    // The view takes its key as its node name as well.
    EXPECT_EQ(prevCharas[1]->name(), "chara._unit_id1");
    EXPECT_EQ(prevCharas[1]->parent(), player->getStageLayer());
    EXPECT_EQ(second.displayName, "");
    ASSERT_NE(second.portrait, nullptr);
    // The character stands on the stage but its portrait hangs on the root layer, so clearing has
    // to take things off both.
    EXPECT_EQ(second.portrait->parent(), player->getRootLayer());
    // A portrait stays hidden until its character speaks.
    EXPECT_FALSE(second.portrait->isVisible());
    EXPECT_EQ(second.portrait->anchor(), (engine::Vec2{1, 1}));
    EXPECT_EQ(second.portrait->position(), (engine::Vec2{166.5f, 143}));
    EXPECT_FLOAT_EQ(second.portrait->scale(), 0.5f);
    // The file is chosen by the character's id, 2, not by the 1 in its key. Loading the path again
    // gives the cached texture, so comparing pointers is enough.
    EXPECT_EQ(second.portrait->texture(), engine::TextureCache::shared().load("image/chara/2/_detail.png"));
    EXPECT_EQ(second.portrait->columnMask(), engine::TextureCache::shared().load(ConversationPlayer::kPortraitMask))
        << "the portrait fades across its width";

    // Copied out first, because the reference above points into the map that clear empties.
    // Afterwards the pointer is only compared, not followed.
    engine::Sprite* portrait = second.portrait;
    frames.step();  // clear
    EXPECT_TRUE(player->getStageLayer()->children().empty());
    EXPECT_TRUE(player->getCharaDataMap().empty());
    EXPECT_EQ(player->getBackground(), nullptr);
    EXPECT_EQ(player->getStageEffect(), nullptr);
    for (engine::Node* child : player->getRootLayer()->children()) EXPECT_NE(child, portrait);
    EXPECT_EQ(player->getNameLabel()->string(), "");
    EXPECT_EQ(player->getMessage()->getTokenCount(), 0u);
}

TEST_F(ConversationCommandTest, ASecondPrevCharasKeepsTheCharactersItFinds) {
    playWithPrevData(script("<prevCharas/><prevCharas/>"));
    frames.step(2);
    ASSERT_EQ(player->getCharaDataMap().size(), 2u);
    size_t portraits = 0;
    for (engine::Node* child : player->getRootLayer()->children()) {
        // Each match adds 1. Sprites are counted by their layer order as well as their type, so
        // other sprites on the root layer do not count.
        portraits += dynamic_cast<engine::Sprite*>(child) && child->localZ() == ConversationPlayer::kPortraitZ;
    }
    EXPECT_EQ(portraits, 2u) << "one portrait a character";
    EXPECT_EQ(prevCharas[0]->parent(), player->getStageLayer());
}

// ---- shakes ----

TEST_F(ConversationCommandTest, ShakesRunWholeCyclesWithinTheirDurationOrUntilTheStageIsCleared) {
    play(storytest::fixtureScript("shake"));
    engine::Node* stage = player->getStageLayer();
    ASSERT_TRUE(stepTo("shake"));
    // Only whole cycles are run: 1.0 / 0.4 gives 2, so the shake lasts 0.8 s, or 24 frames, and
    // not the full second.
    frames.step();  // 1.0 s of 0.4 s cycles: two
    EXPECT_EQ(current(), "wait") << "a shake does not hold the walk";
    ASSERT_NE(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    EXPECT_NE(player->getBackground()->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    EXPECT_NE(player->getScaffold()->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    // A cycle is 12 frames, so 3 frames make the quarter. The offset of 5 and 2 is half of a range
    // of 10 and 4.
    frames.step(3);  // a quarter cycle: half the range
    EXPECT_TRUE(near(stage->position(), {5, 2}));
    // 3 + 20 = 23 frames, one short of the 24 at which the shake ends and the stage is back where
    // it began.
    frames.step(20);
    EXPECT_NE(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    frames.step();  // 0.8 s
    EXPECT_EQ(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    EXPECT_TRUE(near(stage->position(), {0, 0}));

    // The 1 s wait ran the frame after the first shake; the commands after a wait start in the
    // frame it ends: the 0.3 s shake, which makes no cycle.
    frames.step(7);
    EXPECT_EQ(current(), "shake");
    // 0.3 / 0.4 holds no whole cycle, so nothing moves, yet the command still counts as run and
    // the walk goes on.
    EXPECT_EQ(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    frames.step();  // a cycle of no time
    EXPECT_EQ(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    EXPECT_EQ(current(), "wait");

    frames.step(16);  // after the 0.5 s wait, the endless shake
    EXPECT_EQ(current(), "wait");
    ASSERT_NE(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    frames.step(60);
    EXPECT_NE(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr) << "still shaking after 2 s";
    // Clearing must both stop the endless action and put the stage back, or the next scene would
    // start off its place.
    frames.step();  // the wait ends and the stage is cleared
    EXPECT_EQ(current(), "");
    EXPECT_EQ(stage->actionByTag(ConversationPlayer::kShakeActionTag), nullptr);
    EXPECT_EQ(stage->position(), engine::Vec2());
}

// ---- typing ----

TEST_F(ConversationCommandTest, CtrlTextTurnsTypingOnUnlessItSaysZeroOrFalse) {
    struct Case {
        const char* element;
        bool typing;
    };
    const Case cases[] = {{"<ctrlText/>", true},
                          {"<ctrlText animated=\"1\"/>", true},
                          {"<ctrlText animated=\"yes\"/>", true},
                          {"<ctrlText animated=\"0\"/>", false},
                          {"<ctrlText animated=\"false\"/>", false}};
    for (const Case& c : cases) {
        // Typing is switched off and then on before the element under test, so an element that
        // turns it off has to do so itself, and each case starts from the same state.
        play(script(std::string("<ctrlText animated=\"0\"/><ctrlText/>") + c.element + "<message>文</message>"));
        EXPECT_FALSE(player->isTypingOn()) << "off before any ctrlText";
        // One frame for each of the four elements, the message last.
        frames.step(4);
        EXPECT_EQ(player->isTypingOn(), c.typing) << c.element;
        // With typing on, even a single character is not out in the frame it starts; with typing
        // off, the message is whole at once.
        EXPECT_EQ(player->getMessage()->isOut(), !c.typing) << c.element;
    }
}

// ---- sound ----

TEST_F(ConversationCommandTest, MusicReplacesMusicAndOnlyMusicIsKeptForItsStop) {
    // The stored defaults are pointed at the test's own folder before the sound instance is
    // created.
    engine::UserDefaults::shared().setFilePath(paths->root() + "defaults.plist");
    engine::Settings::shared().setString(Sound::kBankKeySetting, "");
    Sound::createInstance();
    audio::SoundKit& kit = audio::SoundKit::shared();
    // An id without a record counts as not ended.
    auto ended = [&](unsigned id) { return kit.record(id) && kit.record(id)->end != audio::PlaybackRecord::End::None; };
    play(storytest::fixtureScript("sound"));

    frames.step();
    // Music is stored under its sheet and cue joined by a dot. The cue part is a name here and a
    // number when the script picks the cue by id, as in "bgmMain.2" below.
    ASSERT_EQ(player->getSoundIds().count("bgmStory.calm"), 1u);
    const unsigned first = player->getSoundIds().at("bgmStory.calm");
    ASSERT_NE(kit.record(first), nullptr);
    EXPECT_EQ(kit.record(first)->cueName, "calm");

    frames.step();  // the same music again
    // The same key now holds a new playback id; the first one is no longer in the map and can be
    // checked only through the copy taken above.
    const unsigned second = player->getSoundIds().at("bgmStory.calm");
    EXPECT_NE(second, first);
    EXPECT_TRUE(ended(first)) << "everything stops first";
    EXPECT_FALSE(ended(second));

    frames.step();  // another sheet, by id
    ASSERT_EQ(player->getSoundIds().count("bgmMain.2"), 1u);
    const unsigned main = player->getSoundIds().at("bgmMain.2");
    EXPECT_EQ(kit.record(main)->cueId, 2);
    EXPECT_TRUE(ended(second));

    frames.step();  // a stop of music never stored
    // Stopping a key that was not stored is passed over, and the walk moves on to the next
    // command.
    EXPECT_EQ(current(), "audioPlay");
    // Effects leave nothing in the player's map, so the number of playback records is what shows
    // whether one was played.
    const size_t before = kit.records().size();
    frames.step();  // an effect with an AISAC value
    ASSERT_EQ(kit.records().size(), before + 1);
    const audio::PlaybackRecord& effect = kit.records().back();
    ASSERT_EQ(effect.controls.size(), 1u);
    EXPECT_EQ(effect.controls[0].name, "pitch");
    EXPECT_FLOAT_EQ(effect.controls[0].value, 0.25f);
    EXPECT_FALSE(ended(main)) << "an effect stops nothing";
    // The two entries are the calm music and the main one. Music that was stopped by its successor
    // keeps its key until a stop command removes it.
    EXPECT_EQ(player->getSoundIds().size(), 2u) << "effects are not kept";

    frames.step();  // an unknown sheet: nothing plays, the walk goes on
    EXPECT_EQ(kit.records().size(), before + 1);
    frames.step();  // the stop of a stored key
    // The playback under this key had already ended, so the stop is seen here in the removed
    // entry.
    EXPECT_EQ(player->getSoundIds().count("bgmStory.calm"), 0u);
    frames.step();  // everything
    // A stop of everything ends the music still playing and also forgets the keys.
    EXPECT_TRUE(player->getSoundIds().empty());
    EXPECT_TRUE(ended(main));
    frames.step();
    EXPECT_EQ(ends, 1);
}

// ---- messages ----

TEST_F(ConversationCommandTest, MessagesNameTheirSpeakerShowItsPortraitAndWriteTheBacklog) {
    playWithPrevData(storytest::fixtureScript("messages"));
    // A message shown whole is out from the start, as an idle box may be, so its tokens are what
    // prove that it has arrived; a typing one is noticed by not being out.
    ASSERT_TRUE(frames.stepUntil([&] { return !player->getMessage()->isOut() || player->getMessage()->getTokenCount(); }));
    // Before any ctrlText the message shows whole.
    EXPECT_TRUE(player->getMessage()->isOut());
    EXPECT_EQ(messageText(), "最初はそのまま出る。");
    EXPECT_EQ(player->getNameLabel()->string(), "ルカ");
    EXPECT_TRUE(chara("chara._unit_id0").portrait->isVisible());
    EXPECT_FALSE(chara("chara._unit_id1").portrait->isVisible());
    readMessage();
    frames.step();  // ctrlText on; the next message types

    ConversationPlayerMessage* box = player->getMessage();
    EXPECT_FALSE(box->isOut());
    EXPECT_EQ(player->getNameLabel()->string(), "") << "the speaker's display name, empty for a carried-over one";
    EXPECT_FALSE(chara("chara._unit_id0").portrait->isVisible());
    EXPECT_TRUE(chara("chara._unit_id1").portrait->isVisible());
    EXPECT_EQ(messageText(), "赤い言葉と大きな言葉。二行目です。");
    std::vector<engine::Label*> labels;
    for (engine::Node* child : box->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    }
    // The text is cut wherever its style, its line or its timing changes: red part, plain part,
    // large part, rest of the line, then the second line before and after its pause.
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0]->color(), (engine::Color3{255, 64, 64}));
    // Label 3 ends the first line and label 4 begins the second, so label 4 must sit lower.
    EXPECT_LT(labels[4]->positionY(), labels[3]->positionY()) << "\\n is a line feed";
    readMessage();

    // An empty message: its name shows, nothing is written and nothing awaits a tap.
    EXPECT_EQ(player->getNameLabel()->string(), "語り手");
    EXPECT_EQ(box->getTokenCount(), 0u);
    frames.step();
    EXPECT_FALSE(player->isTypingOn()) << "the walk went on to ctrlText by itself";
    frames.step();  // a speaker nobody registered
    EXPECT_EQ(player->getNameLabel()->string(), "だれか");
    EXPECT_FALSE(chara("chara._unit_id0").portrait->isVisible());
    EXPECT_FALSE(chara("chara._unit_id1").portrait->isVisible());
    readMessage();

    frames.step();  // typing again; the message makes its speaker act first
    // The wait is short because the action comes before the text: the view must show the "joy"
    // animation within 10 frames, while the message has yet to be read.
    EXPECT_TRUE(frames.stepUntil([&] {
        const CharaViewBase* view = chara("chara._unit_id0").view;
        return view->getCurrentLabel(view->getCurrentInstance()) == "joy";
    }, 10));
    readMessage();

    const auto log = records();
    // Five messages were walked through, and the empty one leaves no record.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].charaId, 1);
    EXPECT_EQ(log[0].name, "ルカ");
    EXPECT_EQ(log[1].charaId, 2);
    EXPECT_EQ(log[1].name, "");
    EXPECT_EQ(log[2].charaId, 0) << "no registered speaker";
    EXPECT_EQ(log[2].name, "だれか");
    // The backlog stores a message in segments; they are joined so that the check does not depend
    // on where the cuts fall.
    std::string text;
    for (const std::string& segment : log[1].segments) text += segment;
    EXPECT_EQ(text, "{@color:ff4040}赤い{@color}言葉と{@size:40}大きな{@size:28}言葉。\n二行目{@wait:0.5}です。")
        << "markup kept, line feeds real";
}

}  // namespace
