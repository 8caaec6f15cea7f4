/*
 * Plays the screens that follow a draw: the rope and the animation, the result of one character,
 * the list of a multi-draw, and the decision to redraw or keep a retry draw. The cases open real
 * scenes on draws stored for the account, step frames until a state, label or screen is reached,
 * and then read movie frames, layout nodes and the requests the local server received. A scene
 * change replaces the running screen, so a pointer to the old one must not be used after it; the
 * cases fetch the new screen through the fixture's waiting helpers.
 */
#include <algorithm>
#include <cmath>

#include "ShopTestSupport.h"
#include "audio/SoundKit.h"
#include "core/PHPDefine.h"
#include "core/Sound.h"
#include "data/ini/ItemUtils.h"
#include "data/user/UserGacha.h"
#include "engine/Settings.h"
#include "engine/UserDefaults.h"
#include "lib/AppUtils.h"
#include "lib/JSON.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "shop/GachaFlashScene.h"
#include "shop/GachaNextPopup.h"
#include "shop/GachaNotRetryPopup.h"
#include "shop/GachaResultList.h"
#include "shop/GachaResultScene.h"
#include "shop/GachaRetryPopup.h"
#include "shop/GachaTenRenFlash.h"
#include "shop/GachaTenRenFlashScene.h"
#include "shop/GachaTenRenResultButton.h"
#include "shop/GachaTenRenResultScene.h"
#include "shop/RopeTouchLayer.h"
#include "shop/SnsPostingPopup.h"
#include "support/MovieAssets.h"
#include "ui/CharaIconSprite.h"
#include "ui/MaskSprite.h"
#include "core/MarginBand.h"
#include "data/master/CharacterMaster.h"
#include "ui/ModalLayer.h"
#include "ui/WarningTelop.h"

namespace shoptest {
namespace {

// The draw screens for the account `draws` (server/data/tables/fixture_draws.py): 6601 a
// category-3 summon whose last draw is ten (first リリス, rarity 3, not new, with an
// illustration), 6602 category 4 with seven (first セレス, rarity 4, new), 6603 an undecided
// retry draw of ten, 6604 closed with a follow-up, 6605 closed without one. The real draw
// screens are installed; home and the stone shop are doubles.
class GachaDrawTest : public GachaScreenTest {
protected:
    void SetUp() override {
        setUpGacha();
        // A fatal failure inside a called function returns from that function only, so it has to
        // be asked for here before going on.
        if (HasFatalFailure()) return;
        installShopScreens();
        makers.install({"home"});
        makers.install({"stone-shop"}, false);
        // The defaults go to the test's own writable folder, so that a run neither reads nor
        // changes settings kept elsewhere.
        engine::UserDefaults::shared().setFilePath(paths.writable() + "defaults.plist");
        engine::Settings::shared().setString(Sound::kBankKeySetting, "");
        // The instance has to exist before a bank is loaded into it. The bank is needed because
        // the cases read which cues were played and how they ended.
        Sound::createInstance();
        Sound::getOrCreate()->loadAcbFile(Sound::kSeMain, nullptr);
        play("draws");
    }
    void TearDown() override {
        // Goes before the base part, the reverse of the order in which SetUp made them.
        Sound::destroyInstance();
        GachaScreenTest::TearDown();
    }

    // Makes the given scene the running one and returns its screen once the ready test accepts it.
    // The ready test is needed because a screen can be found before its parts are built, when its
    // rope or layout is still null. A null scene is recorded as a failure and returns null.
    template <class T>
    T* open(engine::Scene* next, const std::function<bool(T*)>& ready) {
        // EXPECT with a plain return, since ASSERT can only be used in functions that return void.
        EXPECT_NE(next, nullptr);
        if (!next) return nullptr;
        // Keeps the scene alive while the switch before it is still stepping frames, and for the
        // pointer comparison in the wait below.
        engine::Handle<engine::Scene> held(next);
        // A switch still under way has to end before another scene is asked for.
        EXPECT_TRUE(waitForSwitch());
        SceneBase::_sceneReplaceScene = true;
        SceneBase::replaceScene(next, kTransitionAnimationLoading);
        // The screen of this scene, not the one it replaces.
        return waitFor<T>([&](T* screen) { return engine::Director::shared().runningScene() == next && ready(screen); });
    }
    // Steps frames until the running screen is a T that the ready test accepts. The running screen
    // is asked for anew at each step, because a scene change may replace it in between. When the
    // steps run out, the failure is recorded and the last value is returned, null if that screen
    // was no T; callers assert on the result before using it.
    template <class T>
    T* waitFor(const std::function<bool(T*)>& ready = [](T*) { return true; }) {
        T* screen = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            screen = dynamic_cast<T*>(runningScreen());
            return screen && ready(screen);
        }));
        return screen;
    }
    // Ready once the rope is there, since the first tap of a case is meant to pull it.
    GachaFlashScene* openFlash(int id) {
        return open<GachaFlashScene>(GachaFlashScene::createScene(id), [](GachaFlashScene* s) { return s->getRope(); });
    }
    // The index counts from 0 in the stored draw. The last argument says that the result is opened
    // from the list of a multi-draw, which changes its play button and where Back leads.
    GachaResultScene* openResult(int id, int index, bool fromTenRen = false) {
        GachaResultScene* screen = open<GachaResultScene>(GachaResultScene::createScene(id, index, fromTenRen),
                                                          [](GachaResultScene* s) { return s->getLayout(); });
        settle();
        return screen;
    }
    GachaTenRenFlashScene* openTenFlash(int id) {
        return open<GachaTenRenFlashScene>(GachaTenRenFlashScene::createScene(id),
                                           [](GachaTenRenFlashScene* s) { return s->touchLayer(); });
    }
    GachaTenRenResultScene* openTenResult(int id) {
        GachaTenRenResultScene* screen = open<GachaTenRenResultScene>(
            GachaTenRenResultScene::createScene(id), [](GachaTenRenResultScene* s) { return s->getLayout(); });
        settle();
        return screen;
    }

    // Steps a single frame, so that the state right after the tap can be read. The movie's label
    // may follow a frame later, which is why several cases step once more before they read it.
    void tapScreen() {
        touches.tap(284, 160);
        frames.step();
    }
    // Null while the animation has no player or the clip is not found at that path. Clips come and
    // go with the labels of their parent, so a pointer from here is fetched again after frames
    // have been stepped.
    static lwf::Movie* movie(LWFNodeEx* animation, const std::string& path) {
        return animation && animation->player() ? animation->player()->findMovie(path) : nullptr;
    }
    static std::string rootLabel(LWFNodeEx* animation) {
        return animation && animation->player() ? animation->player()->rootMovie()->currentLabel() : "";
    }
    // Frames count from 1, so a clip held at its start reads 1, and -1 says that there is no such
    // clip.
    static int frameOf(LWFNodeEx* animation, const std::string& path) {
        lwf::Movie* found = movie(animation, path);
        return found ? found->currentFrame() : -1;
    }
    // Counts the plays since the sound kit began recording, so a case compares the number before
    // an action with the number after it.
    static int cuePlays(int cue) {
        int n = 0;
        for (const audio::PlaybackRecord& record : audio::SoundKit::shared().records()) n += record.cueId == cue;
        return n;
    }
    // True while the retry warning is among the telop's messages, whatever else is waiting there.
    static bool warned() {
        const auto& messages = WarningTelop::getOrCreate()->messages();
        return std::find(messages.begin(), messages.end(), UserGacha::kRetryTelopMessage) != messages.end();
    }
    void answerErrorPopup() {
        auto popups = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<UnexpectedErrorPopup*>(n); });
        ASSERT_FALSE(popups.empty());
        tap(dynamic_cast<CSPopup*>(popups.front()), "button_title");
    }
};

