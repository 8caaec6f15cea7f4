/*
 * Covers the input script from its text form to its effect on a running scene. The first tests
 * parse text into events, check the message for each kind of bad line and write events back as
 * text. The play tests give a script to a headless host, where each event waits for its frame or
 * for a node before the next one has its turn, and listeners note what reaches them. A script that
 * cannot be carried out ends the run with code 1 and a message naming the line. Tests that play
 * more than once reset the shared Director in between. The last test, built only when the game's
 * path is defined, gives the real program a broken script.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/TextEntryTarget.h"
#include "host/DesktopHost.h"
#include "host/InputPlayer.h"
#include "host/InputScript.h"
#include "support/ColourScene.h"
#include "support/EngineFixture.h"
#include "support/TempPaths.h"

namespace {

using engine::Director;
using engine::Vec2;
using host::DesktopHost;
using host::HostOptions;
using host::InputEvent;
using host::InputScript;
using A = InputEvent::Action;
using T = InputEvent::Timing;

// For scripts that are meant to be right. A parse failure is recorded with its message, but the
// test goes on with whatever the script then holds.
InputScript parsed(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(InputScript::parse(text, script, error)) << error;
    return script;
}

// ---- the format ----

TEST(InputScriptFormat, ReadsEachEventAsAPersonWritesIt) {
    // Eighteen lines give fifteen events: the comment, the blank line and the seed are not events.
    // The seed is kept on the script itself.
    const InputScript script = parsed(
        "# a session\n"
        "seed 77\n"
        "\n"
        "wait TitleScene      # until the title shows\n"
        "+30 tap 284,96\n"
        "@200 hold 10.5,20 1.5s\n"
        "drag 100,60 \"RopeEnd\" 0.5\n"
        "tap \"出発する\"\n"
        "text \"ミヴィ \\\"二世\\\"\"\n"
        "type abc\n"
        "backspace\n"
        "return\n"
        "back\n"
        "gone \"Popup # 2\" 90\n"
        "+15\n"
        "shot shots/home.png\n"
        "tree\n"
        "end\n");
    EXPECT_EQ(script.seed, 77u);
    ASSERT_EQ(script.events.size(), 15u);
    const auto& e = script.events;

    // Lines are counted as they stand in the text, comments and blank ones included, so the number
    // matches what an editor shows.
    EXPECT_EQ(e[0].line, 4);
    EXPECT_EQ(e[0].action, A::Wait);
    EXPECT_EQ(e[0].target, "TitleScene");
    // "wait" and "gone" are one action, told apart by this flag.
    EXPECT_FALSE(e[0].gone);
    EXPECT_EQ(e[0].limit, InputScript::kDefaultWaitFrames);
    EXPECT_EQ(e[0].timing, T::After);
    EXPECT_EQ(e[0].frames, 1u) << "without a mark: the next frame";

    EXPECT_EQ(e[1].frames, 30u);
    EXPECT_EQ(e[1].action, A::Tap);
    EXPECT_EQ(e[1].from.point, (Vec2{284, 96}));
    EXPECT_TRUE(e[1].from.target.empty());

    // "@" fixes the frame of the whole run, while "+" counts on from the event before.
    EXPECT_EQ(e[2].timing, T::AtFrame);
    EXPECT_EQ(e[2].frames, 200u);
    EXPECT_EQ(e[2].action, A::Hold);
    EXPECT_EQ(e[2].from.point, (Vec2{10.5f, 20}));
    // Seconds may be written with or without the s: "1.5s" here, plain "0.5" in the drag below.
    EXPECT_FLOAT_EQ(e[2].seconds, 1.5f);

    EXPECT_EQ(e[3].action, A::Drag);
    EXPECT_EQ(e[3].from.point, (Vec2{100, 60}));
    // Either end of a drag, like the place of a tap, is a point or the name of a node. The start
    // here is a point and the end a name.
    EXPECT_EQ(e[3].to.target, "RopeEnd");
    EXPECT_FLOAT_EQ(e[3].seconds, 0.5f);

    EXPECT_EQ(e[4].from.target, "出発する");
    EXPECT_EQ(e[5].action, A::Text);
    // Inside quotes \" stands for a quote, so it does not close the text.
    EXPECT_EQ(e[5].text, "ミヴィ \"二世\"");
    EXPECT_EQ(e[6].action, A::Type);
    EXPECT_EQ(e[6].text, "abc");
    EXPECT_EQ(e[7].action, A::Backspace);
    EXPECT_EQ(e[8].action, A::Return);
    EXPECT_EQ(e[9].action, A::Back);
    EXPECT_EQ(e[10].action, A::Wait);
    EXPECT_TRUE(e[10].gone);
    // A # inside quotes belongs to the name; outside them it starts a comment, as on the first
    // wait line.
    EXPECT_EQ(e[10].target, "Popup # 2");
    EXPECT_EQ(e[10].limit, 90u);
    // A frame mark alone on its line is an event of its own that only lets time pass.
    EXPECT_EQ(e[11].action, A::Idle);
    EXPECT_EQ(e[11].frames, 15u);
    EXPECT_EQ(e[12].action, A::Shot);
    EXPECT_EQ(e[12].text, "shots/home.png");
    EXPECT_EQ(e[13].action, A::Tree);
    EXPECT_EQ(e[14].action, A::End);
    EXPECT_EQ(e[14].line, 18);
}

TEST(InputScriptFormat, AMalformedLineIsNamedByItsNumber) {
    // The error is a part that the message has to contain, so a row may give only its beginning.
    struct Case {
        const char* text;
        const char* error;
    };
    // Parsing stops at the first bad line, so the row with "x" never gets to its second line.
    // Several points are allowed only in a repeated tap, which is why "tap 1,2 3,4" is refused. An
    // event's name must not be quoted, and a repeated tap needs its "until" part, as it would have
    // no end without one.
    const Case cases[] = {
        {"tap 1,2\ntapp 1,2\n", "line 2: unknown event \"tapp\""},
        {"tap\n", "line 1: tap is written \"tap X,Y\""},
        {"tap 1,2 3,4\n", "line 1: tap is written"},
        {"tap 1,x\n", "line 1: \"1,x\" is neither X,Y nor a node"},
        {"tap inf,1\n", "line 1: \"inf,1\" is neither"},
        {"\n\nhold 1,2\n", "line 3: hold is written \"hold X,Y SECONDS\""},
        {"hold 1,2 -1\n", "line 1: \"-1\" is not seconds"},
        {"drag 1,2 3,4 fast\n", "line 1: \"fast\" is not seconds"},
        {"x\n+ 3 tap 1,2\n", "line 1: unknown event \"x\""},
        {"+3x tap 1,2\n", "line 1: \"+3x\" is not a frame mark"},
        {"@ tap 1,2\n", "line 1: \"@\" is not a frame mark"},
        {"text \"open\n", "line 1: a quoted text is not closed"},
        {"text \"a\\q\"\n", "line 1: unknown escape"},
        {"text\n", "line 1: text is written"},
        {"wait\n", "line 1: wait is written \"wait NODE [FRAMES]\""},
        {"wait Home 0\n", "line 1: \"0\" is not a number of frames"},
        {"gone Home soon\n", "line 1: \"soon\" is not a number of frames"},
        {"back now\n", "line 1: back is written \"back\""},
        {"+5 seed 3\n", "line 1: a seed has no frame mark"},
        {"seed -1\n", "line 1: \"-1\" is not a seed"},
        {"shot \"\"\n", "line 1: a shot needs a file path"},
        {"\"tap\" 1,2\n", "line 1: unknown event \"tap\""},
        {"tap 1,2 every 10\n", "line 1: tap is written \"tap X,Y\" or"},
        {"tap 1,2 every 0 until Home\n", "line 1: \"0\" is not a number of frames"},
        {"tap 1,2 each 5 until Home\n", "line 1: tap is written"},
        {"tap 1,2 3,4\n", "line 1: tap is written"},
        {"tap 1,2 x,y every 5 until Home\n", "line 1: \"x,y\" is neither X,Y nor a node"},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a message left by the row before cannot satisfy this one.
        InputScript script;
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, script, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(InputScriptFormat, EachEventWritesTheLineThatReadsItBack) {
    // Chosen for what is easily lost in writing: fractions, names with spaces or other scripts,
    // escaped quotes, backslashes and line breaks, both frame marks, and limits given as well as
    // left out.
    const InputScript script = parsed(
        "@12 tap 1.5,2\n"
        "tap 3,4 every 10 until \"名前\" 600\n"
        "tap 3,4 every 5 until gone Reward\n"
        "tap 1,2 \"SKILL\" 5,6 every 6 until Result 900\n"
        "+0 hold \"A b\" 0.25\n"
        "drag 1,2 3,4 2\n"
        "text \"a\\\"b\\\\c\\nd\"\n"
        "type x\n"
        "wait Home\n"
        "+3 gone Popup 40\n"
        "backspace\nreturn\nback\ntree\nshot a.png\n+9\nend\n");
    for (const InputEvent& event : script.events) {
        const std::string line = InputScript::format(event);
        const InputScript again = parsed(line);
        ASSERT_EQ(again.events.size(), 1u) << line;
        InputEvent expected = event;
        expected.line = 1;
        EXPECT_EQ(again.events[0], expected) << line;
    }
}

TEST(InputScriptFormat, AFileThatCannotBeReadIsNamed) {
    InputScript script;
    std::string error;
    // A file that cannot be opened fails with its path in the message, as there is no line to
    // name.
    EXPECT_FALSE(InputScript::read("/nonexistent/walk.txt", script, error));
    EXPECT_NE(error.find("/nonexistent/walk.txt"), std::string::npos);
    support::TempPaths temp;
    const std::string path = temp.writeFile("walk.txt", "tap 1,2\nfly 3,4\n");
    EXPECT_FALSE(InputScript::read(path, script, error));
    // Compared as a whole: the path is put before the parser's own message and nothing else is
    // added.
    EXPECT_EQ(error, path + " line 2: unknown event \"fly\"");

    HostOptions o;
    // The script is read while the arguments are parsed, so a bad one is known before a host
    // exists. The option's name is put in front of the same message.
    EXPECT_FALSE(DesktopHost::parseArguments({"--input", path}, o, error));
    EXPECT_EQ(error, "--input: " + path + " line 2: unknown event \"fly\"");
}

// ---- playing ----

class InputPlayTest : public support::EngineFixture {
protected:
    // One touch as heard: phase is b for began, m for moved and e for ended, and frame is the
    // number of frames drawn by then.
    struct Press {
        char phase;
        Vec2 at;
        uint64_t frame;
    };
    // The run with the script, over a scene whose listener hears every touch.
    int play(const std::string& text, uint64_t frames = 0, std::function<void(engine::Scene*)> build = {}) {
        HostOptions o;
        o.headless = true;
        o.frames = frames;
        std::string error;
        EXPECT_TRUE(InputScript::parse(text, o.script, error)) << error;
        // Only a name for the messages: the script has been parsed from the text above, and no
        // such file is written.
        o.input = "walk.txt";
        DesktopHost host(o, [this, build] {
            auto* listener = engine::TouchListener::create();
            // Makes a handler for one phase. Began handlers answer with a bool; the moved and
            // ended ones below are wrapped to drop it.
            auto note = [this](char phase) {
                return [this, phase](engine::Touch* t, engine::Event*) {
                    presses.push_back({phase, t->location(), Director::shared().frameCount()});
                    return true;
                };
            };
            listener->setBeganHandler(note('b'));
            listener->setMovedHandler([f = note('m')](engine::Touch* t, engine::Event* e) { f(t, e); });
            listener->setEndedHandler([f = note('e')](engine::Touch* t, engine::Event* e) { f(t, e); });
            Director::shared().eventDispatcher().addFixedListener(listener, -1);
            engine::Scene* scene = support::colourScene({1, 2, 3, 255});
            if (build) build(scene);
            return scene;
        });
        const int code = host.run(out, err);
        // Copied out because the host is gone once this function returns.
        framesRun = host.framesRun();
        seedUsed = host.seedUsed();
        return code;
    }
    std::vector<Press> presses;
    std::ostringstream out, err;
    uint64_t framesRun = 0;
    uint32_t seedUsed = 0;
};

TEST_F(InputPlayTest, TapsHoldsAndDragsReachTheDispatchAtTheirFrames) {
    // At 1/30 s a frame, 0.1 s is three frames. The hold starts three frames after the tap, at 5,
    // and ends at 8. The drag starts on the next frame, 9, and goes a third of the way, (10,20),
    // in each frame, so that its last move and its end share frame 12.
    ASSERT_EQ(play("@2 tap 100,50\n"
                   "+3 hold 10,20 0.1\n"
                   "drag 0,0 30,60 0.1\n"
                   "end\n"),
              0)
        << err.str();
    // Frame counts are those drawn when the event came.
    const std::vector<std::string> expected = {
        "b 100,50 @2", "e 100,50 @2",                 // the tap
        "b 10,20 @5",  "e 10,20 @8",                  // the hold: three frames of 1/30 s
        "b 0,0 @9",    "m 10,20 @10", "m 20,40 @11",  // the drag, a move each frame
        "m 30,60 @12", "e 30,60 @12",
    };
    std::vector<std::string> heard;
    // Turned into text so that a failed comparison can be read at once. The g format drops zeros
    // after the point.
    for (const Press& p : presses) heard.push_back(fmt::format("{} {:g},{:g} @{}", p.phase, p.at.x, p.at.y, p.frame));
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(framesRun, 13u) << "the end comes the frame after the drag";
}

TEST_F(InputPlayTest, AWaitHoldsTheScriptUntilTheNodeIsShownAndTapsFindItOnScreen) {
    // A button that shows itself after ten frames, at a place of its own.
    ASSERT_EQ(play("wait OkButton\n"
                   "+0 tap OkButton\n"
                   "gone OkButton\n"
                   "end\n",
                   0,
                   [](engine::Scene* scene) {
                       engine::Node* button = engine::Node::create();
                       button->setName("OkButton");
                       button->setContentSize({40, 20});
                       // The tap aims at the middle of the node's content: 200 + 40/2 and 100 +
                       // 20/2, so (220,110).
                       button->setPosition(200, 100);
                       button->setVisible(false);
                       scene->addChild(button);
                       // Until then the button is in the tree but hidden, which must not satisfy
                       // the wait.
                       scene->scheduleOnce([button](float) { button->setVisible(true); }, 10 / 30.0f, "show");
                       auto* hide = engine::TouchListener::create();
                       hide->setBeganHandler([button](engine::Touch*, engine::Event*) {
                           // Hides the button at the touch, so the script's "gone" line can be met
                           // and the run can come to its end.
                           button->setVisible(false);
                           return true;
                       });
                       Director::shared().eventDispatcher().addFixedListener(hide, -2);
                   }),
              0)
        << err.str();
    // One tap, heard as began and ended. With "+0" it comes without waiting for a further frame.
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].at, (Vec2{220, 110})) << "the centre of its content";
    // Not exactly 10, as the summed steps may fall just short of 10/30 s and show the button a
    // frame later.
    EXPECT_GE(presses[0].frame, 10u);
}

TEST_F(InputPlayTest, ARepeatedTapGoesOnUntilTheNodeIsShown) {
    int taps = 0;
    ASSERT_EQ(play("tap 5,5 every 4 until Done 100\nend\n", 0,
                   [&taps](engine::Scene* scene) {
                       engine::Node* done = engine::Node::create();
                       done->setName("Done");
                       done->setVisible(false);
                       scene->addChild(done);
                       auto* third = engine::TouchListener::create();
                       third->setBeganHandler([done, &taps](engine::Touch*, engine::Event*) {
                           // The node appears during the third tap, at frame 9. The next one would
                           // be due at 13 but must not come, as the condition is met by then.
                           if (++taps == 3) done->setVisible(true);
                           return true;
                       });
                       Director::shared().eventDispatcher().addFixedListener(third, -2);
                   }),
              0)
        << err.str();
    // Gathered before the second run, which adds its own taps to the same list.
    std::vector<uint64_t> began;
    for (const Press& p : presses) {
        if (p.phase == 'b') began.push_back(p.frame);
    }
    EXPECT_EQ(began, (std::vector<uint64_t>{1, 5, 9})) << "three taps four frames apart, then no more";
    Director::reset();
    err.str("");
    // Here nothing ever shows the node, so the limit of 20 frames ends the run as a failure.
    EXPECT_EQ(play("tap 5,5 every 4 until Never 20\n"), 1);
    EXPECT_NE(err.str().find("line 1: \"Never\" was not shown after 20 frames"), std::string::npos) << err.str();
}

// A battle's ESOTERIC, SKILL and ATK in turn: each repeated tap takes the next point.
TEST_F(InputPlayTest, ARepeatedTapWithSeveralPointsTakesThemInTurn) {
    // Taps fall at frames 1, 3, 5, 7 and 9 before the limit of ten is reached. With three points
    // the fourth tap starts again at the first. The run fails on purpose, as the node never comes.
    ASSERT_EQ(play("tap 1,1 2,2 3,3 every 2 until Never 10\n"), 1);
    std::vector<float> xs;
    for (const Press& p : presses) {
        if (p.phase == 'b') xs.push_back(p.at.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 3, 1, 2})) << "five taps, the points in turn";
}

TEST_F(InputPlayTest, ALineThatCannotBePlayedEndsTheRunNamingIt) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The scene has no name and is found by its type, so "engine::Scene" is always shown and a
    // wait for it to go must time out. A tap on a name does not wait: if the node is not there at
    // its frame, the run ends.
    const Case cases[] = {
        {"tap 1,1\nwait Nowhere 5\nend\n", "line 2: \"Nowhere\" was not shown after 5 frames"},
        {"gone engine::Scene 4\n", "line 1: \"engine::Scene\" was still shown after 4 frames"},
        {"tap Nowhere\n", "line 1: no \"Nowhere\" is shown"},
        {"text \"abc\"\n", "line 1: no text field has the focus"},
    };
    for (const Case& c : cases) {
        // Each row is a run of its own: the Director ended with the one before, and its message
        // must not be found again here.
        Director::reset();
        err.str("");
        EXPECT_EQ(play(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("walk.txt"), std::string::npos) << err.str();
    }
    // Frames that run out before the script is played fail the run too.
    Director::reset();
    err.str("");
    // The tap is due at frame 10 but the run has only five. This is reported as a failure, so that
    // a script cut short does not pass for one played to its end.
    EXPECT_EQ(play("@10 tap 1,1\n", 5), 1);
    EXPECT_NE(err.str().find("line 1 was not played"), std::string::npos) << err.str();
}

TEST_F(InputPlayTest, TextGoesToTheFocusedFieldAndTheBackKeyToItsListeners) {
    // Stands in for a text field and writes down each call as a mark: text in brackets, < for a
    // deletion, ! for return and a point for the end of entry.
    struct Field : engine::ui::TextEntryTarget {
        std::string log;
        void insertText(const std::string& text) override { log += "[" + text + "]"; }
        void deleteBackward() override { log += "<"; }
        void pressReturn() override { log += "!"; }
        void endEntry() override { log += "."; }
    } field;
    // The focus is set before the run, so the player has to send text to whatever holds it then.
    engine::ui::TextEntry::focus(&field);
    int backs = 0;
    ASSERT_EQ(play("type ab\nbackspace\ntext \"ミヴィ\"\nreturn\nback\nend\n", 0,
                   [&backs](engine::Scene*) {
                       auto* keys = engine::KeyListener::create();
                       keys->setReleasedHandler([&backs](engine::KeyCode code, engine::Event*) {
                           // Counted on release, so a back event has to let the key go as well as
                           // press it.
                           if (code == engine::KeyCode::Back) ++backs;
                       });
                       Director::shared().eventDispatcher().addFixedListener(keys, 1);
                   }),
              0)
        << err.str();
    // The field is a local object, so the shared focus must let go of it before it is destroyed.
    engine::ui::TextEntry::release(&field);
    // "type" leaves just its text, with no return after it, while "text" and the "return" line
    // together bring two. The missing point shows that entry was never ended, not even by the
    // release above.
    EXPECT_EQ(field.log, "[ab]<[ミヴィ]!!");
    EXPECT_EQ(backs, 1);
}

TEST_F(InputPlayTest, ShotsAndTreesComeMidRunAndOnlyShotFramesAreDrawn) {
    support::TempPaths temp;
    const std::string shot = temp.root() + "mid.png";
    // The path is quoted in the script so that a space in it would not split it.
    ASSERT_EQ(play("+3 tree\nshot \"" + shot + "\"\n+5\nend\n"), 0) << err.str();
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the heading and the root node.
    EXPECT_EQ(out.str().rfind("--- tree at input line 1\nengine::Scene", 0), 0u) << out.str();
    engine::Handle<engine::Texture> image = engine::Texture::createFromPngFile(shot);
    ASSERT_TRUE(image);
    // The scene's plain colour, read back from the file that the run wrote before its end.
    EXPECT_EQ(image->pixelAt(10, 10), (engine::Color4{1, 2, 3, 255}));
}

TEST_F(InputPlayTest, TheSeedComesFromTheCommandLineTheScriptOrTheDevice) {
    ASSERT_EQ(play("seed 99\nend\n"), 0);
    EXPECT_EQ(seedUsed, 99u);
    EXPECT_EQ(engine::RandomSource::shared().seed(), 99u);
    // Without one, each launch draws its own: two alike would be a one in four billion chance.
    std::set<uint32_t> seeds;
    // Each run has no seed in its script or its options. A set keeps equal values once, so three
    // entries mean that no two runs shared a seed.
    for (int i = 0; i < 3; ++i) {
        Director::reset();
        ASSERT_EQ(play("end\n"), 0);
        seeds.insert(seedUsed);
    }
    EXPECT_EQ(seeds.size(), 3u);
    // Gives up the last run's seed, as the source outlives this test.
    engine::RandomSource::shared().reset();
}

#ifdef MIVY_GAME_BINARY
// The game binary refuses a script it cannot read before its first frame: nothing starts.
TEST(GameBinaryInput, AMalformedScriptStopsTheGameBeforeItStarts) {
    support::TempPaths temp;
    const std::string script = temp.writeFile("walk.txt", "# the title\nwait TitleScene\n+30 tapp 284,96\n");
    const std::string shot = temp.root() + "never.png";
    const std::string log = temp.root() + "log.txt";
    // A picture is asked for as well, because a missing file is then the sign that no frame was
    // run.
    const std::string command = std::string("'") + MIVY_GAME_BINARY + "' --headless --frames 5 --input '" + script +
                                "' --screenshot '" + shot + "' > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    // The same code as for any refused argument, not the 1 of a run that failed while playing.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string said = support::TempPaths::readFile(log);
    // The program puts its name before the message of the option, which holds the path and the
    // line.
    EXPECT_NE(said.find("game: --input: " + script + " line 3: unknown event \"tapp\""), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(shot)) << "no frame was run";
}
#endif

}  // namespace
