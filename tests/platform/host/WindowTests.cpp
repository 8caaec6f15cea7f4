/*
 * Checks how the host's window fits its frame and turns SDL events into touches, keys, typed text
 * and recorded input scripts. Apart from the plain arithmetic of Window::fit, the tests open real
 * windows on a private Xvfb server that the suite starts once and shares through static members.
 * Each of these tests queues made-up SDL events, lets pollEvents deliver them, and then looks at
 * what the listeners, the text field or the recorder received. Without Xvfb installed they are
 * skipped; if it is installed but does not start, they fail.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/KeyListener.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/TextEntryTarget.h"
#include "host/InputRecorder.h"
#include "host/InputScript.h"
#include "host/Window.h"
#include "support/TempPaths.h"
#include "support/EngineFixture.h"

// POSIX leaves it to the program to declare environ. It is handed to posix_spawnp so that Xvfb
// runs with this process's environment.
extern char** environ;

// The leak checker's view of the system libraries under SDL's video driver: they keep their
// caches until the process exits.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker finds this function by its name, hence the C linkage. Each line is a
    // pattern; a leak is ignored when a frame of its allocation stack matches one.
    return "leak:libX11.so\nleak:libdbus-1.so\nleak:libSDL2\nleak:libxcb\nleak:libGLX\nleak:libGL\n";
}

namespace {

using engine::Vec2;
using host::Viewport;
using host::Window;

TEST(WindowFit, CentresTheLargestFrameOfTheSameAspect) {
    struct Case {
        int w, h;
        Viewport expected;
    };
    // The frame is scaled by the smaller of the two ratios and centred. For 1000x1000 that is
    // 1000/1136: the height becomes 563 and the offset (1000 - 563) / 2, cut to 218. At 1136x800
    // the scale is 1 and the bars are (800 - 640) / 2 = 80. A window without width gives an empty
    // viewport.
    const Case cases[] = {
        {1136, 640, {0, 0, 1136, 640}},   // exact
        {568, 320, {0, 0, 568, 320}},     // half
        {1136, 800, {0, 80, 1136, 640}},  // taller: bars above and below
        {1600, 640, {232, 0, 1136, 640}}, // wider: bars left and right
        {1000, 1000, {0, 218, 1000, 563}},
        {0, 640, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window::fit(c.w, c.h, 1136, 640), c.expected) << c.w << "x" << c.h;
    }
}

// An X server of our own for one test: Xvfb on the first free display, which it reports
// through a pipe once it accepts connections.
class VirtualDisplay {
public:
    // Looks in these three directories only, whereas start searches the PATH. An Xvfb kept
    // elsewhere therefore counts as not installed and the tests are skipped.
    static bool installed() {
        for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
            if (access((std::string(dir) + "Xvfb").c_str(), X_OK) == 0) return true;
        }
        return false;
    }

    // Starts the server and blocks until it reports its display number. On failure it returns
    // false with a reason in error. If the server started but reported nothing, pid_ stays set, so
    // the destructor still stops it.
    bool start(std::string& error) {
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe";
            return false;
        }
        // The child inherits the write end under the same descriptor number, so the number can be
        // passed as text in the arguments.
        std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // Sends the server's own output to /dev/null, which keeps it out of the test log.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the write end. Otherwise the read below would never
        // see the end of the pipe if Xvfb exits without reporting, and the suite would hang.
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            // After a failed spawn the value of pid_ is not defined; -1 keeps the destructor from
            // signalling some other process.
            pid_ = -1;
            error = "cannot start Xvfb";
            return false;
        }
        // Collects digits up to the newline or the end of the pipe. A report of "99" followed by a
        // newline gives the display name ":99"; an end without digits is a failure.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            error = "Xvfb did not report a display";
            return false;
        }
        name_ = ":" + number;
        return true;
    }

    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the server to be gone, which also keeps it from staying behind as a zombie
            // process.
            waitpid(pid_, nullptr, 0);
        }
    }

    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

class ScopedEnv {
public:
    // Sets a variable for the lifetime of the object. Only the pointer to the name is kept, so it
    // must outlive the object, as a literal does. The old value is copied, since setenv may
    // invalidate what getenv returned.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again rather than left empty.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// One X server for the whole suite: starting one costs more than the tests themselves.
class WindowTest : public support::EngineFixture {
protected:
    // Runs once before the first test. It cannot skip or report for each test, so it leaves its
    // outcome in display_ and startError_ for SetUp to judge.
    static void SetUpTestSuite() {
        if (!VirtualDisplay::installed()) return;
        display_ = new VirtualDisplay();
        if (!display_->start(startError_)) {
            delete display_;
            display_ = nullptr;
            return;
        }
        // DISPLAY has to be set before SDL's video part is initialised below, because that is when
        // SDL connects to the X server.
        env_ = new ScopedEnv("DISPLAY", display_->name());
        // A virtual display has no graphics card: SDL's own software renderer is lighter than
        // OpenGL emulated on the processor.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Held for the whole run: SDL then keeps the system's X and D-Bus libraries loaded, so
        // that what they keep until exit is known by its library (see the suppressions above).
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) startError_ = SDL_GetError();
    }

    static void TearDownTestSuite() {
        // Both pointers are null when Xvfb is missing or did not start; deleting null does
        // nothing.
        delete env_;
        env_ = nullptr;
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        support::EngineFixture::SetUp();
        if (!VirtualDisplay::installed()) GTEST_SKIP() << "Xvfb is not installed";
        // startError_ also holds a failure of SDL itself, in which case display_ is set and the
        // server is running.
        ASSERT_TRUE(display_ && startError_.empty()) << startError_;
    }

    // Queues a left-button event in window pixels, y down; nothing happens until pollEvents. The
    // assertion ends only this helper, not the calling test.
    static void pushMouse(const Window& window, uint32_t type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window.windowId();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = window.windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    struct Heard {
        std::vector<Vec2> began, moved, ended;
    };

    // The handlers keep a reference to heard, so it must stay alive for as long as events are
    // delivered to the listener.
    engine::TouchListener* listen(Heard& heard) {
        auto* listener = engine::TouchListener::create();
        listener->setBeganHandler([&heard](engine::Touch* t, engine::Event*) {
            heard.began.push_back(t->location());
            return true;
        });
        listener->setMovedHandler([&heard](engine::Touch* t, engine::Event*) { heard.moved.push_back(t->location()); });
        listener->setEndedHandler([&heard](engine::Touch* t, engine::Event*) { heard.ended.push_back(t->location()); });
        engine::Director::shared().eventDispatcher().addFixedListener(listener, -1);
        return listener;
    }

    static inline VirtualDisplay* display_ = nullptr;
    static inline ScopedEnv* env_ = nullptr;
    static inline std::string startError_;
};

TEST_F(WindowTest, MouseClickReachesATouchListenerInDesignPoints) {
    std::string error;
    std::unique_ptr<Window> window = Window::open("test", 1136, 640, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->width(), 1136);
    EXPECT_EQ(window->viewport(), (Viewport{0, 0, 1136, 640}));
    engine::Handle<engine::Texture> frame = engine::Texture::createBlank(1136, 640, {40, 80, 120, 255});
    window->present(*frame);

    Heard heard;
    listen(heard);
    // All three events are handled by the single poll below, in the order they were pushed.
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 568, 320);
    pushMouse(*window, SDL_MOUSEMOTION, 668, 220);
    pushMouse(*window, SDL_MOUSEBUTTONUP, 668, 220);
    window->pollEvents();

    // Window pixels are frame pixels here; design points are half of them, y up.
    ASSERT_EQ(heard.began.size(), 1u);
    EXPECT_NEAR(heard.began[0].x, 284, 0.5);
    EXPECT_NEAR(heard.began[0].y, 160, 0.5);
    ASSERT_EQ(heard.moved.size(), 1u);
    EXPECT_NEAR(heard.moved[0].x, 334, 0.5);
    EXPECT_NEAR(heard.moved[0].y, 210, 0.5);
    ASSERT_EQ(heard.ended.size(), 1u);
    // The release must also end the touch inside the dispatcher, not just call the handler.
    EXPECT_EQ(engine::Director::shared().eventDispatcher().activeTouchCount(), 0u);
    EXPECT_FALSE(window->closeRequested());
}

TEST_F(WindowTest, LetterboxedFrameMapsTheMouseAndIgnoresTheBars) {
    std::string error;
    std::unique_ptr<Window> window = Window::open("test", 1136, 800, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_EQ(window->viewport(), (Viewport{0, 80, 1136, 640}));

    Heard heard;
    listen(heard);
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 568, 40);  // on the bar above the frame
    pushMouse(*window, SDL_MOUSEBUTTONUP, 568, 40);
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 0, 80);  // the frame's top-left corner
    pushMouse(*window, SDL_MOUSEBUTTONUP, 0, 80);
    window->pollEvents();
    ASSERT_EQ(heard.began.size(), 1u);
    // The first frame pixel is taken at its centre: 0.5 / 2 = 0.25 across and 320 - 0.25 = 319.75
    // up. The tight tolerance tells this apart from the pixel's corner at (0, 320).
    EXPECT_NEAR(heard.began[0].x, 0.25, 0.01);
    EXPECT_NEAR(heard.began[0].y, 319.75, 0.01);
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndClosingEndsTheWindow) {
    std::string error;
    std::unique_ptr<Window> window = Window::open("test", 1136, 640, &error);
    ASSERT_TRUE(window) << error;

    std::vector<std::pair<engine::KeyCode, bool>> keys;
    auto* listener = engine::KeyListener::create();
    listener->setPressedHandler([&](engine::KeyCode code, engine::Event*) { keys.emplace_back(code, true); });
    listener->setReleasedHandler([&](engine::KeyCode code, engine::Event*) { keys.emplace_back(code, false); });
    engine::Director::shared().eventDispatcher().addFixedListener(listener, 1);

    for (uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = window->windowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
    // An ordinary key must not reach the key listener; the exact comparison below would show it as
    // an extra pair.
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&other);
    window->pollEvents();
    EXPECT_EQ(keys, (std::vector<std::pair<engine::KeyCode, bool>>{{engine::KeyCode::Back, true},
                                                                   {engine::KeyCode::Back, false}}));

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = window->windowId();
    SDL_PushEvent(&close);
    window->pollEvents();
    EXPECT_TRUE(window->closeRequested());
}

// Typed text, backspace and return reach the focused text field; with none focused they go
// nowhere and Escape is still the back key.
TEST_F(WindowTest, TypingReachesTheFocusedTextField) {
    std::string error;
    std::unique_ptr<Window> window = Window::open("test", 1136, 640, &error);
    ASSERT_TRUE(window) << error;
    struct Field : engine::ui::TextEntryTarget {
        std::string log;
        void insertText(const std::string& text) override { log += "[" + text + "]"; }
        void deleteBackward() override { log += "<"; }
        void pressReturn() override { log += "!"; }
        void endEntry() override { log += "."; }
    } field;
    auto typeText = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies into the event's fixed-size array and cuts longer text, so only short strings
        // fit.
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    };
    auto pressKey = [](SDL_Keycode key, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    };
    // Typed before any field has focus. The log later starts with "[a]", so this text is dropped
    // and not kept for the next field.
    typeText("lost");
    window->pollEvents();

    engine::ui::TextEntry::focus(&field);
    typeText("a");
    typeText("\xE3\x81\x82");  // あ
    pressKey(SDLK_BACKSPACE, false);
    // A held key's repeat deletes again, which gives the second "<" in the log.
    pressKey(SDLK_BACKSPACE, true);
    pressKey(SDLK_RETURN, false);
    window->pollEvents();
    EXPECT_EQ(field.log, "[a][\xE3\x81\x82]<<!");
    // The field is a local object, so it gives up the focus before it goes out of scope.
    engine::ui::TextEntry::release(&field);
}

// What a person does at the window is written as an input script that reads back as the same
// events: a short press a tap, a moving one a drag, a still long one a hold, the typing a text.
TEST_F(WindowTest, RecordingWritesWhatThePersonDidAsAScriptThatReadsBack) {
    std::string error;
    std::unique_ptr<Window> window = Window::open("test", 1136, 640, &error);
    ASSERT_TRUE(window) << error;
    support::TempPaths temp;
    const std::string path = temp.root() + "session.txt";
    host::InputRecorder recorder(path, 1.0f / 30);
    ASSERT_TRUE(recorder.isOpen());
    recorder.writeHeader("--screen title", 4242);
    window->setRecorder(&recorder);
    struct Field : engine::ui::TextEntryTarget {
        void insertText(const std::string&) override {}
        void deleteBackward() override {}
        void pressReturn() override {}
        void endEntry() override {}
    } field;
    // Sets the frame number first, then polls, so the events pushed just before are recorded under
    // that frame. At 1/30 second a frame, differences between frames become the durations in the
    // script.
    auto at = [&](uint64_t frame) {
        recorder.setFrame(frame);
        window->pollEvents();
    };
    auto typeText = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        SDL_PushEvent(&e);
    };
    auto pressKey = [](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    };
    // Becomes a tap at the press position: 568.5 / 2 = 284.25 and 320 - 320.5 / 2 = 159.75,
    // written with one decimal. The release one pixel further, two frames later, still counts as
    // the same spot.
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 568, 320);
    at(10);
    pushMouse(*window, SDL_MOUSEBUTTONUP, 569, 321);
    at(12);
    // Becomes a drag from the press to the release, lasting (35 - 20) / 30 = 0.5 seconds. The
    // position passed at frame 25 does not appear in the script.
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 200, 600);
    at(20);
    pushMouse(*window, SDL_MOUSEMOTION, 200, 400);
    at(25);
    pushMouse(*window, SDL_MOUSEBUTTONUP, 200, 200);
    at(35);
    // Pressed and released on the same pixel, but (70 - 40) / 30 = 1 second apart, hence a hold
    // and not a tap.
    pushMouse(*window, SDL_MOUSEBUTTONDOWN, 100, 100);
    at(40);
    pushMouse(*window, SDL_MOUSEBUTTONUP, 100, 100);
    at(70);
    engine::ui::TextEntry::focus(&field);
    // Two text events handled in the same poll come out as one text line. The return at frame 85
    // gets no line of its own.
    typeText("ミ");
    typeText("ヴィ");
    at(80);
    pressKey(SDLK_RETURN);
    at(85);
    engine::ui::TextEntry::release(&field);
    pressKey(SDLK_ESCAPE);
    at(90);
    // The recorder was declared after the window and is destroyed before it, so the window must
    // let go of it first.
    window->setRecorder(nullptr);

    const std::string text = support::TempPaths::readFile(path);
    EXPECT_NE(text.find("# recorded at the window: game --screen title\n"), std::string::npos) << text;
    host::InputScript script;
    ASSERT_TRUE(host::InputScript::parse(text, script, error)) << error << "\n" << text;
    // The seed given to writeHeader comes back through parsing, so a replay can start from the
    // same one.
    EXPECT_EQ(script.seed, 4242u);
    std::vector<std::string> lines;
    for (const host::InputEvent& event : script.events) lines.push_back(host::InputScript::format(event));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "@10 tap 284.3,159.8",
                         "@20 drag 100.3,19.8 100.3,219.8 0.5",
                         "@40 hold 50.3,269.8 1",
                         "@80 text \"ミヴィ\"",
                         "@90 back",
                     }))
        << text;
}

}  // namespace