// ---- the movies and layouts ----

TEST_F(GachaDrawTest, TheMoviesCarryWhatTheScreensBind) {
    // Reads the movie files without opening a scene. The screens bind images, labels and events by
    // name, so a name missing from a movie would otherwise show only as a draw that stops halfway.
    support::MovieAssets summon(GachaFlashScene::kMovie);
    ASSERT_TRUE(summon.loaded()) << summon.error();
    for (const char* image : {"chara_new.png", "graphic__illust.png", "chara_hime_body.png"}) {
        EXPECT_TRUE(summon.hasImage(image)) << image;
    }
    for (const char* label : {"start", "hutuu", "gekiatu", "normal", "rare", "super", "ultra"}) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(summon.root(), label)) << label;
    }
    EXPECT_TRUE(support::MovieAssets::events(summon.root()).count("get1_normal_end"));
    EXPECT_TRUE(support::MovieAssets::events(summon.root()).count("get2_gekiatu_end"));
    const lwf::MovieData* wait = support::MovieAssets::instance(summon.root(), "wait_mc");
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(support::MovieAssets::hasLabel(*wait, "open1"));
    // The build-up starts on this event; without it the draw would stay at the opened rope.
    EXPECT_TRUE(support::MovieAssets::events(*wait).count("open1_end"));
    for (int rarity = 1; rarity <= 4; ++rarity) {
        const lwf::MovieData* clip = support::MovieAssets::instance(summon.root(), GachaFlashScene::closeClip(rarity));
        ASSERT_NE(clip, nullptr) << rarity;
        // The event's name is made from the label, so clip, label and event of a rarity belong
        // together and have to change together. The event at the end of the closing clip is what
        // leads on to the result.
        const std::string label = GachaFlashScene::closeLabel(rarity);
        EXPECT_TRUE(support::MovieAssets::hasLabel(*clip, label));
        EXPECT_TRUE(support::MovieAssets::events(*clip).count(label + "_end"));
    }
    EXPECT_NE(support::MovieAssets::instance(summon.root(), "new_mc"), nullptr);

    support::MovieAssets ten(GachaTenRenFlash::kMovie);
    ASSERT_TRUE(ten.loaded()) << ten.error();
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(ten.hasImage("graphic_thum" + std::to_string(i) + ".png")) << i;
    for (const char* label : {"start", "normal", "rare", "super", "ultra", "result"}) {
        EXPECT_TRUE(support::MovieAssets::hasLabel(ten.root(), label)) << label;
    }
    const lwf::MovieData* main = support::MovieAssets::instance(ten.root(), "main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(support::MovieAssets::hasLabel(*main, "start2"));
    EXPECT_TRUE(support::MovieAssets::events(*main).count("new_letter"));
    const lwf::MovieData* charaNew = support::MovieAssets::instance(*main, "chara_new");
    ASSERT_NE(charaNew, nullptr);
    // Skipping a rarity 4 reveal jumps to frame 276 of this clip, so it has to be at least that
    // long.
    EXPECT_GE(charaNew->frames, 276) << "the ultra reveal's skip frame lies in it";
}

// ---- the single draw ----

