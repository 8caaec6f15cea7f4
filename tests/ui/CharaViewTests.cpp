/*
 * Plays character, avatar, bust and emotion movies frame by frame and checks labels, replaced
 * pictures and callbacks. A table double supplies the character, equipment and avatar data, and a
 * scripted random source makes random motions repeatable. Motions are requested by label; the end
 * of one triggers the next label or a one-shot callback, so most checks step frames and then
 * compare the label shown. The emotion balloon follows the same pattern with a loop count that
 * decides when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RandomSource.h"
#include "ui/AvatarCharaView.h"
#include "ui/CharaBustUpView.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"
#include "UiFixture.h"
#include "UiTablesDouble.h"

namespace {

using Labels = std::vector<std::string>;

// The random source and the tables are shared state, so they are set up before each test and put
// back after it; a script left over would steer the next test's motions.
class CharaViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::RandomSource::shared().reset();
        tables = uitest::UiTablesDouble::install();
        tables->characters[1] = {1, 1};  // a man
        tables->characters[2] = {0, 5};  // an LR woman
        // Weapon 7 takes its picture from item 3, which is why the tests expect image/equipment/3
        // for it.
        tables->equipmentRoots[7] = 3;
    }
    void TearDown() override {
        engine::RandomSource::shared().reset();
        uitest::UiTablesDouble::uninstall();
        UiFixture::TearDown();
    }
    CharaView* make(int characterId = 1, int weaponId = 7) {
        CharaView* view = CharaView::create(characterId, weaponId, false);
        // EXPECT and not ASSERT, because GoogleTest's fatal checks need a function that returns
        // void.
        EXPECT_NE(view, nullptr);
        view->setPosition(284, 160);
        scene->addChild(view);
        return view;
    }
    // Asks the instance in use, which changes between "chara" and "chara_battle", so callers need
    // not know which one is playing.
    static std::string label(const CharaViewBase* view) { return view->getCurrentLabel(view->getCurrentInstance()); }
    // Steps until the view shows `wanted` (false when it never does within `frames`).
    bool stepUntilLabel(const CharaViewBase* view, const std::string& wanted, int frames = 300) {
        // The parameter hides the fixture member of the same name, hence the explicit this.
        return this->frames.stepUntil([&] { return label(view) == wanted; }, frames);
    }
    // Steps frame by frame and records each label the view starts showing.
    Labels labelsSeen(const CharaViewBase* view, int count) {
        Labels seen;
        // The label already showing is the starting point and is not recorded. A motion that
        // follows itself is not recorded either, since the label does not change.
        std::string last = label(view);
        for (int i = 0; i < count; ++i) {
            frames.step();
            const std::string now = label(view);
            if (now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }
    static size_t handlers(const CharaViewBase* view, const std::string& event) {
        return view->player()->eventHandlerCount(event);
    }

    uitest::UiTablesDouble* tables = nullptr;
};

TEST_F(CharaViewTest, AViewStartsWaitingWithBothPicturesReplaced) {
    CharaView* view = make();
    EXPECT_EQ(view->getCharaId(), 1);
    EXPECT_EQ(view->getWeaponId(), 7);
    EXPECT_EQ(view->imageMap().at("chara.png"), "image/chara/1/chara.png");
    EXPECT_EQ(view->imageMap().at(CharaViewBase::kWeaponImage), "image/equipment/3/weapon.png");
    EXPECT_EQ(view->getCurrentInstance(), "chara");
    EXPECT_EQ(label(view), "wait");
    // The content size is the movie's own size scaled by 0.23 on both axes.
    EXPECT_EQ(view->getLwfContentSize(), engine::Size(view->getLwfOriginSize().width * 0.23f,
                                                      view->getLwfOriginSize().height * 0.23f));
    EXPECT_EQ(view->getGender(), 1);
    EXPECT_FALSE(view->getIsLR());
    // Character 2 has 5 as its second table value, which makes it LR; character 1 has 1 there and
    // is not.
    EXPECT_TRUE(make(2)->getIsLR());
    EXPECT_EQ(CharaView::create(1, 0, false)->imageMap().at(CharaViewBase::kWeaponImage), "")
        << "the weapon is set even for id 0";
}

TEST_F(CharaViewTest, AnUnknownLabelOnlyReplacesTheNextLabel) {
    CharaView* view = make();
    // Moves the movie off its first frame, so that a restart of "wait" would show as a different
    // frame number.
    frames.step(3);
    const int frame = view->player()->searchMovieInstance("chara")->currentFrame();
    view->GotoAndPlayMovieWithNextLabel("no_such_motion", "joy");
    EXPECT_EQ(view->getNextLabel(), "joy");
    EXPECT_EQ(label(view), "wait");
    EXPECT_EQ(view->player()->searchMovieInstance("chara")->currentFrame(), frame) << "the movie keeps its motion";
    // No end handler may be left for a label the movie lacks, as its end would never come.
    EXPECT_EQ(handlers(view, "no_such_motion_end"), 0u);
}

TEST_F(CharaViewTest, ANextLabelPlaysOnceAtTheEndOfTheMotion) {
    CharaView* view = make();
    view->GotoAndPlayMovieWithNextLabel("joy", "hurray");
    EXPECT_EQ(label(view), "joy");
    // The waiting label is used up when it starts to play, so it cannot start again at the end of
    // "hurray".
    ASSERT_TRUE(stepUntilLabel(view, "hurray"));
    EXPECT_EQ(view->getNextLabel(), "");
    // Hurray ends and holds: nothing follows it.
    EXPECT_EQ(labelsSeen(view, 60), Labels{});
    EXPECT_EQ(label(view), "hurray");
}

TEST_F(CharaViewTest, OfTwoCallbacksForOneLabelOnlyTheLaterRunsOnce) {
    CharaView* view = make();
    int first = 0, second = 0;
    view->GotoAndPlayMovieWithEndFunc("joy", [&] { ++first; });
    // Registered for the same end event before the first motion has finished, so it takes the
    // place of the first callback.
    view->GotoAndPlayMovieWithEndFunc("joy", [&] { ++second; });
    EXPECT_EQ(handlers(view, "joy_end"), 1u) << "one handler per event";
    frames.step(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Played again without a callback: the count stays at 1 because the handler was dropped after
    // its first run.
    view->GotoAndPlayMovie("joy");
    frames.step(60);
    EXPECT_EQ(second, 1) << "callbacks are one-shot";
}

TEST_F(CharaViewTest, BattleMotionsPlayInTheBattleInstanceFromTheNextFrame) {
    CharaView* view = make();
    view->GotoAndPlayMovie("attack_wait1");
    // The instance name changes at once, but the movie itself follows in the next frame, so the
    // label is read only after a step.
    EXPECT_EQ(view->getCurrentInstance(), "chara_battle");
    frames.step();
    EXPECT_EQ(label(view), "attack_wait1");
    // The root movie shows the battle instance on frame 2 and the ordinary one on frame 1;
    // returning to "wait" moves it back.
    EXPECT_EQ(view->player()->rootMovie()->currentFrame(), 2);
    view->GotoAndPlayMovie("wait");
    frames.step();
    EXPECT_EQ(label(view), "wait");
    EXPECT_EQ(view->player()->rootMovie()->currentFrame(), 1);
}

TEST_F(CharaViewTest, DownAndDeathMotionsAreRecognisedThroughTheirRepeats) {
    CharaView* view = make();
    view->GotoAndPlayMovie("down1");
    frames.step();
    EXPECT_TRUE(view->isPlayingMovieDown1());
    ASSERT_TRUE(stepUntilLabel(view, "down1_repeat"));
    // The check has to accept both the fall and the repeat after it; by then the label is
    // "down1_repeat" and no longer "down1".
    EXPECT_TRUE(view->isPlayingMovieDown1());
    EXPECT_FALSE(view->isPlayingMovieDown2());
    frames.step(40);
    EXPECT_EQ(label(view), "down1_repeat") << "lying down goes on";
    view->GotoAndPlayMovie("down2");
    frames.step();
    EXPECT_TRUE(view->isPlayingMovieDown2());
    // Three different labels count as death, and "revival" ends that state.
    for (const char* death : {"death1", "death2", "ghost"}) {
        view->GotoAndPlayMovie(death);
        frames.step();
        EXPECT_TRUE(view->isPlayingDeath()) << death;
    }
    view->GotoAndPlayMovie("revival");
    frames.step();
    EXPECT_FALSE(view->isPlayingDeath());
}

TEST_F(CharaViewTest, FacingAndWeaponChangeOnlyWhenTheyDiffer) {
    CharaView* view = make();
    // Left is shown by mirroring the movie. Right and None both show it unmirrored, so the stored
    // direction is what tells them apart.
    view->setDirection(CharaUtil::kDirectionLeft);
    EXPECT_TRUE(view->getLwfFlipX());
    view->setDirection(CharaUtil::kDirectionRight);
    EXPECT_FALSE(view->getLwfFlipX());
    view->setDirection(CharaUtil::kDirectionLeft);
    view->setDirection(CharaUtil::kDirectionNone);
    EXPECT_FALSE(view->getLwfFlipX());
    EXPECT_EQ(view->getDirection(), CharaUtil::kDirectionNone);
    EXPECT_EQ(CharaUtil::convertDirectionNum(2), CharaUtil::kDirectionRight);
    EXPECT_EQ(CharaUtil::convertDirectionNum(3), CharaUtil::kDirectionNone);

    // A marker picture makes a needless replacement visible: if id 7 were applied again, the
    // marker would be overwritten.
    view->replaceImage(CharaViewBase::kWeaponImage, "marked.png");
    view->replaceWeaponId(7);
    EXPECT_EQ(view->imageMap().at(CharaViewBase::kWeaponImage), "marked.png") << "the id shown changes nothing";
    view->replaceWeaponId(0);
    EXPECT_EQ(view->imageMap().at(CharaViewBase::kWeaponImage), "");
    EXPECT_EQ(view->getWeaponId(), 0);
    // Each picture is looked up on its own: character 3 gives image/chara/3, and weapon 7 goes
    // through its item 3 once more.
    view->replaceCharaIdAndWeaponId(3, 7);
    EXPECT_EQ(view->imageMap().at("chara.png"), "image/chara/3/chara.png");
    EXPECT_EQ(view->imageMap().at(CharaViewBase::kWeaponImage), "image/equipment/3/weapon.png");
}

TEST_F(CharaViewTest, AttackLabelsFollowKindTypeGenderAndRarity) {
    struct Case {
        int kind, type, gender;
        bool lr;
        const char* label;
    };
    // Type 0 gives a waiting stance, types 1 to 3 give an attack. Kind 2 with type 1 shows the
    // effect of rarity: "LR_attack1" when LR, "attack1" when not. Kind 1 with type 0 shows the
    // effect of gender: "attack_wait3" for 1, "attack_wait8" for 0. Values outside the known ones,
    // such as kind -1 or type 4, fall back to "attack_wait1".
    const Case cases[] = {
        {0, 1, 0, true, "attack10"},         {0, 2, 0, true, "attack11"},      {0, 3, 1, true, "attack12"},
        {0, 0, 1, false, "attack_wait5"},    {2, 1, 0, true, "LR_attack1"},    {2, 1, 0, false, "attack1"},
        {1, 0, 1, false, "attack_wait3"},    {1, 0, 0, true, "attack_wait8"},  {1, 3, 1, false, "complex_attack2"},
        {6, 0, 1, false, "attack_wait2"},    {7, 3, 0, true, "LR_attack6"},    {9, 2, 0, false, "complex_attack1"},
        {10, 1, 0, true, "LR_attack7"},      {11, 1, 0, false, "attack_wait1"}, {3, 4, 0, false, "attack_wait1"},
        {-1, 0, 0, false, "attack_wait1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharaView::getAttackMotionLabelByEquipmentKind(c.kind, c.type, c.gender, c.lr), c.label)
            << c.kind << "/" << c.type << "/" << c.gender << "/" << c.lr;
    }
    // The same choice made through a view, which takes gender and rarity from its own character:
    // number 2 is an LR woman.
    CharaView* lr = make(2);
    lr->gotoAndPlayMovieAttack(4, 3, {}, {}, {}, {}, {});
    frames.step();
    EXPECT_EQ(label(lr), "LR_attack9");
    lr->gotoAndPlayMovieAttackWait(4);
    frames.step();
    EXPECT_EQ(label(lr), "attack_wait8") << "the stance does not depend on the rarity";
}

TEST_F(CharaViewTest, AnAttackCallsItsHitsStepsAndEndAndEmptyCallbacksCallNothing) {
    CharaView* view = make();
    std::vector<std::string> calls;
    // The callbacks are passed as end, hit, approach, back, front, which is not the order they run
    // in. The expected list below gives the running order, with the end last.
    view->gotoAndPlayMovieAttack(
        "complex_attack2", [&] { calls.push_back("end"); }, [&](int n) { calls.push_back("hit" + std::to_string(n)); },
        [&] { calls.push_back("approach"); }, [&] { calls.push_back("back"); }, [&] { calls.push_back("front"); });
    frames.step(80);
    EXPECT_EQ(calls, (std::vector<std::string>{"approach", "hit1", "front", "hit2", "front", "hit3", "back", "end"}));

    calls.clear();
    int hits = 0;
    // The variable keeps the last number reported, so 3 after the motion means that the third hit
    // came last.
    view->gotoAndPlayMovieAttack("attack12", {}, [&](int n) { hits = n; }, {}, {}, {});
    frames.step(80);
    EXPECT_EQ(hits, 3) << "attack12_hit_3 reports the third hit";
    // Starting the same attack with empty callbacks must drop the earlier hit callback; otherwise
    // hits would be 3 again.
    view->gotoAndPlayMovieAttack("attack12", {}, {}, {}, {}, {});
    hits = 0;
    frames.step(80);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(calls.empty()) << "the earlier attack's callbacks are gone";

    view->gotoAndPlayMovieAttack("attack1", {}, [&](int n) { hits = n; }, {}, {}, {});
    // Cleared after the start and before any frame, so the attack plays on but reports no hit.
    view->clearHitFunc();
    frames.step(60);
    EXPECT_EQ(hits, 0);
}

TEST_F(CharaViewTest, TheSpecialSkillBuildsUpThroughThreeTriggersToItsInvocation) {
    CharaView* view = make();
    int started = 0, invoked = 0;
    // The first argument picks the closing motion, here "invocation2". The start callback runs
    // inside the call, the other one only when the build-up is over.
    view->esotericStart(2, [&] { ++started; }, [&] { ++invoked; });
    EXPECT_EQ(started, 1) << "at once";
    Labels seen{label(view)};
    // Stops as soon as the invocation is reported; the limit of 200 frames keeps a broken chain
    // from looping for ever.
    for (int i = 0; i < 200 && invoked == 0; ++i) {
        frames.step();
        if (label(view) != seen.back()) seen.push_back(label(view));
    }
    EXPECT_EQ(seen, (Labels{"", "trigger1", "trigger2", "trigger3", "invocation2"}))
        << "the battle instance appears at the next frame";
    EXPECT_EQ(invoked, 1);
    // Playing the label directly once more shows that the callback did not stay registered.
    view->GotoAndPlayMovie("invocation2");
    frames.step(60);
    EXPECT_EQ(invoked, 1) << "the invocation callback runs once";
}

TEST_F(CharaViewTest, RandomMotionsGoOnForEverWithoutPilingUpHandlers) {
    CharaView* view = make();
    auto& random = engine::RandomSource::shared();
    const Labels list{"joy", "laugh1", "think"};
    // Scripts the picks 1, 1, 0, 1 from the range 0 to 2, that is laugh1, laugh1, joy, laugh1. It
    // has to be set before the call, because the first pick is made inside it.
    random.script({random.outputFor(1, 0, 2), random.outputFor(1, 0, 2), random.outputFor(0, 0, 2),
                   random.outputFor(1, 0, 2)});
    view->gotoAndPlayFromMotionListRandom(list, "");
    EXPECT_EQ(label(view), "laugh1");
    EXPECT_EQ(labelsSeen(view, 52), (Labels{"joy", "laugh1"})) << "laugh1 twice running, then joy, then laugh1";
    // "laugh1" has been started three times by now, yet its end event has one handler: each start
    // replaces the handler and does not add to it.
    EXPECT_EQ(handlers(view, "laugh1_end"), 1u);
    EXPECT_EQ(handlers(view, "joy_end"), 1u);

    // Both picks are index 0, "joy". The first plays at once, then the follow-up "hurray", then
    // the second pick, so the labels seen are hurray and joy.
    random.script({random.outputFor(0, 0, 1), random.outputFor(0, 0, 1)});
    view->gotoAndPlayFromMotionListRandom({"joy", "laugh1"}, "hurray");
    EXPECT_EQ(labelsSeen(view, 40), (Labels{"hurray", "joy"})) << "the follow-up between any two";

    CharaView* still = make();
    still->gotoAndPlayFromMotionListRandom({}, "hurray");
    frames.step(5);
    EXPECT_EQ(label(still), "wait") << "an empty list plays nothing";
}

TEST_F(CharaViewTest, PausingHoldsTheMotionWhereItIs) {
    CharaView* view = make();
    frames.step(2);
    lwf::Movie* chara = view->player()->searchMovieInstance("chara");
    const int frame = chara->currentFrame();
    view->lwfPause();
    frames.step(10);
    EXPECT_EQ(chara->currentFrame(), frame);
    view->lwfResume();
    frames.step(1);
    // Exactly one frame further: the ten frames stepped during the pause are not caught up.
    EXPECT_EQ(chara->currentFrame(), frame + 1);
}

TEST_F(CharaViewTest, ATapOnTheFigureIsAShortTouch) {
    CharaView* view = make();
    int taps = 0;
    view->setTouchCallbackFunc(TouchBase::ShortTouch, [&](engine::Node* sender) {
        ++taps;
        EXPECT_EQ(sender, view);
    });
    const engine::Rect box = view->getBoundingBox();
    // Five units inside the lower left corner of the box; the second tap is five units beyond its
    // right edge.
    touches.tap(box.origin.x + 5, box.origin.y + 5);
    EXPECT_EQ(taps, 1) << "the movie's own box, around its centre";
    // Keeps the two taps apart in time, so that the second is refused for its place and not for
    // following the first closely.
    frames.stepSeconds(1);
    touches.tap(box.origin.x + box.size.width + 5, box.origin.y + 5);
    EXPECT_EQ(taps, 1);
}

TEST_F(CharaViewTest, ACloneIsTheSameCharacterFacingAndOrder) {
    CharaView* view = make();
    view->setDirection(CharaUtil::kDirectionLeft);
    view->setScale(1.5f);
    view->setLocalZ(4);
    // Sets a motion that differs from the starting one, to show below that a clone begins with
    // "wait" and does not take over what is playing.
    view->GotoAndPlayMovie("joy");
    CharaView* copy = view->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCharaId(), 1);
    EXPECT_EQ(copy->getWeaponId(), 7);
    EXPECT_EQ(label(copy), "wait");
    EXPECT_EQ(copy->getDirection(), CharaUtil::kDirectionLeft);
    EXPECT_TRUE(copy->getLwfFlipX());
    EXPECT_EQ(copy->scaleX(), 1.5f);
    EXPECT_EQ(copy->localZ(), 4);
}

TEST_F(CharaViewTest, TheMainCharacterWearsHerPartsAndKeepsHerOwnForAnEmptySlot) {
    // The first value of an avatar is its picture number and the second its slot: 0 weapon, 1
    // head, 2 body, 3 accessory. Avatar 12, for example, is a head with the pictures of folder 4.
    tables->avatars = {{11, {3, 0, 0}}, {12, {4, 1, 0}}, {13, {5, 2, 0}}, {14, {6, 3, 2}}};
    tables->ownedAvatars = {{21, {11, false, 11}}, {22, {12, false, 12}}, {24, {14, false, 14}}};
    // Worn parts are given by owned id, not avatar id: 21 leads to avatar 11 and so to
    // image/avatar/3/weapon.png. The 0 in third place leaves the body slot bare.
    tables->worn = {21, 22, 0, 24};

    AvatarCharaView* own = AvatarCharaView::createOwn();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getCharaId(), CharaUtil::kMivoCharacterId);
    EXPECT_EQ(own->getWeaponId(), 0);
    EXPECT_EQ(own->getLwfContentSize().width, own->getLwfOriginSize().width * 0.22f);
    const auto& images = own->imageMap();
    EXPECT_EQ(images.at(CharaViewBase::kWeaponImage), "image/avatar/3/weapon.png");
    EXPECT_EQ(images.at("chara_head.png"), "image/avatar/4/chara_head.png");
    EXPECT_EQ(images.at("chara_body.png"), "chara_body.png") << "a bare slot keeps the movie's own";
    // One accessory covers three pictures of the movie, so all three have to be replaced together.
    EXPECT_EQ(images.at("graphic_acc.png"), "image/avatar/6/acc.png");
    EXPECT_EQ(images.at("graphic_acc_u.png"), "image/avatar/6/acc_u.png");
    EXPECT_EQ(images.at("graphic_acc_d.png"), "image/avatar/6/acc_d.png");

    // Same worn parts, but the weapon picture is blanked while the head stays.
    AvatarCharaView* noItem = AvatarCharaView::createNoItem(tables->worn);
    EXPECT_EQ(noItem->imageMap().at(CharaViewBase::kWeaponImage), "");
    EXPECT_EQ(noItem->imageMap().at("chara_head.png"), "image/avatar/4/chara_head.png");

    // Here the arguments are avatar ids, without the step through the owned ones. A 0 keeps the
    // movie's own picture, so the weapon entry maps to its own name, unlike in createNoItem().
    AvatarCharaView* parts = AvatarCharaView::create(0, 12, 13, 0);
    EXPECT_EQ(parts->imageMap().at(CharaViewBase::kWeaponImage), CharaViewBase::kWeaponImage);
    EXPECT_EQ(parts->imageMap().at("chara_body.png"), "image/avatar/5/chara_body.png");
    EXPECT_EQ(parts->imageMap().at("graphic_acc.png"), "graphic_acc.png");
    // Avatar 14 belongs to the accessory slot, yet its folder 6 now supplies the head as well,
    // because the single id is used for each slot.
    parts->attachAvater(14);
    EXPECT_EQ(parts->imageMap().at("chara_head.png"), "image/avatar/6/chara_head.png") << "one id for all four";

    int invoked = 0;
    // The view has to be in the scene for the stepped frames to move its movie on.
    scene->addChild(parts);
    // An empty start callback is allowed, and the build-up still reaches its invocation.
    parts->esotericStart(1, {}, [&] { ++invoked; });
    frames.step(150);
    EXPECT_EQ(invoked, 1);
}

TEST_F(CharaViewTest, TheBustViewSwapsItsPictureByCharacter) {
    CharaBustUpView* bust = CharaBustUpView::create(4, 0, 0, false);
    ASSERT_NE(bust, nullptr);
    EXPECT_EQ(bust->getCharaId(), 4);
    EXPECT_EQ(bust->imageMap().at("chara.png"), "chara4.png");
    // Asks for the character already shown before changing to another, so the repeated id must not
    // get in the way of the real change.
    bust->replaceSpriteCharaId(4);
    bust->replaceSpriteCharaId(9);
    EXPECT_EQ(bust->imageMap().at("chara.png"), "chara9.png");
}

// Works with a balloon that hides itself when its closing motion is over, so visibility is the
// sign that a run has finished.
class EmotionTest : public uitest::UiFixture {
protected:
    Emotion* make() {
        Emotion* emotion = Emotion::create();
        EXPECT_NE(emotion, nullptr);
        scene->addChild(emotion);
        return emotion;
    }
    // The side is the name of a movie instance, "emotion_left" or "emotion_right", each with its
    // own label.
    static std::string shown(Emotion* emotion, const char* side) { return emotion->getCurrentLabel(side); }
    // Steps until the balloon hides; the frames it took, or -1.
    int framesUntilHidden(Emotion* emotion, int limit = 600) {
        // Counts from 1, so a result above 0 means that the balloon did hide and -1 that the limit
        // ran out first.
        for (int i = 1; i <= limit; ++i) {
            frames.step();
            if (!emotion->isVisible()) return i;
        }
        return -1;
    }
};

TEST_F(EmotionTest, ABalloonWithThreeLoopsEndsAfterTheThirdLoop) {
    Emotion* emotion = make();
    int loops = 0;
    emotion->setCommandEvent("loop2_end", [&](lwf::Movie*, lwf::Button*) { ++loops; });
    // A figure facing left shows its balloon in the "emotion_right" instance. The motion runs from
    // "start2" through three rounds of the loop to "end2".
    emotion->start(2, CharaUtil::kDirectionLeft, 3);
    frames.step();
    EXPECT_EQ(shown(emotion, "emotion_right"), "start2");
    ASSERT_GT(framesUntilHidden(emotion), 0);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(shown(emotion, "emotion_right"), "end2");
}

TEST_F(EmotionTest, StartingAgainReplacesTheCountAndZeroLoopsWaitsForEnd) {
    Emotion* emotion = make();
    int loops = 0;
    emotion->setCommandEvent("loop1_end", [&](lwf::Movie*, lwf::Button*) { ++loops; });
    emotion->start(1, CharaUtil::kDirectionRight, 3);
    // Waits until two of the three loops are done, so that one is still owed when the balloon is
    // started again.
    frames.stepUntil([&] { return loops == 2; });
    // The new count replaces the one left over and does not add to it: 2 + 2 = 4 loops in all,
    // where adding would give 5.
    emotion->start(1, CharaUtil::kDirectionRight, 2);
    EXPECT_EQ(emotion->getLoopsLeft(), 2);
    ASSERT_GT(framesUntilHidden(emotion), 0);
    EXPECT_EQ(loops, 4) << "two loops of the first start, two of the second";

    // Without further arguments the direction of the last start, right, is kept and no loop count
    // applies, so only end() brings the closing motion.
    emotion->start(4);
    frames.step();
    EXPECT_EQ(shown(emotion, "emotion_left"), "start4") << "the stored direction";
    EXPECT_EQ(framesUntilHidden(emotion, 300), -1) << "no loop limit";
    emotion->end();
    frames.step();
    EXPECT_EQ(shown(emotion, "emotion_left"), "end4");
    EXPECT_GT(framesUntilHidden(emotion), 0);
}

}  // namespace
