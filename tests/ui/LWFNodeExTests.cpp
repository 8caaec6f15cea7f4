/*
 * Checks how a node that plays an LWF movie sizes, places and flips it, which texture an image
 * name resolves to, and how events, labels and taps reach their callbacks. The fixture writes a
 * small movie to disk before each test, and make() loads it by path. The image map ties the
 * texture tests together: replaceImage() and replaceAvatar() change its entries, and
 * textureLoadCallback() answers from them. Tests about bitmaps, labels or events add the node to
 * the scene and step frames first, while size and map tests need neither. The sound binder and the
 * avatar provider are static, so a test that sets one has to clear it again.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "ui/LWFNodeEx.h"
#include "ui/LWFNodeExTouch.h"
#include "UiFixture.h"

namespace {

using Names = std::vector<std::string>;

// The expected values below come from these numbers: half the stage is 142 by 50, "hit" fires on
// frame 5 of the root, and "loop" starts at frame 11. Only the weapon image belongs to the child
// "arm"; the head is drawn by the root itself.
constexpr const char* kMovie = R"({"version": 1, "stage": [284, 100], "fps": 30,
  "images": ["chara_head.png", "weapon(ID).png"],
  "root": {"frames": 20, "labels": {"start": 1, "loop": 11}, "events": {"5": ["hit"]},
           "image": "chara_head.png",
           "children": [{"name": "arm", "from": 1, "movie": {"frames": 4, "labels": {"swing": 2}, "image": "weapon(ID).png"}}]}})";

class LWFNodeExTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        paths.writeFile("writable/flash/lwf/chara/chara.lwf", kMovie);
    }
    // EXPECT is used because gtest's ASSERT macros can only return from a void function. The
    // pointer is handed back even when the check fails.
    LWFNodeEx* make() {
        auto* node = LWFNodeEx::create("flash/lwf/chara/chara.lwf");
        EXPECT_NE(node, nullptr);
        return node;
    }
};

TEST_F(LWFNodeExTest, FreshNodeIsCentredOnItsPositionAtStageSize) {
    LWFNodeEx* node = make();
    node->setPosition(100, 50);
    EXPECT_EQ(node->getLwfOriginSize(), engine::Size(284, 100));
    EXPECT_EQ(node->getLwfContentSize(), engine::Size(284, 100));
    EXPECT_EQ(node->getLwfAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(node->getLwfFlipX());
    EXPECT_FALSE(node->getLwfFlipY());
    // The box starts at position minus anchor times size: 100 - 0.5 * 284 = -42 across and 50 -
    // 0.5 * 100 = 0 up.
    engine::Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100 - 142);
    EXPECT_FLOAT_EQ(box.origin.y, 0);
    EXPECT_EQ(node->directory(), "flash/lwf/chara/");
    lwf::Movie* root = node->player()->rootMovie();
    // The anchor is applied by shifting the root movie inside the node, here by half the stage
    // each way.
    EXPECT_FLOAT_EQ(root->x(), -142);
    EXPECT_FLOAT_EQ(root->y(), -50);
    EXPECT_EQ(LWFNodeEx::create("flash/lwf/chara/none.lwf"), nullptr);
}

TEST_F(LWFNodeExTest, FitWidthScaleAndFlip) {
    LWFNodeEx* node = make();
    // Fitting one side keeps the proportions: 568 / 284 = 2, so the height becomes 2 * 100 = 200.
    node->setLwfFitWidth(568);
    EXPECT_EQ(node->getLwfContentSize(), engine::Size(568, 200));
    node->setLwfFitHeight(50);
    EXPECT_EQ(node->getLwfContentSize(), engine::Size(142, 50));
    // The scale is absolute and counts from the stage size, not from the fitted 142 by 50: 2 * 284
    // = 568 and 3 * 100 = 300.
    node->setLwfScale(2, 3);
    EXPECT_EQ(node->getLwfContentSize(), engine::Size(568, 300));
    engine::Rect before = node->getBoundingBox();
    // A flip shows only in the sign of the root's scale and in its offset; the content size and
    // the box must stay as they were.
    node->setLwfFlipX(true);
    lwf::Movie* root = node->player()->rootMovie();
    EXPECT_EQ(node->getLwfContentSize(), engine::Size(568, 300));
    EXPECT_EQ(node->getBoundingBox().origin, before.origin);
    EXPECT_FLOAT_EQ(root->scaleX(), -2);
    EXPECT_FLOAT_EQ(root->scaleY(), 3);
    // A mirrored movie extends to the left of its origin, so the root moves right by the full
    // width, less the anchor's share: 568 - 284 = 284.
    EXPECT_FLOAT_EQ(root->x(), 568 - 0.5f * 568);
    // With anchor x at 0 nothing is taken off the mirrored shift, which leaves the full 568.
    node->setLwfAnchorPoint({0, 1});  // top left at the node's origin
    EXPECT_FLOAT_EQ(root->x(), 568);
    EXPECT_FLOAT_EQ(root->y(), 0);
}

// The texture-load rules: the own image, a replacement (not prefixed), "" for none and "::" back.
TEST_F(LWFNodeExTest, TextureChoiceFollowsTheImageMap) {
    LWFNodeEx* node = make();
    const std::string full = "flash/lwf/chara/weapon(ID).png";
    const std::string base = "flash/lwf/chara/";
    EXPECT_EQ(node->textureLoadCallback(full, base, "weapon(ID).png"), full);
    // A name the map does not hold falls through to the full path it was asked with.
    EXPECT_EQ(node->textureLoadCallback("x/other.png", "x/", "other.png"), "x/other.png");
    EXPECT_TRUE(node->replaceImage("weapon(ID).png", "image/avatar/3/weapon.png"));
    EXPECT_EQ(node->textureLoadCallback(full, base, "weapon(ID).png"), "image/avatar/3/weapon.png");
    EXPECT_TRUE(node->replaceImage("weapon(ID).png", ""));
    EXPECT_EQ(node->textureLoadCallback(full, base, "weapon(ID).png"), "");
    EXPECT_TRUE(node->replaceImage("weapon(ID).png", LWFNodeEx::kOriginImage));
    EXPECT_EQ(node->textureLoadCallback(full, base, "weapon(ID).png"), full);
    // An unknown name is refused, and the refusal must not leave an entry behind.
    EXPECT_FALSE(node->replaceImage("unknown.png", "a.png"));
    EXPECT_EQ(node->imageMap().count("unknown.png"), 0u);
}

TEST_F(LWFNodeExTest, ListFormReplacesAndRestoresBeyondTheNewNames) {
    LWFNodeEx* node = make();
    node->replaceImage("chara_head.png", "a.png");
    // Names pair up with replacements by index. The second name has no partner, so it goes back to
    // its own image, which undoes the "a.png" set just before.
    EXPECT_TRUE(node->replaceImage(Names{"weapon(ID).png", "chara_head.png"}, Names{"image/w.png"}));
    EXPECT_EQ(node->imageMap().at("weapon(ID).png"), "image/w.png");
    EXPECT_EQ(node->imageMap().at("chara_head.png"), "chara_head.png");
    // Unlike the single form, the list form reports true even when the movie has none of the
    // names.
    EXPECT_TRUE(node->replaceImage(Names{"x.png", "y.png"}, Names{"z.png"}));
}

// Replaced right after creation, the player loads the substitute when it makes the bitmaps.
TEST_F(LWFNodeExTest, ReplacementActsOnTheFirstFrame) {
    writeImage("image/avatar/3/weapon.png", 8, 8);
    LWFNodeEx* node = make();
    node->replaceImage("weapon(ID).png", "image/avatar/3/weapon.png");
    node->replaceImage("chara_head.png", "");
    // The replacements are set before the first step, because that step makes the bitmaps and
    // picks their textures.
    scene->addChild(node);
    frames.step();
    const auto& chosen = node->player()->chosenTextures();
    EXPECT_EQ(chosen.at("weapon(ID).png"), "image/avatar/3/weapon.png");
    // An empty replacement is still recorded as the choice, while the root ends up with no texture
    // at all.
    EXPECT_EQ(chosen.at("chara_head.png"), "");
    EXPECT_EQ(node->player()->rootMovie()->texture(), nullptr);
    lwf::Movie* arm = node->player()->findMovie("_root.arm");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(arm->texture(), nullptr);
    EXPECT_FALSE(arm->texture()->isPlaceholder());
}

// Replaced while the movie plays (the reward animation's next icon), the picture changes from
// the next draw; dropped, it goes.
TEST_F(LWFNodeExTest, ReplacementOfAShownImageActsAtOnce) {
    // The two widths, 8 and 4, tell the pictures apart in the checks below.
    writeImage("image/a.png", 8, 8);
    writeImage("image/b.png", 4, 4);
    LWFNodeEx* node = make();
    node->replaceImage("weapon(ID).png", "image/a.png");
    scene->addChild(node);
    frames.step();
    lwf::Movie* arm = node->player()->findMovie("_root.arm");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(arm->texture(), nullptr);
    EXPECT_EQ(arm->texture()->width(), 8);
    // No frame is stepped between this call and the checks, so the texture has to change within
    // the call itself.
    node->replaceImage("weapon(ID).png", "image/b.png");
    ASSERT_NE(arm->texture(), nullptr);
    EXPECT_EQ(arm->texture()->width(), 4);
    EXPECT_EQ(node->player()->chosenTextures().at("weapon(ID).png"), "image/b.png");
    node->replaceImage("weapon(ID).png", "");
    EXPECT_EQ(arm->texture(), nullptr);
}

TEST_F(LWFNodeExTest, CommandEventsKeepTheirIdsPerName) {
    LWFNodeEx* node = make();
    scene->addChild(node);
    int a = 0, b = 0;
    int idA = node->setCommandEvent("hit", [&](lwf::Movie*, lwf::Button*) { ++a; });
    // Without an owner, a second handler for the same name is added beside the first, and the ids
    // are listed in binding order.
    int idB = node->setCommandEvent("hit", [&](lwf::Movie*, lwf::Button*) { ++b; });
    EXPECT_EQ(node->eventHandlerIds().at("hit"), (std::vector<int>{idA, idB}));
    node->removeCommandEvent("hit", idA);
    EXPECT_EQ(node->eventHandlerIds().at("hit"), std::vector<int>{idB});
    node->removeCommandEvent("hit", 12345);  // not ours: the list stays
    EXPECT_EQ(node->eventHandlerIds().at("hit"), std::vector<int>{idB});
    // Five steps bring the root to frame 5, where "hit" fires once. Only the second handler is
    // still bound, so a stays 0.
    frames.step(5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    node->setCommandEvent("hit", [&](lwf::Movie*, lwf::Button*) { ++a; });
    // An id of -1 drops every handler of that name, here idB and the one just added, and the name
    // leaves the map instead of keeping an empty list.
    node->removeCommandEvent("hit", -1);
    EXPECT_EQ(node->eventHandlerIds().count("hit"), 0u);
    EXPECT_EQ(node->player()->eventHandlerCount("hit"), 0u);
    // Re-binding under one owner replaces instead of piling up.
    int owner = 0;
    // The owner is told apart by its address alone; binding again with the same one gives back the
    // same id.
    int first = node->setCommandEvent("hit", [&](lwf::Movie*, lwf::Button*) {}, &owner);
    EXPECT_EQ(node->setCommandEvent("hit", [&](lwf::Movie*, lwf::Button*) {}, &owner), first);
    EXPECT_EQ(node->eventHandlerIds().at("hit").size(), 1u);
    EXPECT_EQ(node->player()->eventHandlerCount("hit"), 1u);
}

TEST_F(LWFNodeExTest, CurrentLabelOfAMovieByName) {
    LWFNodeEx* node = make();
    scene->addChild(node);
    frames.step();
    EXPECT_EQ(node->getCurrentLabel(LWFNodeEx::kRoot), "start");
    // The player takes the full path "_root.arm", whereas getCurrentLabel() below also finds the
    // movie by its bare name "arm".
    node->player()->gotoAndPlayMovie("_root.arm", "swing");
    node->player()->gotoAndPlayMovie("_root", "loop");
    frames.step();
    EXPECT_EQ(node->getCurrentLabel("_root"), "loop");
    EXPECT_EQ(node->getCurrentLabel("arm"), "swing");
    // A movie that does not exist yields an empty label.
    EXPECT_EQ(node->getCurrentLabel("nothing"), "");
}

TEST_F(LWFNodeExTest, SoundBinderSeesEveryNewNode) {
    std::vector<std::string> seen;
    // The binder runs during create(): the list is filled although no frame is ever stepped. By
    // then the player must already know its event names.
    LWFNodeEx::setSoundBinder([&](LWFNodeEx* node) { seen = node->player()->eventNames(); });
    make();
    // The lambda refers to the local list, so it must be gone before the test returns, or the next
    // node created would write through a dead reference.
    LWFNodeEx::setSoundBinder({});
    EXPECT_EQ(seen, std::vector<std::string>{"hit"});
}

// Every texture the dressing touches, the heroine's and the plain character's, and one it leaves.
constexpr const char* kDressedMovie = R"({"version": 1, "stage": [100, 100], "fps": 30,
  "images": ["chara_hime_head.png", "chara_head.png", "chara_hime_body.png", "chara_body.png",
             "chara_hime_acc_d.png", "acc_d.png", "chara_hime_acc_u.png", "acc_u.png",
             "chara_hime_acc.png", "acc.png", "weapon(ID).png", "chara_face.png"],
  "root": {"frames": 2}})";

class ReplaceAvatarTest : public LWFNodeExTest {
protected:
    // Runs even after a failed ASSERT, so no provider, nor any local it captured by reference,
    // outlives its test.
    void TearDown() override {
        LWFNodeEx::setAvatarSetsProvider({});
        LWFNodeExTest::TearDown();
    }
    LWFNodeEx* makeDressable() {
        paths.writeFile("writable/flash/lwf/chara/dressed.lwf", kDressedMovie);
        auto* node = LWFNodeEx::create("flash/lwf/chara/dressed.lwf");
        EXPECT_NE(node, nullptr);
        return node;
    }
    // The image map less the entries that still load their own image.
    static std::map<std::string, std::string> replaced(const LWFNodeEx* node) {
        std::map<std::string, std::string> out;
        // An untouched entry maps a name to itself and is skipped. An entry set to "" differs from
        // its name, so it counts as replaced.
        for (const auto& [name, value] : node->imageMap())
            if (value != name) out[name] = value;
        return out;
    }
};

TEST_F(ReplaceAvatarTest, EachWornSlotLoadsItsSetsImages) {
    // The slots are, in order, weapon, head, body and accessories. Set 0 is a worn set like the
    // others and gives "image/avatar/0/"; only nullopt means bare.
    LWFNodeEx::setAvatarSetsProvider([] { return LWFNodeEx::AvatarSets{7, 12, 0, 305}; });
    LWFNodeEx* node = makeDressable();
    LWFNodeEx::replaceAvatar(node);
    const std::map<std::string, std::string> expected = {
        {"chara_hime_head.png", "image/avatar/12/chara_head.png"},
        {"chara_head.png", "image/avatar/12/chara_head.png"},
        {"chara_hime_body.png", "image/avatar/0/chara_body.png"},
        {"chara_body.png", "image/avatar/0/chara_body.png"},
        {"chara_hime_acc_d.png", "image/avatar/305/acc_d.png"},
        {"acc_d.png", "image/avatar/305/acc_d.png"},
        {"chara_hime_acc_u.png", "image/avatar/305/acc_u.png"},
        {"acc_u.png", "image/avatar/305/acc_u.png"},
        {"chara_hime_acc.png", "image/avatar/305/acc.png"},
        {"acc.png", "image/avatar/305/acc.png"},
        {"weapon(ID).png", "image/avatar/7/weapon.png"},
    };
    // The heroine's name and the plain one share a single file, and "weapon(ID).png" loads
    // "weapon.png". "chara_face.png" belongs to no slot, so it must not appear here.
    EXPECT_EQ(replaced(node), expected);
    EXPECT_EQ(node->textureLoadCallback("flash/lwf/chara/weapon(ID).png", "flash/lwf/chara/", "weapon(ID).png"),
              "image/avatar/7/weapon.png");
}

// A bare slot keeps whatever its textures load now, a replacement made earlier included.
TEST_F(ReplaceAvatarTest, BareSlotsAreLeftAlone) {
    LWFNodeEx::setAvatarSetsProvider([] { return LWFNodeEx::AvatarSets{std::nullopt, 4, std::nullopt, std::nullopt}; });
    LWFNodeEx* node = makeDressable();
    node->replaceImage("weapon(ID).png", "");
    LWFNodeEx::replaceAvatar(node);
    const std::map<std::string, std::string> expected = {
        {"chara_hime_head.png", "image/avatar/4/chara_head.png"},
        {"chara_head.png", "image/avatar/4/chara_head.png"},
        {"weapon(ID).png", ""},
    };
    EXPECT_EQ(replaced(node), expected);
}

// Only the textures an animation has are dressed: the weapon alone here.
TEST_F(ReplaceAvatarTest, AnAnimationWithoutTheSlotsTexturesGainsNoEntries) {
    LWFNodeEx::setAvatarSetsProvider([] { return LWFNodeEx::AvatarSets{2, 2, 2, 2}; });
    LWFNodeEx* node = make();
    LWFNodeEx::replaceAvatar(node);
    const std::map<std::string, std::string> expected = {
        {"chara_head.png", "image/avatar/2/chara_head.png"},
        {"weapon(ID).png", "image/avatar/2/weapon.png"},
    };
    // Compares the whole map, not just the replaced entries, so an extra entry for the body or
    // accessories would fail the test.
    EXPECT_EQ(node->imageMap(), expected);
}

TEST_F(ReplaceAvatarTest, WithoutAProviderNothingChanges) {
    LWFNodeEx* node = makeDressable();
    LWFNodeEx::replaceAvatar(node);
    EXPECT_TRUE(replaced(node).empty());
    int asked = 0;
    LWFNodeEx::setAvatarSetsProvider([&] { ++asked; return LWFNodeEx::AvatarSets{1, 1, 1, 1}; });
    // A null node returns before the provider is asked, which the counter proves.
    LWFNodeEx::replaceAvatar(nullptr);
    EXPECT_EQ(asked, 0);
}

class TouchIcon : public LWFNodeExTouch {};

// The box follows from the centred stage: 200 - 142 = 58 to 342 across, 160 - 50 = 110 to 210 up.
// The tap at x 400 is therefore outside it.
TEST_F(LWFNodeExTest, TouchNodeCallsOnATapInsideItsBoxOnly) {
    auto* icon = new TouchIcon();
    ASSERT_TRUE(icon->initWithLWFFile("flash/lwf/chara/chara.lwf", {}));
    icon->autorelease();
    icon->setPosition(200, 160);  // box 58..342 x 110..210
    scene->addChild(icon);
    frames.step();
    int taps = 0;
    icon->_touchCallback = [&] { ++taps; };
    touches.tap(200, 160);
    EXPECT_EQ(taps, 1);
    touches.tap(400, 160);
    EXPECT_EQ(taps, 1);
    // Moving more than 5 points is not a tap, even back inside.
    touches.press(200, 160);
    // This move is 10 points from the press, which cancels the tap for good; coming back does not
    // revive it. The later press moves only 4 and still counts.
    touches.move(210, 160);
    touches.move(200, 160);
    touches.release();
    EXPECT_EQ(taps, 1);
    touches.press(200, 160);
    touches.move(204, 160);
    touches.release();
    EXPECT_EQ(taps, 2);
    icon->setTouchEnabled(false);
    touches.tap(200, 160);
    // Touch is switched on again before the node is hidden, so the second tap tests visibility
    // alone.
    icon->setTouchEnabled(true);
    icon->setVisible(false);
    touches.tap(200, 160);
    EXPECT_EQ(taps, 2);
}

}  // namespace