TEST_F(GachaDrawTest, TheStonesStopByCategoryAndTheRevealsFollowRarity) {
    // Categories 3 and 4 have a stone of their own, frames 6 and 5; the others tried here stop at
    // frame 1.
    for (const auto& [category, frame] : std::vector<std::pair<int, int>>{{3, 6}, {4, 5}, {1, 1}, {2, 1}, {5, 1}}) {
        EXPECT_EQ(GachaFlashScene::stoneFrame(category), frame) << category;
    }
    // In the single draw a character outside 1 to 4 plays as the nearest of them, so that the
    // animation ends; the ten-draw has no reveal for it (and no skip).
    const std::vector<std::pair<int, std::string>> reveals = {{0, "normal"}, {1, "normal"}, {2, "rare"},
                                                              {3, "super"}, {4, "ultra"}, {5, "ultra"}};
    for (const auto& [rarity, label] : reveals) {
        EXPECT_EQ(GachaFlashScene::revealLabel(rarity), label) << rarity;
        const GachaTenRenFlash::Reveal reveal = GachaTenRenFlash::revealOf(rarity);
        if (rarity >= 1 && rarity <= 4) {
            EXPECT_EQ(reveal.label, label) << rarity;
        } else {
            // A null label, not a default one, marks a rarity without a reveal. The ten-draw can
            // then pass over the character instead of waiting for a label that does not exist.
            EXPECT_EQ(reveal.label, nullptr) << rarity;
            EXPECT_EQ(reveal.skipFlag, 0) << rarity;
            EXPECT_EQ(reveal.skipFrame, 0) << rarity;
        }
    }
    EXPECT_EQ(GachaTenRenFlash::revealOf(4).skipFlag, 52);
    EXPECT_EQ(GachaTenRenFlash::revealOf(4).skipFrame, 276);
    EXPECT_EQ(GachaTenRenFlash::revealOf(2).skipFrame, 109);
}

TEST_F(GachaDrawTest, TheRopeIsPulledThenAPlainBuildUpIsSkippedToTheSuperRevealAndTheResult) {
    GachaFlashScene* screen = openFlash(6601);
    ASSERT_NE(screen, nullptr);
    LWFNodeEx* animation = screen->getAnimation();
    RopeTouchLayer* rope = screen->getRope();
    ASSERT_NE(rope, nullptr);
    engine::Sprite* himo = rope->rope();
    // The rope's height is the measure for its motion: the positions checked after the pull are
    // multiples of it.
    const float h = himo->contentSize().height;
    EXPECT_EQ(screen->getStoneFrame(), 6);
    EXPECT_EQ(frameOf(animation, "_root.wait_mc.stone"), 6);
    // It sways while it hangs.
    settle(0.4f);
    // The sign depends on where in its swing the rope is, so only the size of the angle is
    // checked.
    EXPECT_GT(std::fabs(himo->rotation()), 0.1f);
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateWait);

    const int pulls = cuePlays(RopeTouchLayer::kPullCue);
    tapScreen();
    EXPECT_EQ(cuePlays(RopeTouchLayer::kPullCue), pulls + 1);
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateBuildUp);
    settle(0.12f);
    // The pull first brings the swaying rope upright; the motion down and away follows from there.
    EXPECT_NEAR(himo->rotation(), 0.0f, 0.01f);
    settle(0.22f);
    // 0.34 seconds after the tap the rope is at its lowest, a tenth of its height down, at 0.9 h.
    // By 1.09 seconds it has gone up to 2 h.
    EXPECT_NEAR(himo->position().y, h - 0.1f * h, 1.0f);
    EXPECT_EQ(animation->player()->findMovie("_root.wait_mc")->currentLabel(), "open1");
    settle(0.75f);
    EXPECT_NEAR(himo->position().y, 2 * h, 1.0f) << "the retreat";

    // "open1_end" with no boost builds up plainly; the stone there stops at the same frame.
    ASSERT_TRUE(stepUntil([&] { return rootLabel(animation) == "hutuu"; }));
    // The label is reached before the clip under it can be read, hence the extra frame.
    frames.step();
    EXPECT_EQ(frameOf(animation, "_root.hutuu_mc.stone"), 6);
    // Not new: a tap reveals at once, by rarity 3.
    tapScreen();
    // The state changes with the tap itself, while the label is read one frame later.
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateRarity);
    frames.step();
    EXPECT_EQ(rootLabel(animation), "super");
    frames.step();
    // The clip of the new mark is on stage for a known character too, so it has to be held at its
    // first frame and not merely left alone.
    EXPECT_EQ(frameOf(animation, GachaFlashScene::kNewClip), 1) << "the new mark stays hidden";
    EXPECT_FALSE(movie(animation, GachaFlashScene::kNewClip)->isPlaying());

    tapScreen();
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateClose);
    frames.step();
    // The closing clip belongs to the rarity: this is the one for rarity 3.
    EXPECT_EQ(animation->player()->searchMovieInstance("rare_sr_mc")->currentLabel(), "sr_end");
    // Later taps change nothing; the clip's end event leads on.
    tapScreen();
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateClose);
    // A sound still playing when the screen leaves is stopped.
    const unsigned playing = Sound::getOrCreate()->play(Sound::kSeMain, RopeTouchLayer::kPullCue, 0, {});
    ASSERT_NE(playing, 0u);
    GachaResultScene* result = waitFor<GachaResultScene>([](GachaResultScene* s) { return s->getLayout(); });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->gachaId(), 6601);
    EXPECT_EQ(result->resultIndex(), 0);
    EXPECT_FALSE(result->isFromTenRen());
    ASSERT_NE(audio::SoundKit::shared().record(playing), nullptr);
    // The end has to read as stopped; a sound that merely ran out would not show that the screen
    // stops what it leaves behind.
    EXPECT_EQ(audio::SoundKit::shared().record(playing)->end, audio::PlaybackRecord::End::Stopped);
}

TEST_F(GachaDrawTest, ABoostedBuildUpIsExcitingAndANewCharacterCannotBeSkipped) {
    UserGacha::getOrCreate()->setBoostCnt(6602, 3);
    GachaFlashScene* screen = openFlash(6602);
    ASSERT_NE(screen, nullptr);
    LWFNodeEx* animation = screen->getAnimation();
    // 6602 is of category 4, whose stone stops at frame 5.
    EXPECT_EQ(screen->getStoneFrame(), 5);
    EXPECT_TRUE(screen->isNew());
    tapScreen();
    ASSERT_TRUE(stepUntil([&] { return rootLabel(animation) == "gekiatu"; }));
    frames.step();
    // The boosted build-up has nine stones where the plain one has a single stone, and all nine
    // have to stop at the category's frame.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(frameOf(animation, "_root.gekiatu_mc.stone" + std::to_string(i)), 5) << i;
    // The same tap reveals at once in the plain case. Here the character is new, so state and
    // label have to stay as they are until the build-up ends by itself.
    tapScreen();
    frames.step();
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateBuildUp);
    EXPECT_EQ(rootLabel(animation), "gekiatu");
    // The build-up's own end reveals rarity 4, with the new mark running.
    ASSERT_TRUE(stepUntil([&] { return rootLabel(animation) == "ultra"; }));
    EXPECT_EQ(screen->getState(), GachaFlashScene::kStateRarity);
    settle(0.2f);
    EXPECT_TRUE(movie(animation, GachaFlashScene::kNewClip)->isPlaying());
    // Past its first frame, the mark is really running; a clip held at the start would still read
    // 1.
    EXPECT_GT(frameOf(animation, GachaFlashScene::kNewClip), 1);
}

