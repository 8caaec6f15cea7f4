/*
 * Runs story scripts from fixtures through the conversation player and checks what the node
 * commands build on the stage: characters, pictures, balloons, effects and the actions that move
 * them. A frame normally carries the walk over one element, so the walk calls in a test follow the
 * order of the elements in its fixture, and an element inserted there shifts the later checks.
 * Nodes are looked up in the player's maps and compared with the stage layer, since a node has to
 * enter and leave both. Faults in a script surface as message boxes, read back from the shared
 * application.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "StoryTestSupport.h"
#include "core/BishamonVfxEx.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "story/ConversationPlayer.h"
#include "support/FrameStepper.h"
#include "ui/AvatarCharaView.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"
#include "ui/CharaView.h"
#include "ui/Emotion.h"

namespace {

using storytest::script;

// The node commands as the packed fixtures drive them, one element a frame.
class ConversationNodeTest : public storytest::PlayerTest {
protected:
    using Box = engine::Application::MessageBoxRequest;
    // The boxes add up over a test, so a count that stays the same shows a command was silent, and
    // the newest fault is at the last index.
    static const std::vector<Box>& boxes() { return engine::Application::shared().messageBoxes(); }
    // Null for an unregistered name. The pointer leads into the player's own map, so ask again
    // after a command that may drop the character.
    const ConversationPlayer::CharaData* chara(const std::string& name) const {
        auto found = player->getCharaDataMap().find("chara." + name);
        return found == player->getCharaDataMap().end() ? nullptr : &found->second;
    }
    engine::Sprite* image(const std::string& name) const {
        auto found = player->getImageMap().find("image." + name);
        return found == player->getImageMap().end() ? nullptr : found->second;
    }
    BishamonVfxEx* vfx(const std::string& name) const {
        auto found = player->getVfxMap().find("vfx." + name);
        return found == player->getVfxMap().end() ? nullptr : found->second;
    }
    // Free balloons are stored under the bare name, without the prefix the other kinds have.
    Emotion* freeEmotion(const std::string& name) const {
        auto found = player->getEmotionMap().find(name);
        return found == player->getEmotionMap().end() ? nullptr : found->second;
    }
    // Scripts place nodes in grid cells: cells(2, 3) is two cell widths across and three cell
    // heights up.
    engine::Vec2 cells(float x, float y) const {
        return {x * player->getGridCell().width, y * player->getGridCell().height};
    }
    // For positions an action has stepped to, where exact equality could fail on rounding.
    static bool near(const engine::Vec2& a, const engine::Vec2& b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    }
    size_t stageChildren() const { return player->getStageLayer()->children().size(); }
    // Steps the walk over the element it stands on.
    void walk() { frames.step(); }
    // Steps until the walk has left the "wait" it stands on (the next element runs a frame later).
    bool stepPastWait() { return frames.stepUntil([&] { return current() != "wait"; }, 300); }
    // Asks for the skip and confirms it: the first button opens a popup, and the 0.6 s lets it
    // settle before its own skip button is tapped.
    void skip() {
        touches.tapNode(player->getRootLayer()->childByName("frame")->childByName("skipButton"));
        ASSERT_NE(player->getSkipPopup(), nullptr);
        frames.stepSeconds(0.6f);
        touches.tapNode(player->getSkipPopup()->searchChild("skipButton"));
    }
};

// ---- characters ----

TEST_F(ConversationNodeTest, CharactersAreMadeOnceByNameFromARosterIdOrAnAvatar) {
    play(storytest::fixtureScript("chara"));
    walk();
    const ConversationPlayer::CharaData* hero = chara("hero");
    ASSERT_NE(hero, nullptr);
    auto* view = dynamic_cast<CharaView*>(hero->view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getCharaId(), 1);
    EXPECT_EQ(view->name(), "chara.hero");
    EXPECT_EQ(view->parent(), player->getStageLayer());
    EXPECT_EQ(view->position(), cells(10, 5));
    EXPECT_EQ(view->getDirection(), 1) << "\"left\" faces 1";
    EXPECT_EQ(view->getCurrentInstance(), "chara") << "the motion plays";
    EXPECT_EQ(hero->displayName, "hero");
    EXPECT_FALSE(hero->isAvatar);
    ASSERT_NE(hero->portrait, nullptr);
    EXPECT_EQ(hero->portrait->texture(), engine::TextureCache::shared().load("image/chara/1/_detail.png"));

    // Taken before the second command, so that both the count and the view pointer prove the
    // figure was reused.
    const size_t onStage = stageChildren();
    walk();  // the same name: the same figure changes
    EXPECT_EQ(stageChildren(), onStage) << "no second view";
    EXPECT_EQ(chara("hero")->view, view);
    EXPECT_EQ(view->getCharaId(), 1) << "the id of a second command is not a new figure";
    EXPECT_EQ(view->getDirection(), 2) << "any other text faces 2";
    EXPECT_EQ(view->getWeaponId(), 7);
    EXPECT_EQ(chara("hero")->displayName, "勇者");
    EXPECT_EQ(view->opacity(), 255) << "opacity is kept within 0-255";

    walk();  // both ids: the avatar wins
    auto* queen = dynamic_cast<AvatarCharaView*>(chara("queen")->view);
    ASSERT_NE(queen, nullptr);
    EXPECT_TRUE(chara("queen")->isAvatar);
    EXPECT_EQ(chara("queen")->avatarId, 3);
    EXPECT_EQ(queen->imageMap().count("chara_body.png"), 1u) << "dressed in avatar 3";

    walk();  // avatar 0: the player's own figure, bare-handed
    auto* me = dynamic_cast<AvatarCharaView*>(chara("me")->view);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(chara("me")->avatarId, 0);
    // The weapon entry has to exist and be empty: a missing entry would make at() throw, and would
    // not show that the item was taken away.
    ASSERT_EQ(me->imageMap().count(CharaViewBase::kWeaponImage), 1u);
    EXPECT_EQ(me->imageMap().at(CharaViewBase::kWeaponImage), "") << "without the hand-held item";
    EXPECT_EQ(me->position(), cells(20, 5));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ConversationNodeTest, CharactersWithoutAnIdANameOrGoodJsonMakeNothingAndTheWalkGoesOn) {
    play(storytest::fixtureScript("chara"));
    // The four good commands come first and the one named me is the last of them, so the walk now
    // stands on the first faulty element.
    ASSERT_TRUE(frames.stepUntil([&] { return chara("me") != nullptr; }, 10));
    // Both counts are compared again after the faults, so a half-made figure left in the map or on
    // the stage would show.
    const size_t characters = player->getCharaDataMap().size();
    const size_t onStage = stageChildren();

    walk();  // neither id
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Require 'chara_id' or 'avatar_id'");
    EXPECT_EQ(boxes()[0].title, "ERROR");
    EXPECT_EQ(chara("nobody"), nullptr);
    walk();  // no name: nothing, silently
    EXPECT_EQ(boxes().size(), 1u);
    walk();  // broken JSON: the parser's code (a missing member name)
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "4");
    EXPECT_EQ(boxes()[1].title, "JSON parse error");
    EXPECT_EQ(chara("broken"), nullptr);
    EXPECT_EQ(player->getCharaDataMap().size(), characters);
    EXPECT_EQ(stageChildren(), onStage);

    walk();  // values of the wrong kinds are passed over
    const ConversationPlayer::CharaData* odd = chara("odd");
    ASSERT_NE(odd, nullptr);
    // A value of the wrong kind leaves the property at its default: position zero, scale 1,
    // opacity 255, visible.
    EXPECT_EQ(odd->view->position(), engine::Vec2());
    EXPECT_FLOAT_EQ(odd->view->scaleX(), 1);
    EXPECT_EQ(odd->view->opacity(), 255);
    EXPECT_TRUE(odd->view->isVisible());
    EXPECT_EQ(odd->emotion, nullptr) << "[1] is not an emotion: it ends none";
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(current(), "chara") << "the walk went on";
}

TEST_F(ConversationNodeTest, ACharactersOwnBalloonLoopsAtItsFigureAndEndsOnANegativeIdOrAnyOtherValue) {
    play(storytest::fixtureScript("chara"));
    ASSERT_TRUE(frames.stepUntil([&] { return chara("odd") != nullptr; }, 10));
    walk();  // [3, 2]
    // A pair gives the balloon id and the number of loops: [3, 2] is balloon 3 played twice.
    Emotion* balloon = chara("hero")->emotion;
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->parent(), player->getStageLayer());
    // The balloon is a child of the stage beside the figure, not of the figure, so it has to be
    // given the figure's position.
    EXPECT_EQ(balloon->position(), chara("hero")->view->position());
    EXPECT_FLOAT_EQ(balloon->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(balloon->scaleY(), 0.5f);
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getEmotionId(), 3);
    EXPECT_EQ(balloon->getLoopsLeft(), 2);
    // Two loops of balloon 3 (about 1.7 s), then it pops out by itself, well within the wait.
    frames.stepSeconds(1.2f);
    // At 1.2 s the first loop, about 0.85 s long, is over and the second is running.
    EXPECT_TRUE(balloon->isVisible()) << "still looping";
    EXPECT_EQ(balloon->getLoopsLeft(), 1);
    // Now 3.2 s in, past the 1.7 s of loops and the closing, while the script still waits: the
    // balloon ended on its own and no command did it.
    frames.stepSeconds(2.0f);
    EXPECT_EQ(current(), "wait");
    EXPECT_FALSE(balloon->isVisible()) << "ended after its two loops";

    // The commands after a wait run in the frame it ends: 4, at the figure's new place.
    ASSERT_TRUE(stepPastWait());
    EXPECT_EQ(chara("hero")->emotion, balloon) << "one balloon a character";
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getEmotionId(), 4);
    EXPECT_EQ(balloon->position(), cells(12, 6));
    walk();  // -1
    // Ending is animated, so the balloon may stay visible for a moment; 0.8 s covers it.
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(balloon->isVisible()) << "-1 ends it";

    ASSERT_TRUE(stepPastWait());  // 5
    EXPECT_TRUE(balloon->isVisible());
    EXPECT_EQ(balloon->getEmotionId(), 5);
    walk();  // "none"
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(balloon->isVisible()) << "a value of another kind ends it";
    ASSERT_TRUE(stepPastWait());
    EXPECT_TRUE(player->isWaitingForTap()) << "on the message";
    // Both boxes come from elements before the balloon commands, one for the missing id and one
    // for the broken JSON.
    EXPECT_TRUE(boxes().size() == 2u) << "only the two faults of the fixture spoke";
}

// ---- pictures, free balloons and effects ----

TEST_F(ConversationNodeTest, PicturesTakeEveryNodePropertyAndOnlySourcesInsideTheGame) {
    play(storytest::fixtureScript("nodes"));
    walk();
    engine::Sprite* pic = image("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->name(), "image.pic");
    EXPECT_EQ(pic->parent(), player->getStageLayer());
    EXPECT_EQ(pic->texture(), engine::TextureCache::shared().load("image/item/1/icon.png"));
    EXPECT_EQ(pic->position(), cells(2, 3));
    EXPECT_FLOAT_EQ(pic->scaleX(), 2);
    EXPECT_FLOAT_EQ(pic->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(pic->rotation(), 30);
    EXPECT_EQ(pic->anchor(), (engine::Vec2{0, 1}));
    EXPECT_EQ(pic->opacity(), 128);
    EXPECT_EQ(pic->color(), (engine::Color3{255, 0, 0}));
    EXPECT_FALSE(pic->isVisible());
    EXPECT_EQ(pic->localZ(), 5);

    walk();  // the same picture again
    // The second command changes the picture it finds and leaves alone what it does not validly
    // set, so the 30 degrees from the first one remain.
    EXPECT_EQ(image("pic"), pic);
    EXPECT_TRUE(pic->isVisible());
    EXPECT_FLOAT_EQ(pic->rotation(), 30) << "a text is no angle";

    walk();  // an absolute path
    walk();  // a path that climbs out
    // Both pictures are registered even though their sources are refused: they are found by name,
    // have no texture, and open no box.
    for (const char* name : {"absolute", "climbing"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(image(name), nullptr);
        EXPECT_EQ(image(name)->texture(), nullptr) << "the picture stays empty";
    }
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ConversationNodeTest, FreeBalloonsArePlacedOnTheGridAndStartWithOrWithoutADirection) {
    play(storytest::fixtureScript("nodes"));
    // Stops on the first balloon command without running it; the walk that follows runs it.
    ASSERT_TRUE(stepTo("emotion"));
    walk();
    Emotion* free = freeEmotion("free");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->name(), "free");
    EXPECT_EQ(free->parent(), player->getStageLayer());
    EXPECT_EQ(free->position(), cells(3, 4));
    EXPECT_EQ(free->opacity(), 255) << "a balloon takes no other node property";
    EXPECT_TRUE(free->isVisible());
    EXPECT_EQ(free->getEmotionId(), 2);
    walk();  // no direction: the one it has
    EXPECT_EQ(freeEmotion("free"), free);
    EXPECT_EQ(free->getEmotionId(), 6);
    walk();  // -1
    EXPECT_TRUE(frames.stepUntil([&] { return !free->isVisible(); }, 30));
}

TEST_F(ConversationNodeTest, EffectsNeedASourceInsideTheGameRepeatEndAndStop) {
    play(storytest::fixtureScript("nodes"));
    ASSERT_TRUE(stepTo("vfx"));
    walk();  // no source and none registered
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "require src");
    EXPECT_EQ(boxes()[0].title, "VFX not found");
    walk();  // a source that is no effect
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "no_such_effect");
    EXPECT_EQ(boxes()[1].title, "VFX not found");
    walk();  // a source outside the effect folder
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].text, "../bmsln/touch");
    EXPECT_TRUE(player->getVfxMap().empty());

    walk();  // "touch" (12 frames) two more times
    BishamonVfxEx* burst = vfx("burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->name(), "vfx.burst");
    EXPECT_EQ(burst->parent(), player->getStageLayer());
    EXPECT_EQ(burst->position(), cells(5, 5));
    EXPECT_EQ(burst->state(), BishamonVfx::kStatePlaying);
    // The count holds the repeats after the first play: 2 means three plays.
    EXPECT_EQ(burst->repeatCount(), 2);
    engine::Handle<BishamonVfxEx> held(burst);

    walk();  // "sparks" for ever
    BishamonVfxEx* spark = vfx("spark");
    ASSERT_NE(spark, nullptr);
    // -1 stands for no end, so this effect leaves through the stop command.
    EXPECT_EQ(spark->repeatCount(), -1);
    engine::Handle<BishamonVfxEx> heldSpark(spark);
    walk();  // "stop"
    EXPECT_EQ(vfx("spark"), nullptr);
    EXPECT_EQ(heldSpark->parent(), nullptr);
    walk();  // the name again, without a source
    // The stop cleared the name, so the command counts as a first one again and needs a source.
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[3].text, "require src");

    // Three plays of 12 frames: the effect's end takes it out of the registry and off the stage.
    EXPECT_TRUE(frames.stepUntil([&] { return vfx("burst") == nullptr; }, 60));
    EXPECT_EQ(held->parent(), nullptr);
}

// ---- actions ----

TEST_F(ConversationNodeTest, ActionListsRunOneAloneSeveralInOrderAndNoneForUnknownNames) {
    play(storytest::fixtureScript("actions"));
    walk();
    engine::Sprite* one = image("one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->runningActionCount(), 1u);
    walk();
    engine::Sprite* two = image("two");
    walk();
    engine::Sprite* none = image("none");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->runningActionCount(), 0u) << "no name in the table: nothing runs";
    walk();
    EXPECT_EQ(image("still")->runningActionCount(), 0u) << "a shake of no cycle gives no action";

    // A 0.5 s action takes 15 frames from the frame after it started.
    frames.step(11);
    // The three walks since it started and these 11 make 14 frames, one short of the end; the next
    // step is the fifteenth.
    EXPECT_FALSE(near(one->position(), cells(10, 10)));
    frames.step();
    EXPECT_TRUE(near(one->position(), cells(10, 10)));
    EXPECT_EQ(one->runningActionCount(), 0u);
    frames.step();  // "two" started a frame later
    EXPECT_TRUE(near(two->position(), cells(10, 10)));
    // Run in order, the list ends the move on this frame, so the fade has hardly begun; run
    // together, the opacity would already be 0.
    EXPECT_GT(two->opacity(), 240) << "the fade comes after the move";
    frames.step(15);
    EXPECT_EQ(two->opacity(), 0);
    EXPECT_EQ(two->runningActionCount(), 0u);
    EXPECT_EQ(player->getStageLayer()->childByName("image.gone"), nullptr);
}

TEST_F(ConversationNodeTest, RemoveSelfForgetsTheNodeInEveryRegistry) {
    play(storytest::fixtureScript("actions"));
    // By the time the effect exists the picture and the character do too, and none of them has
    // been removed yet.
    ASSERT_TRUE(frames.stepUntil([&] { return vfx("spark") != nullptr; }, 10));
    engine::Handle<engine::Sprite> gone(image("gone"));
    const ConversationPlayer::CharaData* hero = chara("hero");
    ASSERT_NE(hero, nullptr);
    // The handles are taken before the removal, because afterwards the lookups return null and the
    // parents can be read no other way.
    engine::Handle<engine::Node> view(hero->view);
    engine::Handle<engine::Node> balloon(hero->emotion);
    engine::Handle<engine::Node> portrait(hero->portrait);
    engine::Handle<engine::Node> spark(vfx("spark"));
    ASSERT_TRUE(balloon && portrait);

    frames.stepSeconds(0.3f);
    // For the picture, the character and the effect the registry and the stage are checked apart,
    // since leaving one does not prove leaving the other.
    EXPECT_EQ(image("gone"), nullptr);
    EXPECT_EQ(gone->parent(), nullptr);
    EXPECT_EQ(chara("hero"), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(balloon->parent(), nullptr) << "the balloon goes with its character";
    EXPECT_EQ(portrait->parent(), nullptr) << "and its portrait";
    EXPECT_EQ(vfx("spark"), nullptr);
    EXPECT_EQ(spark->parent(), nullptr);
}

TEST_F(ConversationNodeTest, WhileSkippingActionsJumpToTheirEndAndMovementsOfNoEndDoNothing) {
    play(storytest::fixtureScript("actions"));
    ASSERT_TRUE(stepTo("message"));
    frames.step();
    skip();
    // A single frame carries the skip through the elements up to the choice, where ordinary
    // walking takes them one at a time.
    frames.step();
    EXPECT_EQ(current(), "select") << "the skip ran up to the choice";
    EXPECT_FALSE(player->isSkipping());
    engine::Sprite* skipped = image("skipped");
    ASSERT_NE(skipped, nullptr);
    // Exact equality holds because the move's end is reached at once, with no steps in between to
    // round.
    EXPECT_EQ(skipped->position(), cells(10, 10)) << "at the move's target";
    EXPECT_EQ(skipped->opacity(), 0);
    EXPECT_FLOAT_EQ(skipped->scaleX(), 2);
    EXPECT_FLOAT_EQ(skipped->scaleY(), 3);
    EXPECT_FLOAT_EQ(skipped->rotation(), 45);
    EXPECT_FALSE(skipped->isVisible());
    EXPECT_EQ(skipped->runningActionCount(), 0u) << "no jump, shake or wait runs";
    // Three more frames would reveal an action still moving the picture in the background.
    frames.step(3);
    EXPECT_EQ(skipped->position(), cells(10, 10));

    EXPECT_EQ(image("skippedAway"), nullptr) << "removed and forgotten at once";
    EXPECT_EQ(player->getStageLayer()->childByName("image.skippedAway"), nullptr);
}

}  // namespace
