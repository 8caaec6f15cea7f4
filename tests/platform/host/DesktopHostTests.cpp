/*
 * Runs the desktop host the way a command line would: options are parsed, a host is made from them
 * with a function that builds the first scene, and run() returns an exit code while writing to two
 * streams. The tree goes to the first stream and the reasons for a failure to the second. The
 * tests read the outcome from the host, from the shared Director and from the files a run leaves
 * behind. As the Director, the random source and the log are shared by the whole process, a test
 * that runs twice or changes them has to reset them. The last test, built only when the game's
 * path is defined, starts the real program and looks at its exit status.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "host/DesktopHost.h"
#include "host/SceneTreePrinter.h"
#include "support/ColourScene.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

using engine::Color4;
using engine::Director;
using engine::Handle;
using engine::Texture;
using engine::Vec2;
using host::DesktopHost;
using host::HostOptions;
using host::ScriptedTap;

using support::colourScene;

// ---- the command line ----

TEST(DesktopHostArguments, ReadsEveryOption) {
    HostOptions o;
    std::string error;
    // Mixes the two ways to give a value, "--dt=0.05" and "--seed 42". The taps are given for
    // frame 7 and then frame 3, so that the sorting shows.
    ASSERT_TRUE(DesktopHost::parseArguments({"--headless", "--frames", "30", "--dt=0.05", "--seed", "42", "--tap",
                                             "100,50.5@7", "--tap=1,2@3", "--screenshot", "out.png", "--tree", "--labels", "labels.json", "--debug",
                                             "--screen", "gacha:3:1,2", "--account=roster"},
                                            o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30u);
    EXPECT_FLOAT_EQ(o.dt, 0.05f);
    EXPECT_EQ(o.seed, 42u);
    // Ordered by frame.
    EXPECT_EQ(o.taps, (std::vector<ScriptedTap>{{{1, 2}, 3}, {{100, 50.5f}, 7}}));
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_TRUE(o.tree);
    EXPECT_EQ(o.labels, "labels.json");
    EXPECT_TRUE(o.debug);
    // The game's own options pass through as they were written.
    EXPECT_EQ(o.screen, "gacha:3:1,2");
    EXPECT_EQ(o.account, "roster");

    // Without arguments parsing still succeeds. Zero frames means no limit: such a run goes on
    // until the app ends itself.
    HostOptions defaults;
    ASSERT_TRUE(DesktopHost::parseArguments({}, defaults, error));
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, 0u);
    EXPECT_FALSE(defaults.seed);
    EXPECT_FALSE(defaults.debug);
}

TEST(DesktopHostArguments, TheBattleStartIsAScreenAndLogAreasOpen) {
    HostOptions o;
    std::string error;
    // The battle option has no field of its own; it becomes the screen "battle:1101". The log
    // option acts while it is parsed, since no host is ever made here.
    ASSERT_TRUE(DesktopHost::parseArguments({"--battle", "1101", "--log", "area.one"}, o, error)) << error;
    EXPECT_EQ(o.screen, "battle:1101");
    std::vector<std::string> heard;
    // The sink writes into a local vector, so it must be taken away before this test returns.
    engine::Log::setSink([&heard](engine::LogLevel, const std::string& area, const std::string& text) {
        heard.push_back(area + " " + text);
    });
    engine::Log::debug("area.one", "shown");
    // This area was not opened on the command line, so its debug line never gets to the sink.
    engine::Log::debug("area.two", "dropped");
    engine::Log::setSink({});
    // Closes the area again, as it would otherwise stay open for the tests that follow in this
    // process.
    engine::Log::disableAreas();
    EXPECT_EQ(heard, (std::vector<std::string>{"area.one shown"}));
}

TEST(DesktopHostArguments, RejectsWhatItDoesNotUnderstand) {
    // Each row breaks one rule: a missing or empty value, a number with something left over as in
    // "3x", a count or step that is not above zero, a tap without its frame. 4294967296 is 2^32,
    // one more than a 32-bit seed can hold. "nan" and "inf" read as floating point numbers in C++,
    // so they have to be refused on purpose. A flag such as "--headless" takes no value.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},          {"--frames", "0"},       {"--frames", "-3"},     {"--frames", "3x"},
        {"--dt", "0"},         {"--dt", "nan"},         {"--dt", "-1"},          {"--seed", "4294967296"},
        {"--tap", "1,2"},      {"--tap", "1@2,3"},      {"--tap", "a,b@1"},      {"--tap", "inf,1@1"},
        {"--screenshot", ""},  {"--window"},            {"game"},                {"--headless=yes"},
        {"--screen"},          {"--screen", ""},        {"--account="},          {"--battle"},
        {"--battle", ""},      {"--log"},
    };
    for (const auto& args : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(DesktopHost::parseArguments(args, o, error)) << args[0];
        // A refusal has to say why, because this text is all the user gets.
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// ---- running ----

class DesktopHostTest : public support::EngineFixture {
protected:
    // Options for a run without a window. A count of 0 leaves the end to the app or to whatever
    // else stops the run.
    HostOptions headless(uint64_t frameCount) {
        HostOptions o;
        o.headless = true;
        o.frames = frameCount;
        return o;
    }
    // What the host prints: out takes the scene tree, err the messages. Neither is emptied between
    // two runs in one test.
    std::ostringstream out, err;
};

TEST_F(DesktopHostTest, RunsTheFirstSceneForTheFramesAsked) {
    DesktopHost host(headless(12), [] { return colourScene({1, 2, 3, 255}); });
    EXPECT_EQ(host.run(out, err), 0) << err.str();
    EXPECT_FALSE(host.openedWindow());
    EXPECT_EQ(host.framesRun(), 12u);
    EXPECT_EQ(Director::shared().frameCount(), 12u);
    // No step was given, so the default of 1/30 s holds and twelve frames make 0.4 s. The margin
    // covers the rounding of the summed steps.
    EXPECT_NEAR(Director::shared().elapsedTime(), 12 / 30.0, 1e-4);
    // Nobody asked for a picture, so none was drawn.
    EXPECT_EQ(Director::shared().frameImage(), nullptr);
}

TEST_F(DesktopHostTest, StopsWhenTheAppEndsAndFailsWithoutAFirstScene) {
    HostOptions o = headless(0);
    // Half a second is exact in binary, so four steps add up to exactly 2.0 and the scheduled end
    // falls in frame 4. With a step that rounds, the count could be off by one.
    o.dt = 0.5f;
    DesktopHost host(o, [] {
        engine::Scene* scene = colourScene({1, 2, 3, 255});
        scene->scheduleOnce([](float) { Director::shared().end(); }, 2.0f, "end");
        return scene;
    });
    EXPECT_EQ(host.run(out, err), 0);
    EXPECT_EQ(host.framesRun(), 4u);

    // The first run ended the shared Director, so it is made new before a second host uses it.
    Director::reset();
    DesktopHost none(headless(3), [] { return nullptr; });
    EXPECT_EQ(none.run(out, err), 1);
    EXPECT_NE(err.str().find("no first scene"), std::string::npos);
}

TEST_F(DesktopHostTest, ScriptedTapsReachListenersAtTheirFrame) {
    HostOptions o = headless(6);
    // The run has six frames, so the tap for frame 9 can never be played.
    o.taps = {{{100, 50}, 2}, {{10, 20}, 4}, {{5, 5}, 9}};
    std::vector<std::pair<Vec2, uint64_t>> began;
    int ended = 0;
    DesktopHost host(o, [&] {
        auto* listener = engine::TouchListener::create();
        listener->setBeganHandler([&](engine::Touch* t, engine::Event*) {
            // The frame count is read inside the handler, which ties each touch to the frames
            // drawn by that moment.
            began.emplace_back(t->location(), Director::shared().frameCount());
            return true;
        });
        listener->setEndedHandler([&](engine::Touch*, engine::Event*) { ++ended; });
        Director::shared().eventDispatcher().addFixedListener(listener, -1);
        return colourScene({1, 2, 3, 255});
    });
    EXPECT_EQ(host.run(out, err), 0);
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0].first, (Vec2{100, 50}));
    EXPECT_EQ(began[0].second, 2u);  // after two frames were drawn
    EXPECT_EQ(began[1].first, (Vec2{10, 20}));
    EXPECT_EQ(began[1].second, 4u);
    // Both taps that were played also ended; a tap is a press and a release.
    EXPECT_EQ(ended, 2);
    // The tap meant for frame 9 never came, and the run says so.
    EXPECT_NE(err.str().find("5,5@9"), std::string::npos);
}

TEST_F(DesktopHostTest, SeedsTheRandomSource) {
    HostOptions o = headless(1);
    o.seed = 1234;
    DesktopHost host(o, [] { return colourScene({1, 2, 3, 255}); });
    ASSERT_EQ(host.run(out, err), 0);
    EXPECT_EQ(engine::RandomSource::shared().seed(), 1234u);
    // Equal to the first number after a fresh setSeed only because nothing in the run drew one. A
    // scene that used the source would have moved it on.
    uint32_t first = engine::RandomSource::shared().next();
    engine::RandomSource::shared().setSeed(1234);
    EXPECT_EQ(engine::RandomSource::shared().next(), first);
    // The source is shared, so the fixed seed must not leak into other tests.
    engine::RandomSource::shared().reset();
}

TEST_F(DesktopHostTest, PrintsTheFinalTreeAndWritesTheScreenshot) {
    support::TempPaths temp;
    HostOptions o = headless(3);
    o.tree = true;
    o.screenshot = temp.root() + "last.png";
    DesktopHost host(o, [] {
        engine::Scene* scene = colourScene({200, 100, 50, 255});
        engine::Node* child = engine::Node::create();
        // The name has quotes in it to show that the printer escapes them; otherwise the end of
        // the name could not be told in the output.
        child->setName("Panel \"A\"");
        child->setTag(7);
        child->setPosition(12.5f, -3);
        // A hidden node stays in the tree, printed with visible=false, but leaves no trace in the
        // picture.
        child->setVisible(false);
        scene->childByName("Background")->addChild(child);
        return scene;
    });
    ASSERT_EQ(host.run(out, err), 0) << err.str();
    // Two spaces for each level. Positions are written as short as they go: 12.5 and -3, not
    // 12.500000.
    EXPECT_EQ(out.str(),
              "engine::Scene name=\"\" tag=-1 pos=(0,0) visible=true\n"
              "  engine::ColorLayer name=\"Background\" tag=-1 pos=(0,0) visible=true\n"
              "    engine::Node name=\"Panel \\\"A\\\"\" tag=7 pos=(12.5,-3) visible=false\n");
    Handle<Texture> shot = Texture::createFromPngFile(o.screenshot);
    ASSERT_TRUE(shot);
    // The picture is in pixels. At a content scale of 2 it stands for a screen of 568 by 320
    // points.
    EXPECT_EQ(shot->width(), 1136);
    EXPECT_EQ(shot->height(), 640);
    EXPECT_EQ(shot->pixelAt(10, 10), (Color4{200, 100, 50, 255}));
}

// Only the last frame of a headless run is drawn, as the tree stands when the run ends; the label
// report describes that frame.
TEST_F(DesktopHostTest, AHeadlessRunDrawsItsLastFrameAndReportsItsLabels) {
    support::TempPaths temp;
    HostOptions o = headless(4);
    o.screenshot = temp.root() + "last.png";
    o.labels = temp.root() + "labels.json";
    // Declared before the host because the scene's scheduled function keeps a reference to it.
    int updates = 0;
    DesktopHost host(o, [&updates] {
        engine::Scene* scene = colourScene({0, 0, 255, 255});
        engine::Node* background = scene->childByName("Background");
        background->schedule([background, &updates](float) {
            // The background starts blue and turns red in the fourth update, which is also the
            // last frame. A red pixel therefore proves that the picture was taken after that
            // update and not from an earlier frame.
            if (++updates == 4) background->setColor({255, 0, 0});
        }, 0, "redden");
        engine::Label* label = engine::Label::createSystem("最後", "", 16);
        label->setPosition(100, 100);
        background->addChild(label);
        return scene;
    });
    ASSERT_EQ(host.run(out, err), 0) << err.str();
    EXPECT_TRUE(Director::shared().rasterizesFrames());
    Handle<Texture> shot = Texture::createFromPngFile(o.screenshot);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->pixelAt(10, 10), (Color4{255, 0, 0, 255}));
    const std::string report = support::TempPaths::readFile(o.labels);
    EXPECT_NE(report.find("\"text\":\"最後\""), std::string::npos) << report;
}

TEST_F(DesktopHostTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    HostOptions o = headless(1);
    // The folder does not exist, so the frame runs but the file cannot be opened. The run has to
    // turn that into exit code 1, or a script calling it would take the picture for granted.
    o.screenshot = "/nonexistent-folder/x.png";
    DesktopHost host(o, [] { return colourScene({1, 2, 3, 255}); });
    EXPECT_EQ(host.run(out, err), 1);
    EXPECT_NE(err.str().find("no screenshot"), std::string::npos);
}

TEST(SceneTreePrinter, ShowsTextsFromItsReader) {
    Handle<engine::Node> root = engine::Node::create();
    engine::Node* label = engine::Node::create();
    label->setName("Title");
    root->addChild(label);
    // The reader is asked for each node. An empty answer leaves the text field out, as on the
    // root, and a line break is written as \n so that a node keeps to one line.
    host::SceneTreePrinter printer([](const engine::Node& n) { return n.name() == "Title" ? "はい\n次へ" : ""; });
    std::ostringstream out;
    printer.print(*root, out);
    EXPECT_EQ(out.str(),
              "engine::Node name=\"\" tag=-1 pos=(0,0) visible=true\n"
              "  engine::Node name=\"Title\" tag=-1 pos=(0,0) visible=true text=\"はい\\n次へ\"\n");
}

#ifdef MIVY_GAME_BINARY
TEST(GameBinary, HeadlessRunWritesAScreenshot) {
    ASSERT_TRUE(std::filesystem::exists(MIVY_GAME_BINARY)) << MIVY_GAME_BINARY << " is missing: build the game target";
    support::TempPaths temp;
    const std::string shot = temp.root() + "out.png";
    // The paths stand in single quotes for the shell, so a space in one does not split it. Both
    // output streams go to a log in the temporary folder.
    const std::string command = std::string("'") + MIVY_GAME_BINARY + "' --headless --frames 30 --screenshot '" +
                                shot + "' > '" + temp.root() + "log.txt' 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. WEXITSTATUS means something only once
    // WIFEXITED has said that the shell ended normally.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    ASSERT_EQ(WEXITSTATUS(status), 0) << command;
    Handle<Texture> image = Texture::createFromPngFile(shot);
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width(), 1136);
    EXPECT_EQ(image->height(), 640);
    // The middle of the picture, half of 1136 by half of 640. Full alpha shows that something was
    // drawn there without tying the test to the game's artwork.
    EXPECT_EQ(image->pixelAt(568, 320).a, 255);

    // A bad command line is refused with the usage.
    int bad = std::system((std::string("'") + MIVY_GAME_BINARY + "' --frames none > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(bad));
    // Code 2 is for arguments that were refused; a run that started and then failed gives 1.
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}
#endif

}  // namespace