TEST_F(GachaDrawTest, AnUnreadableLastDrawOpensTheSummoningScreen) {
    // The texts fail at different depths: one does not parse, one is an array with nothing in it,
    // and one holds a number where a character's entry belongs.
    for (const char* list : {"", "not json", "[]", "[3]"}) {
        SCOPED_TRACE(list);
        engine::ValueMap reply{{"gacha", engine::Value(engine::ValueMap{{"1", engine::Value(engine::ValueMap{
            {"own_id", engine::Value(6650)}, {"gacha_id", engine::Value(6601)}, {"retry_flg", engine::Value(0)},
            {"last_character_list", engine::Value(list)}})}})}};
        // The row goes in through the same call and in the same shape as a table of a reply, so
        // that it is the client's own reading of it that is tested.
        UserGacha::getOrCreate()->setValue(reply, "gacha");
        // Held, so that the new summoning screen cannot be made at the address of the one it replaces.
        engine::Handle<SceneBase> before(runningScreen());
        engine::Handle<engine::Scene> next(GachaFlashScene::createScene(6601));
        ASSERT_TRUE(waitForSwitch());
        SceneBase::replaceScene(next.get(), kTransitionAnimationLoading);
        // From the second round on, the running screen is already a summoning screen, so its type
        // alone would not show that a new one was opened. It also has to differ from the one held.
        EXPECT_NE(waitFor<GachaMainScene>([&before](GachaMainScene* s) { return s != before.get() && s->getLayout(); }),
                  nullptr);
    }
}

// ---- the single result ----

TEST_F(GachaDrawTest, TheResultShowsTheCharacterAndSwitchesBetweenItsPictures) {
    GachaResultScene* screen = openResult(6601, 0);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(textOf(layout, "name.text"), "リリス");
    EXPECT_TRUE(shown(layout, "rarity03"));
    EXPECT_FALSE(shown(layout, "rarity04"));
    EXPECT_EQ(textOf(layout, "status.level.now"), "5");
    EXPECT_EQ(textOf(layout, "status.level.max"), "50");
    EXPECT_EQ(textOf(layout, "theme.theme01.text"), "魔女");
    EXPECT_FALSE(shown(layout, "theme.theme02"));
    // Opened as the result of a single draw whose summon still runs, so drawing again is offered.
    EXPECT_TRUE(shown(layout, "PlayButton"));
    EXPECT_FALSE(shown(layout, "CameraButton"));
    // limit_num 2: two icons; skill_lv 0: no level and no caption.
    const std::vector<bool> limits = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        // The icons are numbered from 1 and light up from the first: a limit_num of 2 lights
        // limit01 and limit02.
        EXPECT_EQ(shown(layout, "status.limit.limit0" + std::to_string(i + 1) + ".icon"), limits[i]) << i;
    }
    EXPECT_FALSE(shown(layout, "skill.name.level"));
    EXPECT_FALSE(shown(layout, "skill.name.text01"));

    // With an illustration it shows first; the button switches back and forth.
    ASSERT_NE(screen->maskedIllust(), nullptr);
    EXPECT_TRUE(screen->isIllustShown());
    EXPECT_TRUE(screen->maskedIllust()->isVisible());
    EXPECT_FALSE(screen->detailPicture()->isVisible());
    shoot("result-illust");
    tapAndSettle(layout, "change_button");
    EXPECT_FALSE(screen->isIllustShown());
    EXPECT_TRUE(screen->detailPicture()->isVisible());
    shoot("result-detail");
    tapAndSettle(layout, "change_button");
    ASSERT_TRUE(screen->isIllustShown());
    // A tap on the illustration opens the full view, a tap on that closes it.
    touches.tapNode(layout->searchChild("chara_node"));
    frames.step();
    EXPECT_TRUE(screen->isFullShown());
    EXPECT_TRUE(shown(layout, "illust_bg"));
    // The margin band changes with the full view and has to be put back when it closes, or it
    // would stay in the wrong state on the normal result.
    EXPECT_EQ(screen->marginBand()->showType(), 2);
    touches.tapNode(layout->searchChild("illust_bg"));
    frames.step();
    EXPECT_FALSE(screen->isFullShown());
    EXPECT_FALSE(shown(layout, "illust_bg"));
    EXPECT_EQ(screen->marginBand()->showType(), 0);

    // Back from a single draw: the summoning screen.
    touches.back();
    frames.step();
    EXPECT_NE(waitFor<GachaMainScene>(), nullptr);
}

// The second of 6602 (ベリル, water) came without an element level: its element reads alone, as
// at level 1, not "水 +-1".
TEST_F(GachaDrawTest, ADrawnCharacterWithoutAnElementLevelShowsItsElementAlone) {
    GachaResultScene* screen = openResult(6602, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textOf(screen->getLayout(), "name.text"), "ベリル");
    EXPECT_EQ(textOf(screen->getLayout(), "status.element.element"), "水");
}

