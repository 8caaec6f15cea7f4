/*
 * Builds small movie files as JSON text, parses them and steps the resulting players frame by
 * frame, checking the frame number, the instances on stage and the calls made to handlers. The
 * document tests need only the parser. The player tests build a player straight from a document,
 * while the node tests write the JSON to disk and let the director's frames drive playback. Most
 * expected numbers come from movieJson, so changing a frame, position or size there changes what
 * many tests must expect. The first tick only enters frame 1, so n ticks of a playing root end on
 * frame n.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/DrawList.h"
#include "engine/Scene.h"
#include "lwf/Document.h"
#include "lwf/Player.h"
#include "lwf/PlayerNode.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

// A 60-frame root with an end event at 30, a stop at 60, labels, a child from frame 31 and a
// nested digit movie; fps is filled in per test.
std::string movieJson(int fps) {
    // The number is joined in between two raw strings, so the second one has to begin with the
    // comma that ends the fps field.
    return R"({"version": 1, "stage": [568, 320], "fps": )" + std::to_string(fps) + R"(,
      "images": ["chara.png", "weapon(ID).png"],
      "root": {"frames": 60, "labels": {"start": 1, "loop": 31}, "events": {"30": ["start_end"], "60": ["loop_end"]},
               "sounds": {"10": ["seMain_tap"]}, "image": "chara.png", "size": [100, 50], "stop": [60],
               "children": [{"name": "icon", "from": 31, "position": [10, 20],
                             "movie": {"frames": 10, "labels": {"icon_reload": 5}, "image": "weapon(ID).png",
                                       "children": [{"name": "num", "movie": {"frames": 11}}]}},
                            {"name": "btn", "from": 1, "position": [400, 200], "button": [50, 40]}]}})";
}


// Each case breaks one rule, and the parser must return null with a message that holds both the
// file path and the full path of the bad field. Limits are then tried from outside: label 6 or key
// frame 6 in a movie of 5 frames, a repeated key frame, a key with two numbers where three are
// needed.
TEST(LwfDocument, RejectsBadFieldsByName) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"version": 2, "stage": [1, 1], "root": {}})", "version"},
        {R"({"version": 1, "stage": [1], "root": {}})", "stage"},
        {R"({"version": 1, "stage": [10, 10]})", "root"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 0}})", "root.frames"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 5, "labels": {"a": 6}}})", "root.labels.a"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 5, "events": {"x": ["e"]}}})", "root.events"},
        {R"({"version": 1, "stage": [10, 10], "root": {"children": [{"name": "a.b"}]}})", "root.children[0].name"},
        {R"({"version": 1, "stage": [10, 10], "root": {"children": [{"name": "a"}, {"name": "a"}]}})",
         "root.children[1].name"},
        {R"({"version": 1, "stage": [10, 10], "fps": -1, "root": {}})", "fps"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 5, "children": [{"name": "a", "keys": [[1, 0, 0], [6, 0, 0]]}]}})",
         "root.children[0].keys"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 5, "children": [{"name": "a", "keys": [[3, 0, 0], [3, 1, 1]]}]}})",
         "root.children[0].keys"},
        {R"({"version": 1, "stage": [10, 10], "root": {"frames": 5, "children": [{"name": "a", "keys": [[1, 0]]}]}})",
         "root.children[0].keys"},
        // Numbers that once became infinite floats, and sizes that asked for huge images.
        {R"({"version": 1, "stage": [1e300, 10], "root": {}})", "stage"},
        {R"({"version": 1, "stage": [10, 10], "root": {"size": [100000, 1]}})", "root.size"},
        {R"({"version": 1, "stage": [10, 10], "root": {"children": [{"name": "a", "position": [-1e39, 0]}]}})",
         "root.children[0].position"},
        {R"({"version": 1, "stage": [10, 10], "root": {"children": [{"name": "a", "button": [-5, 5]}]}})",
         "root.children[0].button"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(lwf::Document::parse(c.json, "flash/lwf/x.lwf", &error), nullptr) << c.json;
        EXPECT_NE(error.find("flash/lwf/x.lwf"), std::string::npos) << error;
        // The quotes are part of the search, so a case for "root" is not satisfied by a message
        // about "root.frames".
        EXPECT_NE(error.find(std::string("\"") + c.field + "\""), std::string::npos) << error;
    }
    // Wide movies cost their width squared each frame.
    auto withChildren = [](int count) {
        std::string children;
        // The comma goes before every child but the first, as JSON allows none after the last. The
        // names c0, c1 and so on differ because siblings with one name are refused.
        for (int i = 0; i < count; ++i)
            children += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) + R"("})";
        return R"({"version": 1, "stage": [10, 10], "root": {"children": [)" + children + "]}}";
    };
    std::string error;
    // 256 children must still parse and 257 must not, which pins the limit to the exact number.
    EXPECT_NE(lwf::Document::parse(withChildren(256), "wide.lwf", &error), nullptr) << error;
    EXPECT_EQ(lwf::Document::parse(withChildren(257), "wide.lwf", &error), nullptr);
    EXPECT_NE(error.find("\"root.children\": more than 256 instances in one movie"), std::string::npos) << error;
    // Seventeen movies of 255 instances each, one inside the next: 4,335 in all.
    std::string movie = "{}";
    // Built from the inside out: each round wraps the movie so far in a new one. The 255 plain
    // children and "deeper" make 256, the most one movie may hold, so the limit per movie stays
    // quiet and the one for the whole file has to answer.
    for (int level = 0; level < 17; ++level) {
        std::string children;
        // The trailing comma is valid here because "deeper" always follows.
        for (int k = 0; k < 255; ++k) children += R"({"name": "c)" + std::to_string(k) + R"("},)";
        movie = R"({"children": [)" + children + R"({"name": "deeper", "movie": )" + movie + "}]}";
    }
    const std::string nested = R"({"version": 1, "stage": [10, 10], "root": )" + movie + "}";
    EXPECT_EQ(lwf::Document::parse(nested, "many.lwf", &error), nullptr);
    EXPECT_NE(error.find("more than 4096 instances in the file"), std::string::npos) << error;
    EXPECT_EQ(lwf::Document::parse("not json", "a.lwf", &error), nullptr);
    // A file that does not exist gives null and an error with its name, just as a file with bad
    // content does.
    EXPECT_EQ(lwf::Player::load("flash/lwf/none.lwf", &error), nullptr);
    EXPECT_NE(error.find("none.lwf"), std::string::npos);
}

class LwfPlayer : public support::EngineFixture {
protected:
    // Parses the shared movie under a path in flash/lwf/test/, from which the player takes its
    // base path. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value; a null document is therefore reported but still handed to the player.
    std::unique_ptr<lwf::Player> make(int fps) {
        auto doc = lwf::Document::parse(movieJson(fps), "flash/lwf/test/test.lwf");
        EXPECT_NE(doc, nullptr);
        return std::make_unique<lwf::Player>(doc);
    }
};

TEST_F(LwfPlayer, StageImagesEventNamesAndBasePath) {
    auto player = make(30);
    EXPECT_EQ(player->stageWidth(), 568);
    EXPECT_EQ(player->stageHeight(), 320);
    EXPECT_EQ(player->basePath(), "flash/lwf/test/");
    EXPECT_EQ(player->textureNames(), (std::vector<std::string>{"chara.png", "weapon(ID).png"}));
    // Sound commands count as event names too. By frame, seMain_tap at 10 would come first, so the
    // expected order is alphabetical.
    EXPECT_EQ(player->eventNames(), (std::vector<std::string>{"loop_end", "seMain_tap", "start_end"}));
}

// The end event of a pass fires once at its frame, whatever the frame rate, and the stop frame
// holds the movie; with the dt of the app clock 90 fps plays three frames per engine frame.
TEST_F(LwfPlayer, EventsFireOncePerPassAt30And90) {
    for (int fps : {30, 90}) {
        auto player = make(30);
        // The document says 30 and the player is told otherwise afterwards, so the second round
        // checks that the setter overrides the file.
        player->setFrameRate(static_cast<float>(fps));
        std::vector<int> startEnd;
        std::vector<int> loopEnd;
        player->addEventHandler("start_end", [&](lwf::Movie* m, lwf::Button*) { startEnd.push_back(m->currentFrame()); });
        player->addEventHandler("loop_end", [&](lwf::Movie* m, lwf::Button*) { loopEnd.push_back(m->currentFrame()); });
        // Frames of movie per advance of 1/30 second: 1 at 30 fps and 3 at 90 fps.
        int perFrame = fps / 30;
        // 29 frames of movie: not yet.
        for (int i = 0; i < 29 / perFrame; ++i) player->advance(1.0f / 30);
        // At 30 fps the 29 advances end on frame 29, one short of the event. At 90 fps 29 / 3
        // gives 9 advances, and the check is left out.
        if (fps == 30) {
            EXPECT_TRUE(startEnd.empty());
        }
        // Far more time than the 60 frames need. An event that was skipped in a step of three
        // frames, or raised again while the movie is held at its stop, would change the lists
        // below.
        for (int i = 0; i < 200; ++i) player->advance(1.0f / 30);
        EXPECT_EQ(startEnd, std::vector<int>{30}) << fps;
        EXPECT_EQ(loopEnd, std::vector<int>{60}) << fps;
        EXPECT_FALSE(player->rootMovie()->isPlaying());
        EXPECT_EQ(player->rootMovie()->currentFrame(), 60);
        // Another pass fires them again, once each.
        player->rootMovie()->gotoAndPlay("start");
        for (int i = 0; i < 200; ++i) player->advance(1.0f / 30);
        // The lists were not cleared, so two entries mean one from each pass. The jump also has to
        // set the stopped movie playing again.
        EXPECT_EQ(startEnd.size(), 2u);
        EXPECT_EQ(loopEnd.size(), 2u);
    }
}

TEST_F(LwfPlayer, FramesFollowTimeAtTheFrameRate) {
    auto player = make(30);
    player->advance(1.0f / 30);
    EXPECT_EQ(player->rootMovie()->currentFrame(), 1);  // the first frame is entered first
    player->advance(1.0f / 30);
    EXPECT_EQ(player->rootMovie()->currentFrame(), 2);
    // Half a frame's time moves nothing but must be kept: 1/60 + 1/60 makes the 1/30 second that
    // brings frame 3.
    player->advance(1.0f / 60);
    EXPECT_EQ(player->rootMovie()->currentFrame(), 2);
    player->advance(1.0f / 60);
    EXPECT_EQ(player->rootMovie()->currentFrame(), 3);
    player->setActive(false);
    // A whole second would be 30 frames, yet an inactive player stays where it is.
    player->advance(1.0f);
    EXPECT_EQ(player->rootMovie()->currentFrame(), 3);
}

TEST_F(LwfPlayer, InstancesExistFromTheirFrameAndLabelsAreCurrent) {
    auto player = make(30);
    EXPECT_NE(player->findMovie("_root.btn"), nullptr);  // the first frame's instances are placed at load
    // Enters frame 1. The icon's "from" is 31, so it cannot be found yet.
    player->tick();
    EXPECT_EQ(player->findMovie("_root.icon"), nullptr);
    EXPECT_EQ(player->rootMovie()->currentLabel(), "start");
    EXPECT_TRUE(player->gotoAndPlayMovie("_root", "loop"));
    EXPECT_EQ(player->findMovie("_root.icon"), nullptr);  // the jump takes effect at the next frame
    player->tick();
    lwf::Movie* icon = player->findMovie("_root.icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->path(), "_root.icon");
    EXPECT_EQ(player->rootMovie()->currentLabel(), "loop");
    // searchMovieInstance takes a bare name and finds it at any depth, here two levels down,
    // whereas findMovie needs the whole path from _root.
    EXPECT_EQ(player->searchMovieInstance("num"), player->findMovie("_root.icon.num"));
    EXPECT_EQ(player->searchMovieInstance("_root"), player->rootMovie());
    // Refused jumps return false: a label the movie lacks, frame 61 of 60, and an instance that is
    // not on stage.
    EXPECT_FALSE(player->gotoAndPlayMovie("_root", "nothing"));
    EXPECT_FALSE(player->gotoAndPlayMovie("_root", 61));
    EXPECT_FALSE(player->gotoAndPlayMovie("_root.missing", 1));
    EXPECT_TRUE(player->gotoAndStopMovie("_root.icon", "icon_reload"));
    player->tick();
    // The label icon_reload stands at frame 5 of the icon's own 10 frames. A nested movie has its
    // own playhead, so the root goes on meanwhile.
    EXPECT_EQ(icon->currentFrame(), 5);
    EXPECT_FALSE(icon->isPlaying());
    // Back before the instance's first frame: it is gone.
    player->gotoAndStopMovie("_root", 1);
    player->tick();
    // Looked up by path again; the icon pointer from before the jump is not used once the instance
    // has gone.
    EXPECT_EQ(player->findMovie("_root.icon"), nullptr);
}

// A keyed instance rests on its first key until that frame, moves in a straight line between
// keys and rests on the last; jumping the parent puts it where that frame's keys say.
TEST_F(LwfPlayer, KeyedInstancesMoveBetweenTheirKeys) {
    auto doc = lwf::Document::parse(R"({"version": 1, "stage": [100, 100], "fps": 30,
      "root": {"frames": 20, "labels": {"open": 15},
               "children": [{"name": "panel", "keys": [[3, -50, 0], [7, 0, 10], [11, 0, 10], [15, 40, 30]]}]}})",
                                    "flash/lwf/test/keys.lwf");
    ASSERT_NE(doc, nullptr);
    lwf::Player player(doc);
    // The child has no "from", so it is on stage from frame 1 and can be found before any tick.
    lwf::Movie* panel = player.findMovie("_root.panel");
    ASSERT_NE(panel, nullptr);
    struct Step {
        int frame;
        float x, y;
    };
    // Halfway points show the straight line: frame 5 lies midway between keys 3 and 7, so x is
    // (-50 + 0) / 2 = -25 and y is (0 + 10) / 2 = 5. Frame 9 lies between two equal keys and
    // rests, and 18 is past the last key. The frames must rise, since the loop below only ticks
    // forwards.
    const Step steps[] = {{1, -50, 0}, {3, -50, 0}, {5, -25, 5}, {7, 0, 10}, {9, 0, 10}, {13, 20, 20}, {15, 40, 30}, {18, 40, 30}};
    for (const Step& step : steps) {
        while (player.rootMovie()->currentFrame() < step.frame) player.tick();
        // The loop does not tick if the root already reports frame 1, so this tick makes sure that
        // a frame has run. One frame more would do no harm, as the panel rests until frame 3.
        if (step.frame == 1) player.tick();
        EXPECT_FLOAT_EQ(panel->x(), step.x) << "frame " << step.frame;
        EXPECT_FLOAT_EQ(panel->y(), step.y) << "frame " << step.frame;
    }
    // A jump back from 18 must give the same place as playing forwards to 5 did, so the position
    // depends on the frame alone. The panel is read through the old pointer, so the instance has
    // to survive the jump.
    player.gotoAndStopMovie("_root", 5);
    player.tick();
    EXPECT_FLOAT_EQ(panel->x(), -25);
}

TEST_F(LwfPlayer, HandlersHaveIdsAndOwnersReplaceTheirOwn) {
    auto player = make(30);
    int a = 0, b = 0, c = 0;
    int idA = player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++a; });
    int idB = player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++b; });
    EXPECT_NE(idA, idB);
    // Only the address matters: it is the key by which a second registration finds the first.
    int owner = 0;
    int idC = player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { c += 100; }, &owner);
    // The same owner and event replace the earlier handler and keep its id. The old one would add
    // 100, so c == 1 below proves that it no longer runs.
    EXPECT_EQ(player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++c; }, &owner), idC);
    EXPECT_EQ(player->eventHandlerCount("start_end"), 3u);
    EXPECT_TRUE(player->removeEventHandler("start_end", idA));
    // Removing an id twice returns false the second time and leaves the others alone.
    EXPECT_FALSE(player->removeEventHandler("start_end", idA));
    for (int i = 0; i < 30; ++i) player->tick();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    player->removeEventHandlers("start_end");
    EXPECT_EQ(player->eventHandlerCount("start_end"), 0u);
}

// A handler that removes every handler of its event (the reward popup's loop end does) stops
// the later ones of that dispatch; one added during the dispatch first hears the next pass.
TEST_F(LwfPlayer, HandlersMayChangeTheListWhileRaised) {
    auto player = make(30);
    int later = 0, added = 0;
    player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) {
        // This removes the handler that is running. It still reads the captured player on the next
        // line, so the callable must stay alive until it returns.
        player->removeEventHandlers("start_end");
        player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++added; });
    });
    player->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++later; });
    for (int i = 0; i < 30; ++i) player->tick();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(added, 0);
    // Jumping to the frame of the event raises it again on the next tick, and now the handler
    // added during the first dispatch hears it.
    player->gotoAndPlayMovie("_root", 30);
    player->tick();
    EXPECT_EQ(added, 1);
}

TEST_F(LwfPlayer, SoundCommandsGoToTheHandler) {
    auto player = make(30);
    std::vector<std::string> commands;
    // The movie that holds the sound is passed along; its path tells which instance asked for it.
    player->setSoundHandler([&](const std::string& c, lwf::Movie* m) { commands.push_back(c + "@" + m->path()); });
    for (int i = 0; i < 10; ++i) player->tick();
    EXPECT_EQ(commands, std::vector<std::string>{"seMain_tap@_root"});
}

TEST_F(LwfPlayer, DefaultSoundHandlerServesPlayersWithoutOne) {
    std::vector<std::string> commands;
    lwf::Player::setDefaultSoundHandler([&](const std::string& c, lwf::Movie*) { commands.push_back(c); });
    auto player = make(30);
    for (int i = 0; i < 10; ++i) player->tick();
    // The default handler is static and outlives this test, while its lambda refers to the local
    // list. It has to be cleared here, or a later player would write to a list that is gone.
    lwf::Player::setDefaultSoundHandler({});
    EXPECT_EQ(commands, std::vector<std::string>{"seMain_tap"});
}

TEST_F(LwfPlayer, LoadCommandRunsWhenTheInstanceAppears) {
    auto player = make(30);
    std::vector<int> seen;
    // The command reads the parent's frame, so it also checks that the root has already reached 31
    // when the icon appears.
    player->setLoadCommand("_root.icon", [&](lwf::Movie* m) { seen.push_back(m->parent()->currentFrame()); });
    for (int i = 0; i < 31; ++i) player->tick();
    EXPECT_EQ(seen, std::vector<int>{31});
    player->setLoadCommand("_root.icon", [&](lwf::Movie*) { seen.push_back(0); });  // on stage: at once
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LwfPlayer, TextureLoadHandlerChoosesTheFileWhenABitmapIsMade) {
    auto player = make(30);
    std::vector<std::string> calls;
    player->setTextureLoadHandler([&](const std::string& full, const std::string& base, const std::string& name) {
        calls.push_back(full + "|" + base + "|" + name);
        // Gives no file for the icon's image and the usual path for everything else.
        return name == "weapon(ID).png" ? std::string() : full;
    });
    EXPECT_TRUE(calls.empty());  // nothing is loaded before the first frame
    player->tick();
    // One call only: the root's image is needed on frame 1, but the icon is not on stage, so its
    // image is not asked for yet.
    EXPECT_EQ(calls, std::vector<std::string>{"flash/lwf/test/chara.png|flash/lwf/test/|chara.png"});
    ASSERT_NE(player->rootMovie()->texture(), nullptr);
    player->gotoAndPlayMovie("_root", "loop");
    player->tick();
    EXPECT_EQ(player->chosenTextures().at("weapon(ID).png"), "");
    // The instance exists all the same; it just has no texture.
    EXPECT_EQ(player->findMovie("_root.icon")->texture(), nullptr);
}

TEST_F(LwfPlayer, ButtonsRaisePressAndReleaseOnTheSameButton) {
    auto player = make(30);
    player->tick();
    std::vector<std::string> events;
    player->addButtonEventHandler("btn", "press", [&](lwf::Button* b) { events.push_back(b->event); });
    player->addButtonEventHandler("btn", "release", [&](lwf::Button* b) { events.push_back(b->name + ":" + b->event); });
    EXPECT_FALSE(player->pressAt({10, 10}));
    // The button covers x 400 to 450 and y 200 to 240 of the stage. (420, 220) is well inside, and
    // (449, 239) lies just within the far corner.
    EXPECT_TRUE(player->pressAt({420, 220}));
    EXPECT_TRUE(player->releaseAt({449, 239}));
    EXPECT_TRUE(player->pressAt({420, 220}));
    EXPECT_FALSE(player->releaseAt({10, 10}));  // slid off
    // The second press has no release after it: letting go outside the button raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "btn:release", "press"}));
    player->setMovieVisible("_root.btn", false);
    EXPECT_FALSE(player->pressAt({420, 220}));
}

// Adds temporary files to the engine fixture, because a node loads its movie from a path.
class LwfNode : public support::EngineFixture {
protected:
    support::TempPaths paths;
};

TEST_F(LwfNode, PlaysByFrameTimeAndDrawsItsImages) {
    // Written below writable/ but opened without that prefix, so the loader has to find it in the
    // writable folder.
    paths.writeFile("writable/flash/lwf/test/test.lwf", movieJson(30));
    auto* scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    int loaded = 0;
    lwf::NodeHandlers handlers;
    handlers.loaded = [&](lwf::PlayerNode*) { ++loaded; };
    auto* node = lwf::PlayerNode::create("flash/lwf/test/test.lwf", handlers);
    ASSERT_NE(node, nullptr);
    // The loaded handler has run by the time create returns, before any frame.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(node->contentSize().width, 568);
    // The engine's y goes up and the stage's goes down, so the node is placed at the top of a
    // stage 320 high.
    node->setPosition(0, 320);
    scene->addChild(node);
    frames.step(5);
    EXPECT_EQ(node->player()->rootMovie()->currentFrame(), 5);
    engine::DrawList list;
    node->visit(list, engine::Affine::identity());
    ASSERT_GE(list.size(), 1u);
    // The root's 100 x 50 image hangs from the stage's top-left corner at the node's origin.
    const auto& quad = list.commands().front();
    // Corner 3 is the top left and corner 1 the bottom right: 320 - 50 = 270.
    EXPECT_FLOAT_EQ(quad.pos[3].x, 0);
    EXPECT_FLOAT_EQ(quad.pos[3].y, 320);
    EXPECT_FLOAT_EQ(quad.pos[1].x, 100);
    EXPECT_FLOAT_EQ(quad.pos[1].y, 270);
    node->player()->setActive(false);
    list.clear();
    node->visit(list, engine::Affine::identity());
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(lwf::PlayerNode::create("flash/lwf/test/none.lwf"), nullptr);
}

}  // namespace

namespace {

// The handler takes the node out of the scene while that node's own player is still raising the
// event, so the player must not depend on the node staying in the tree. 40 frames go well past the
// event at 30, and afterwards only the counter and the scene are read.
TEST_F(LwfNode, AHandlerMayRemoveItsNode) {
    paths.writeFile("writable/flash/lwf/test/test.lwf", movieJson(30));
    auto* scene = engine::Scene::create();
    engine::Director::shared().runWithScene(scene);
    auto* node = lwf::PlayerNode::create("flash/lwf/test/test.lwf");
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    int calls = 0;
    node->player()->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) {
        ++calls;
        node->removeFromParent();
    });
    frames.step(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

}  // namespace