TEST_F(GachaDrawTest, WithoutAnIllustrationThePictureStaysAndEveryLimitShows) {
    // The fifth character of the draw, which has no illustration.
    GachaResultScene* screen = openResult(6601, 4);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    EXPECT_EQ(textOf(layout, "name.text"), "セレス");
    EXPECT_FALSE(shown(layout, "change_button"));
    EXPECT_EQ(screen->maskedIllust(), nullptr);
    ASSERT_NE(screen->detailPicture(), nullptr);
    EXPECT_TRUE(screen->detailPicture()->isVisible());
    // The tap and the two callbacks are tried in turn. With the button hidden a tap may reach
    // nothing, so the direct calls show that the callbacks themselves leave the picture alone when
    // there is no illustration.
    touches.tapNode(layout->searchChild("chara_node"));
    frames.step();
    screen->callbackChangeFullImage(nullptr);
    screen->callbackChangeImage(nullptr);
    EXPECT_FALSE(screen->isFullShown());
    EXPECT_TRUE(screen->detailPicture()->isVisible());
    // All four icons are lit here and the skill has level 3, so level and caption are shown: the
    // other side of the two lit icons and skill level 0 in the case before.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(shown(layout, "status.limit.limit0" + std::to_string(i) + ".icon")) << i;
    EXPECT_EQ(textOf(layout, "skill.name.level"), "3");
    EXPECT_TRUE(shown(layout, "skill.name.text01"));
}

TEST_F(GachaDrawTest, PlayAndBackFollowWhereTheResultCameFromAndWhetherTheSummonRuns) {
    // From the ten-draw list: no play, Back returns to the list.
    GachaResultScene* screen = openResult(6601, 2, true);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->getLayout(), "PlayButton"));
    // The list has already been drawn for, so Back leads there and not to the summoning screen.
    tap(screen->getLayout(), "BackButton");
    GachaTenRenResultScene* list = waitFor<GachaTenRenResultScene>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gachaId(), 6601);

    // Closed without a follow-up: no play.
    screen = openResult(6605, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->getLayout(), "PlayButton"));

    // Closed with one: the closed-draw popup, whose close opens the summoning screen.
    screen = openResult(6604, 0);
    ASSERT_NE(screen, nullptr);
    // The play button stays for a closed summon that has a follow-up, because it then leads to the
    // popup about the next one and not to a draw.
    EXPECT_TRUE(shown(screen->getLayout(), "PlayButton"));
    tapAndSettle(screen->getLayout(), "PlayButton");
    auto nexts = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<GachaNextPopup*>(n); });
    // Found by its type in the scene. There must be exactly one, or a popup left from earlier
    // could be read in place of the one just opened.
    ASSERT_EQ(nexts.size(), 1u);
    auto* next = static_cast<GachaNextPopup*>(nexts.front());
    EXPECT_TRUE(next->isOpen());
    EXPECT_EQ(textOf(next, "PopupFrame.TitleText"), "冬の召喚");
    tap(next, "ButtonClose");
    EXPECT_NE(waitFor<GachaMainScene>(), nullptr);

    // Inside the tutorial, Back goes home.
    setMainStep(6);
    // Opened after the step was set, so that the screen is inside the tutorial from its start.
    screen = openResult(6601, 0);
    ASSERT_NE(screen, nullptr);
    // Home is a double, so going there only raises its count. The number from before is kept, and
    // the check is on the difference.
    const int homes = makers.count("home");
    screen->callbackBack(nullptr);
    EXPECT_EQ(makers.count("home"), homes + 1);
}

TEST_F(GachaDrawTest, AScreenshotOpensTheSharingPopupAndNoServiceReadsAsPosted) {
    GachaResultScene* screen = openResult(6601, 0);
    ASSERT_NE(screen, nullptr);
    // A failed capture: no popup, and the cover goes.
    screen->callbackCamera(nullptr);
    // The cover goes up with the request and has to come down on both outcomes, or the screen
    // would take no more touches.
    ASSERT_NE(screen->modalLayer(), nullptr);
    // The failure is reported by hand, ahead of the answer of the capture that was really started.
    AppUtils::getOrCreate()->callbackCaptured(false, "");
    EXPECT_EQ(screen->modalLayer(), nullptr);
    EXPECT_FALSE(screen->snsPopup()->isOpen());
    // The capture itself still lands; whatever it brings, the popup starts closed below.
    settle(0.3f);
    screen->snsPopup()->callbackCloseButton(nullptr);
    settle();

    // Hands over one of the game's own pictures in place of a captured file, which makes the
    // success path independent of the capture.
    screen->calbackSaveFile("image/chara/3/_detail.png");
    settle();
    SnsPostingPopup* sns = screen->snsPopup();
    EXPECT_EQ(screen->modalLayer(), nullptr);
    ASSERT_TRUE(sns->isOpen());
    // The sharing popup and its two outcome popups each show the screenshot in a frame of their
    // own, so all three have to be filled.
    for (CSLoaderEx* popup : {static_cast<CSLoaderEx*>(sns), static_cast<CSLoaderEx*>(sns->successPopup()),
                              static_cast<CSLoaderEx*>(sns->failurePopup())}) {
        engine::Node* frame = popup->searchChild(SnsPostingPopup::kImageFrame);
        ASSERT_NE(frame, nullptr);
        // The late capture may have put a picture here already; a single child means that the new
        // one replaced it.
        ASSERT_EQ(frame->children().size(), 1u);
        engine::Node* shot = frame->children().front();
        // The content size is the unscaled one, so the scale is multiplied in. Width and height
        // are fitted separately, and the frame is filled whatever the shape of the picture.
        EXPECT_NEAR(shot->contentSize().width * shot->scaleX(), 193.0f, 0.01f);
        EXPECT_NEAR(shot->contentSize().height * shot->scaleY(), 117.5f, 0.01f);
    }
    for (const char* service : {"LineButton", "TwitterButton", "FacebookButton"}) {
        SCOPED_TRACE(service);
        tapAndSettle(sns, service);
        EXPECT_TRUE(sns->failurePopup()->isOpen());
        EXPECT_FALSE(sns->successPopup()->isOpen());
        tapAndSettle(sns->failurePopup(), "CloseButton");
        EXPECT_FALSE(sns->failurePopup()->isOpen());
        // Closing the failure popup closes the sharing popup with it. That is why it is opened
        // afresh below for the next service.
        EXPECT_FALSE(sns->isOpen());
        screen->calbackSaveFile("image/chara/3/_detail.png");
        settle();
    }
}

// ---- the ten draw ----

TEST_F(GachaDrawTest, TheThumbnailsHoldTheDrawnCharactersAndTheStonesTheCategory) {
    // The ten-draw numbers its stones differently from the single draw: category 3 stops at frame
    // 2 here and at 6 there, category 4 at 1 and at 5.
    for (const auto& [id, count, stone] : std::vector<std::tuple<int, size_t, int>>{{6601, 10, 2}, {6602, 7, 1}}) {
        SCOPED_TRACE(id);
        GachaTenRenFlashScene* screen = openTenFlash(id);
        ASSERT_NE(screen, nullptr);
        GachaTenRenFlash* animation = screen->getAnimation();
        ASSERT_EQ(animation->characterIds().size(), count);
        // The movie has ten picture slots whatever the size of the draw. With seven characters,
        // slots 8 to 10 must still be in the map, but with an empty path.
        for (size_t i = 0; i < 10; ++i) {
            const std::string name = "graphic_thum" + std::to_string(i + 1) + ".png";
            ASSERT_EQ(animation->imageMap().count(name), 1u) << name;
            const std::string& image = animation->imageMap().at(name);
            if (i < count) {
                EXPECT_EQ(image, ItemUtils::createIconPath(PHPDefine::kItemUtilKindCharacter, animation->characterIds()[i]))
                    << name;
                EXPECT_FALSE(image.empty()) << name;
            } else {
                EXPECT_TRUE(image.empty()) << name;
            }
        }
        EXPECT_FALSE(screen->buttonLayer()->isVisible());
        tapScreen();
        EXPECT_TRUE(screen->getRope()->isPulled());
        EXPECT_EQ(animation->getState(), GachaTenRenFlash::kStateReveal);
        // The stones lie inside the main clip, which can be read only some frames after the pull.
        ASSERT_TRUE(stepUntil([&] { return movie(animation, "_root.main.stone1") != nullptr; }));
        frames.step();
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(frameOf(animation, "_root.main.stone" + std::to_string(i)), stone) << i;
    }
}

TEST_F(GachaDrawTest, ARevealIsSkippedOnlyForACharacterThatIsNotNewAndAfterTheResultATapShowsTheButtons) {
    GachaTenRenFlashScene* screen = openTenFlash(6603);
    ASSERT_NE(screen, nullptr);
    GachaTenRenFlash* animation = screen->getAnimation();
    tapScreen();
    // The first: ベリル, rarity 2, not new.
    ASSERT_TRUE(stepUntil([&] { return animation->revealedCount() == 1 && movie(animation, GachaTenRenFlash::kMain); }));
    EXPECT_EQ(animation->skipFrame(), 109);
    frames.step();
    lwf::Movie* main = movie(animation, GachaTenRenFlash::kMain);
    // A condition for the tap that follows: if the clip had already passed start2 by itself, the
    // checks after the tap would hold without any skip.
    ASSERT_LT(main->currentFrame(), main->frameOfLabel("start2"));
    tapScreen();
    frames.step();
    // Fetched again, as the jump may have replaced the clip since it was last looked up.
    main = movie(animation, GachaTenRenFlash::kMain);
    EXPECT_GE(main->currentFrame(), main->frameOfLabel("start2"));
    // The movie goes on running after the jump, so a frame or two beyond the target is allowed.
    EXPECT_LE(main->currentFrame(), main->frameOfLabel("start2") + 2);
    EXPECT_NEAR(frameOf(animation, GachaTenRenFlash::kCharaNew), 109, 2);
    // Back to 0 after the skip, so a further tap finds nothing to skip in this reveal.
    EXPECT_EQ(animation->skipFlag(), 0);

    // The second is new: a tap changes nothing.
    ASSERT_TRUE(stepUntil([&] { return animation->revealedCount() == 2 && movie(animation, GachaTenRenFlash::kMain); }));
    frames.step();
    tapScreen();
    frames.step();
    main = movie(animation, GachaTenRenFlash::kMain);
    EXPECT_LT(main->currentFrame(), main->frameOfLabel("start2"));
    // The flag is still set, whereas the skip of the first reveal put it back to 0: the tap was
    // not taken as a skip.
    EXPECT_EQ(animation->skipFlag(), 39);

    // All ten, then "result": a tap hands over at once.
    ASSERT_TRUE(stepUntil([&] { return animation->getState() == GachaTenRenFlash::kStateAllShown; }, 2400));
    frames.step();
    frames.step();
    EXPECT_EQ(rootLabel(animation), "result_go");
    EXPECT_FALSE(screen->buttonLayer()->isVisible());
    tapScreen();
    // The tap does not have to wait for the movie's end: the buttons take over from the all-shown
    // state directly.
    EXPECT_EQ(animation->getState(), GachaTenRenFlash::kStateHandedOver);
    EXPECT_TRUE(screen->buttonLayer()->isVisible());
    // An undecided retry: the play button offers the redraw.
    EXPECT_TRUE(shown(screen->buttonLayer(), "PlayButton.RetryText"));
    EXPECT_FALSE(shown(screen->buttonLayer(), "PlayButton.PlayText"));
    EXPECT_TRUE(shown(screen->buttonLayer(), "ConfirmButton"));
}

// The ninth character of 6601 is of rarity 5, which has no reveal in the ten-draw: no label plays
// for it and nothing can be skipped; the tenth's reveal follows the eighth's, and the draw ends.
TEST_F(GachaDrawTest, ACharacterOfARarityWithoutARevealIsPassedOverAndTheDrawStillEnds) {
    GachaTenRenFlashScene* screen = openTenFlash(6601);
    ASSERT_NE(screen, nullptr);
    GachaTenRenFlash* animation = screen->getAnimation();
    ASSERT_EQ(animation->characterIds().size(), 10u);
    // Guards the fixture: index 8 is the ninth character, and the case means nothing if its rarity
    // has a reveal.
    ASSERT_EQ(CharacterMaster::getOrCreate()->getValueFromPrimaryKey(animation->characterIds()[8])->rarity(), 5);
    tapScreen();
    std::vector<std::string> labelsAfterEighth;
    bool ninthShown = false;
    ASSERT_TRUE(stepUntil([&] {
        // Looked at on each step, since a label that showed for a few frames only would be missed
        // at the end.
        if (animation->revealedCount() >= 9) labelsAfterEighth.push_back(rootLabel(animation));
        ninthShown = ninthShown || animation->revealedCount() == 9;
        return animation->getState() == GachaTenRenFlash::kStateAllShown;
    }, 2400));
    // The count goes from 8 to 10 within one step, so no frame stands at 9.
    EXPECT_FALSE(ninthShown) << "the ninth is never the one on show";
    ASSERT_FALSE(labelsAfterEighth.empty());
    // The single draw would show a rarity 5 character with the ultra reveal. Here no frame may do
    // so.
    EXPECT_EQ(std::count(labelsAfterEighth.begin(), labelsAfterEighth.end(), "ultra_go"), 0)
        << "the tenth (rarity 2) plays its own reveal";
    EXPECT_GT(std::count(labelsAfterEighth.begin(), labelsAfterEighth.end(), "rare_go"), 0);
    tapScreen();
    EXPECT_EQ(animation->getState(), GachaTenRenFlash::kStateHandedOver);
    EXPECT_TRUE(screen->buttonLayer()->isVisible());
}

TEST_F(GachaDrawTest, WithoutATapTheButtonsWaitForTheEndAndATap) {
    GachaTenRenFlashScene* screen = openTenFlash(6602);
    ASSERT_NE(screen, nullptr);
    GachaTenRenFlash* animation = screen->getAnimation();
    tapScreen();
    // Apart from the pull nothing is tapped, so the animation runs past the all-shown state to its
    // end on its own. Even then the buttons do not come by themselves.
    ASSERT_TRUE(stepUntil([&] { return animation->getState() == GachaTenRenFlash::kStateEnded; }, 2400));
    EXPECT_FALSE(screen->buttonLayer()->isVisible());
    tapScreen();
    EXPECT_TRUE(screen->buttonLayer()->isVisible());
    // A summon that is no retry draw keeps its plain play text and no confirm.
    EXPECT_TRUE(shown(screen->buttonLayer(), "PlayButton.PlayText"));
    EXPECT_FALSE(shown(screen->buttonLayer(), "ConfirmButton"));
    // New characters' marks played in the result.
    for (size_t i = 0; i < animation->newFlags().size(); ++i) {
        lwf::Movie* mark = movie(animation, "_root.main.new" + std::to_string(i + 1));
        ASSERT_NE(mark, nullptr) << i;
        // The flags count from 0 and the marks from 1, so flag 0 belongs to new1. The mark of a
        // character that is not new stays at its first frame.
        EXPECT_EQ(mark->currentFrame() > 1, animation->newFlags()[i] != 0) << i;
    }
}

// ---- the ten-draw list and the retry road ----

TEST_F(GachaDrawTest, TheListFillsAnIconPerCharacterAndEachOpensItsResult) {
    for (const auto& [id, count] : std::vector<std::pair<int, size_t>>{{6601, 10}, {6602, 7}}) {
        SCOPED_TRACE(id);
        GachaTenRenResultScene* screen = openTenResult(id);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->icons().size(), count);
        for (size_t i = 0; i < 10; ++i) {
            char slot[32];
            // The slots are numbered from 1 with two digits: index 0 is IconNode01 and index 9 is
            // IconNode10.
            std::snprintf(slot, sizeof slot, "Frame.IconNode%02zu", i + 1);
            engine::Node* node = screen->getLayout()->searchChild(slot);
            ASSERT_NE(node, nullptr);
            // A slot past the end of the draw stays without a child, so with seven characters
            // IconNode08 to IconNode10 are empty.
            EXPECT_EQ(node->children().size(), i < count ? 1u : 0u) << slot;
        }
        EXPECT_FALSE(shown(screen->getLayout(), "PlayButton.RetryText"));
        EXPECT_FALSE(shown(screen->getLayout(), "ConfirmButton"));
    }
    GachaTenRenResultScene* screen = openTenResult(6601);
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->icons()[2]);
    frames.step();
    GachaResultScene* result = waitFor<GachaResultScene>([](GachaResultScene* s) { return s->getLayout(); });
    ASSERT_NE(result, nullptr);
    // The icon passes on its own place in the draw, counted from 0, together with the fact that
    // the result came from the list. Back on that result depends on the second.
    EXPECT_EQ(result->resultIndex(), 2);
    EXPECT_TRUE(result->isFromTenRen());
    // Back there with no retry pending: the summoning screen.
    screen = openTenResult(6601);
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "BackButton");
    EXPECT_NE(waitFor<GachaMainScene>(), nullptr);
}

TEST_F(GachaDrawTest, AnUndecidedRetryIsRedrawnAndThenKeptAgainstTheServer) {
    // Home warns about it; the summoning screen opened for it takes the warning and opens its list.
    UserGacha::getOrCreate()->showRetryTelop();
    EXPECT_TRUE(warned());
    EXPECT_EQ(UserGacha::getOrCreate()->getRetryNotDecision(), 6603);
    // The helper accepts only a screen in the very scene it was given, so the scene made for the
    // retry has to hold the list itself and not switch to it later.
    GachaTenRenResultScene* list =
        open<GachaTenRenResultScene>(GachaMainScene::createScene(true), [](GachaTenRenResultScene* s) { return s->getLayout(); });
    ASSERT_NE(list, nullptr);
    settle();
    // The warning has done its work once the list is open, and it must not follow the player
    // there.
    EXPECT_FALSE(warned());
    EXPECT_EQ(list->gachaId(), 6603);
    EXPECT_TRUE(shown(list->getLayout(), "PlayButton.RetryText"));
    EXPECT_FALSE(shown(list->getLayout(), "PlayButton.PlayText"));
    shoot("ten-result-retry");

    // Play: the redraw of ten, then the animation of the new ten.
    tapAndSettle(list->getLayout(), "PlayButton");
    ASSERT_TRUE(list->retryPopup()->isOpen());
    tap(list->retryPopup(), "PlayButton");
    GachaTenRenFlashScene* flash = waitFor<GachaTenRenFlashScene>([](GachaTenRenFlashScene* s) { return s->touchLayer(); });
    ASSERT_NE(flash, nullptr);
    // The redraw takes the same request as a first retry draw, with the id and the count alone.
    EXPECT_EQ(params(UserGacha::kRetryConfPath),
              (engine::ValueMap{{"id", engine::Value(6603)}, {"cnt", engine::Value(10)}}));
    // The new ten as the server drew them (its tests hold its store to its replies).
    const engine::ValueVector redrawn =
        qfn::JSON::decodeArrayFromString(UserGacha::getOrCreate()->getValueFromPrimaryKey(6603)->last_character_list());
    ASSERT_FALSE(redrawn.empty());
    // The animation has to play the new row: characters taken from before the redraw would differ
    // from what is now stored.
    EXPECT_EQ(flash->getAnimation()->characterIds().front(), redrawn.front().asValueMap().at("character_id").asInt());
    // A redraw settles nothing. The new ten are undecided again and can be redrawn or kept.
    EXPECT_TRUE(flash->isRetryPending());

    // Confirm, Back and the back key all ask for the decision.
    list = openTenResult(6603);
    ASSERT_NE(list, nullptr);
    for (const char* button : {"ConfirmButton", "BackButton", ""}) {
        SCOPED_TRACE(button);
        if (*button) {
            tapAndSettle(list->getLayout(), button);
        } else {
            touches.back();
            frames.step();
            settle();
        }
        ASSERT_TRUE(list->notRetryPopup()->isOpen());
        // Closing the popup is no decision, so the list stays and the next way out can be tried on
        // it.
        tapAndSettle(list->notRetryPopup(), "CloseButton");
        EXPECT_FALSE(list->notRetryPopup()->isOpen());
    }

    // A refused decision leaves the rows, the warning and the list as they were.
    UserGacha::getOrCreate()->showRetryTelop();
    // The stored draw as it was before the refusal, to be compared with the row afterwards.
    const std::string kept = UserGacha::getOrCreate()->getValueFromPrimaryKey(6603)->last_character_list();
    ASSERT_TRUE(server->script(UserGacha::kRetryGetPath, R"([{"code": 3}])"));
    tapAndSettle(list->getLayout(), "ConfirmButton");
    tap(list->notRetryPopup(), "DecisionButton");
    // The reply carries a code in place of a result, so the wait is for the error popup and not
    // for another screen.
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    settle();
    // The error's answer leads back to the start, which replaces the list: held here, so that its
    // popup can still be read.
    engine::Handle<GachaTenRenResultScene> heldList(list);
    answerErrorPopup();
    // Given up: the popup closes.
    ASSERT_TRUE(stepUntil([&] { return !list->notRetryPopup()->isOpen(); }));
    // The flag falls only with an accepted decision. If a refusal cleared it, the player could no
    // longer choose although the server still holds the draw as undecided.
    EXPECT_TRUE(UserGacha::getOrCreate()->getValueFromPrimaryKey(6603)->retry_flg());
    EXPECT_EQ(UserGacha::getOrCreate()->getValueFromPrimaryKey(6603)->last_character_list(), kept);
    EXPECT_TRUE(warned());

    // The decision: the server keeps the ten, the summoning screen opens, nothing is pending.
    list = openTenResult(6603);
    ASSERT_NE(list, nullptr);
    tapAndSettle(list->getLayout(), "ConfirmButton");
    tap(list->notRetryPopup(), "DecisionButton");
    EXPECT_NE(waitFor<GachaMainScene>(), nullptr);
    // One request from the refused decision and one from this one; index 1 below reads the second.
    ASSERT_EQ(server->received(UserGacha::kRetryGetPath).size(), 2u);
    EXPECT_EQ(params(UserGacha::kRetryGetPath, 1), (engine::ValueMap{{"id", engine::Value(6603)}}));
    EXPECT_FALSE(UserGacha::getOrCreate()->getValueFromPrimaryKey(6603)->retry_flg());
    // 0 stands for no retry draw waiting, where the id 6603 was given before.
    EXPECT_EQ(UserGacha::getOrCreate()->getRetryNotDecision(), 0);
}

TEST_F(GachaDrawTest, TheRetryPopupOfASummonThatIsNoRetryDrawDoesNothing) {
    GachaTenRenResultScene* list = openTenResult(6601);
    ASSERT_NE(list, nullptr);
    GachaRetryPopup* popup = list->retryPopup();
    // Makes sure that the popup belongs to a summon without a retry, as the rest of the case is
    // about just that.
    ASSERT_FALSE(popup->entry().retryEnable());
    // Opened directly, because the list of such a summon shows no redraw text and does not lead
    // here.
    popup->open();
    settle();
    tap(popup, "PlayButton");
    settle();
    EXPECT_TRUE(server->received(UserGacha::kRetryConfPath).empty());
    // Neither a request nor a scene change: the list the popup was opened on is still the running
    // screen.
    EXPECT_EQ(runningScreen(), list);
}

}  // namespace
}  // namespace shoptest
