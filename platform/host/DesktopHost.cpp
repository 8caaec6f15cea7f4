#include "host/DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "engine/Log.h"

#include "audio/WavOutput.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "engine/EventDispatcher.h"
#include "engine/MainThread.h"
#include "engine/Node.h"
#include "engine/RandomSource.h"
#include "engine/Scene.h"
#include "engine/TouchEvent.h"
#include "engine/ui/WebView.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/SocketIOClient.h"
#include "render/FrameRenderer.h"
#include "java/JavaThread.h"
#include "java/QfnDownloader.h"
#include "host/InputPlayer.h"
#include "host/InputRecorder.h"
#include "host/LabelReport.h"
#include "host/SceneTreePrinter.h"
#include "host/Window.h"

namespace host {

namespace {

// Scripted taps use their own finger, so that they never cancel a mouse press in progress.
constexpr int kTapTouchId = InputPlayer::kTouchId;
// After a stall (a debugger, a slow load) the clock does not hand the game one huge frame.
constexpr double kLongestFrame = 0.25;
// The longest a headless frame waits for a reply on the wire.
constexpr auto kLongestReplyWait = std::chrono::seconds(10);

// Headless frames run far faster than a server answers: a frame that finds a request or a
// download on the wire, or a socket.io connection still being accepted, waits until its answer has been handed
// to the main thread, so that a run with --frames reaches the same point every time. What else
// was posted meanwhile (a texture loaded, another reply) does not end the wait for a reply still
// on the wire, or the reply would come a frame early or late by the machine's load, and the road
// that follows with it. A download ends on its transfer's own thread and posts nothing: a frame
// that finds transfers running waits until one of them has ended.
void waitForRepliesOnTheWire() {
    auto replyOnTheWire = [] {
        return engine::net::HttpClient::hasShared() && engine::net::HttpClient::shared().awaitingReplyCount() > 0;
    };
    // Their answers come as posts too, but nothing tells which post is theirs.
    auto otherWorkOutside = [] {
        return engine::net::SocketIOClient::connectingCount() > 0 || java::JavaThread::busyCount() > 0;
    };
    const bool downloading = java::QfnDownloader::transfersOutstanding() > 0;
    const uint64_t endedBefore = java::QfnDownloader::transfersEnded();
    engine::MainThreadQueue& queue = engine::MainThreadQueue::shared();
    const auto deadline = std::chrono::steady_clock::now() + kLongestReplyWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if ((downloading && java::QfnDownloader::transfersEnded() == endedBefore) || replyOnTheWire()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        if (!otherWorkOutside() || queue.pendingCount() > 0) return;
        queue.waitForPending(std::chrono::milliseconds(1));
    }
}

// The phone's web view fetches its pages itself; here they come over the same HTTP client as
// the game's requests, so that a headless frame waits for a page as it waits for a reply.
void fetchPage(const std::string& url, engine::ui::WebView::PageReply reply) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        reply(false, "not a web address");
        return;
    }
    engine::net::HttpRequest* request = engine::net::HttpRequest::create();
    request->setUrl(url);
    request->setMethod(engine::net::HttpMethod::Get);
    request->setCallback([reply](engine::net::HttpClient*, engine::net::HttpResponse* response) {
        const bool loaded = response->succeeded() && response->statusCode() == 200;
        reply(loaded, loaded ? response->body() : response->errorText());
    });
    engine::net::HttpClient::shared().send(request);
}

template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool parseTap(const std::string& text, ScriptedTap& tap) {
    size_t comma = text.find(',');
    size_t at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    float x = 0, y = 0;
    if (!parseNumber(text.substr(0, comma), x) || !parseNumber(text.substr(comma + 1, at - comma - 1), y) ||
        !parseNumber(text.substr(at + 1), tap.frame))
        return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    tap.point = {x, y};
    return true;
}

}  // namespace

bool DesktopHost::parseArguments(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    for (const std::string& arg : args) {
        if (!options.commandLine.empty()) options.commandLine += ' ';
        options.commandLine += arg;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        auto takeValue = [&]() {
            if (hasValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[++i];
            return true;
        };
        auto bad = [&](const char* what) {
            error = name + ": " + what + ", not \"" + value + "\"";
            return false;
        };

        if (name == "--headless" && !hasValue) {
            options.headless = true;
        } else if (name == "--tree" && !hasValue) {
            options.tree = true;
        } else if (name == "--debug" && !hasValue) {
            options.debug = true;
        } else if ((name == "--help" || name == "-h") && !hasValue) {
            options.help = true;
        } else if (name == "--frames") {
            if (!takeValue()) return false;
            if (!parseNumber(value, options.frames) || options.frames == 0) return bad("a positive whole number");
        } else if (name == "--dt") {
            if (!takeValue()) return false;
            float dt = 0;
            if (!parseNumber(value, dt) || !(dt > 0) || dt > 10) return bad("seconds above 0 and up to 10");
            options.dt = dt;
        } else if (name == "--seed") {
            if (!takeValue()) return false;
            uint32_t seed = 0;
            if (!parseNumber(value, seed)) return bad("a whole number from 0 to 4294967295");
            options.seed = seed;
        } else if (name == "--tap") {
            if (!takeValue()) return false;
            ScriptedTap tap;
            if (!parseTap(value, tap)) return bad("X,Y@FRAME in design points");
            options.taps.push_back(tap);
        } else if (name == "--input") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("a file path");
            options.input = value;
            if (!InputScript::read(value, options.script, error)) {
                error = name + ": " + error;
                return false;
            }
        } else if (name == "--record") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("a file path");
            options.record = value;
        } else if (name == "--screen" || name == "--account") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("a name");
            (name == "--screen" ? options.screen : options.account) = value;
        } else if (name == "--log") {
            // One area's messages, debug ones too (the area is the caller's opaque name).
            if (!takeValue()) return false;
            if (value.empty()) return bad("a log area");
            engine::Log::enableArea(value);
        } else if (name == "--battle") {
            // The development start of a quest battle, an alias of --screen battle:QUEST.
            if (!takeValue()) return false;
            if (value.empty()) return bad("a quest id");
            options.screen = "battle:" + value;
        } else if (name == "--screenshot") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("a file path");
            options.screenshot = value;
        } else if (name == "--labels") {
            if (!takeValue()) return false;
            if (value.empty()) return bad("a file path");
            options.labels = value;
        } else {
            error = "unknown argument \"" + args[i] + "\"";
            return false;
        }
    }
    // Taps at the same frame keep the order they were given in.
    std::stable_sort(options.taps.begin(), options.taps.end(),
                     [](const ScriptedTap& a, const ScriptedTap& b) { return a.frame < b.frame; });
    return true;
}

std::string DesktopHost::usage() {
    return "usage: game [options]\n"
           "  --headless          run without a window (also when there is no display)\n"
           "  --frames N          stop after N frames\n"
           "  --dt S              step every frame by S seconds (default: the real clock in a window,\n"
           "                      1/30 s headless, as fast as possible)\n"
           "  --seed N            seed the random source (default: the system's random device)\n"
           "  --tap X,Y@F         tap at X,Y (design points, y up) once F frames have run; repeatable\n"
           "  --input FILE        play the input script FILE (taps, holds, drags, text, the back key,\n"
           "                      waits for what is shown; platform/host/INPUT.md)\n"
           "  --record FILE       write what is done at the window to FILE in the same format\n"
           "  --screenshot PATH   write the last frame as a PNG\n"
           "  --tree              print the final scene tree\n"
           "  --labels PATH       write what the last frame shows of its texts (JSON: where each\n"
           "                      label drew, its box and button, what covers it, where two meet)\n"
           "  --screen NAME[:ARG...]  open that screen after the start road's loads ('list' names them)\n"
           "  --account NAME      play that fixture account of the server ('new' registers one)\n"
           "  --debug             show the development controls (as the settings' \"development\" key does)\n"
           "  --battle QUEST      the development start of a quest battle (--screen battle:QUEST)\n"
           "  --log AREA          print every message of that log area, debug ones too; repeatable\n";
}

bool DesktopHost::displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

DesktopHost::DesktopHost(HostOptions options, SceneFactory firstScene)
    : options_(std::move(options)), firstScene_(std::move(firstScene)) {}

int DesktopHost::run(std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    engine::Director& director = engine::Director::shared();
    openedWindow_ = false;
    framesRun_ = 0;
    engine::ui::WebView::setPageSource(fetchPage);
    struct PageSourceReset {
        ~PageSourceReset() { engine::ui::WebView::setPageSource(nullptr); }
    } pageSourceReset;

    std::unique_ptr<Window> window;
    if (!options_.headless && displayAvailable()) {
        std::string error;
        engine::Size frame = director.frameSize();
        window = Window::open(kTitle, static_cast<int>(frame.width), static_cast<int>(frame.height), &error);
        if (!window) err << "game: " << error << "; running without a window\n";
    }
    openedWindow_ = window != nullptr;
    director.setHasWindow(openedWindow_);

    // Without a window frames are only drawn when somebody will look at one: the frames before an
    // input script's shots, and the last frame (for a screenshot or a label report). Drawing those
    // alone saves nearly all of a headless run's time.
    const bool scriptShots = std::any_of(options_.script.events.begin(), options_.script.events.end(),
                                         [](const InputEvent& e) { return e.action == InputEvent::Action::Shot; });
    render::FrameRenderer renderer(window || !options_.screenshot.empty() || scriptShots
                                       ? render::FrameRenderer::Mode::Software
                                       : render::FrameRenderer::Mode::Null);
    director.setRasterizingFrames(window != nullptr);
    if (window) renderer.setFrameViewer([&window](const engine::Texture& frame) { window->present(frame); });
    // A seed on the command line, else the one a recorded session was played with, else a fresh
    // one: a person's battles differ from launch to launch, and a replay repeats its own.
    seedUsed_ = options_.seed ? *options_.seed : options_.script.seed ? *options_.script.seed : std::random_device()();
    engine::RandomSource::shared().setSeed(seedUsed_);

    std::unique_ptr<InputRecorder> recorder;
    if (!options_.record.empty()) {
        if (!window) {
            err << "game: --record: there is no window, so nothing is recorded\n";
        } else {
            recorder = std::make_unique<InputRecorder>(options_.record, options_.dt > 0 ? options_.dt : 1.0f / 30);
            if (!recorder->isOpen()) {
                err << "game: --record: cannot write " << options_.record << "\n";
                return 1;
            }
            recorder->writeHeader(options_.commandLine, seedUsed_);
            window->setRecorder(recorder.get());
        }
    }

    engine::Scene* first = firstScene_ ? firstScene_() : nullptr;
    if (!first) {
        err << "game: there is no first scene\n";
        return 1;
    }
    director.runWithScene(first);
    // A person at a window hears the cues that have a sound file; headless runs stay silent.
    const bool audible = openedWindow_ && audio::WavOutput::shared().open();
    if (openedWindow_ && !audible) err << "game: no audio device; running silent\n";

    const double interval = director.animationInterval() > 0 ? director.animationInterval() : 1.0 / 30.0;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    auto last = Clock::now();
    auto next = last + period;
    size_t tapIndex = 0;
    engine::EventDispatcher& events = director.eventDispatcher();

    int code = 0;
    // The shots an input script asks for: drawn by the next frame, saved after it.
    std::vector<std::string> shotsDue;
    auto saveShot = [&](const std::string& path) {
        std::string error;
        // The path is the user's, relative to where the game was started.
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(path, ec);
        if (ec || !renderer.saveScreenshot(absolute.string(), &error)) {
            err << "game: no screenshot: " << (ec ? ec.message() : error) << "\n";
            code = 1;
        }
    };
    InputPlayer::Hooks hooks;
    hooks.shot = [&](const std::string& path) {
        shotsDue.push_back(path);
        director.setRasterizingFrames(true);
    };
    hooks.tree = [&out](int line) {
        out << "--- tree at input line " << line << "\n";
        SceneTreePrinter printer;
        if (engine::Scene* scene = engine::Director::shared().runningScene()) printer.print(*scene, out);
        if (engine::Node* overlay = engine::Director::shared().notificationNode()) printer.print(*overlay, out);
    };
    const float frameSeconds = options_.dt > 0 ? options_.dt : static_cast<float>(interval);
    InputPlayer player(options_.script.events, frameSeconds, hooks);
    const bool scripted = !options_.script.events.empty();

    while (!director.endRequested() && (options_.frames == 0 || framesRun_ < options_.frames)) {
        if (recorder) recorder->setFrame(framesRun_);
        if (window) {
            window->pollEvents();
            if (window->closeRequested()) break;
        }
        for (; tapIndex < options_.taps.size() && options_.taps[tapIndex].frame <= framesRun_; ++tapIndex) {
            const ScriptedTap& tap = options_.taps[tapIndex];
            events.handleTouch(engine::TouchPhase::Began, kTapTouchId, tap.point);
            events.handleTouch(engine::TouchPhase::Ended, kTapTouchId, tap.point);
        }
        if (scripted) {
            player.beforeFrame(framesRun_);
            if (player.failed() || player.endRequested()) break;
            // Headless, a script played to its end ends the run (a window's person goes on).
            if (!window && options_.frames == 0 && player.finished() && shotsDue.empty()) break;
        }

        float dt = options_.dt > 0 ? options_.dt : static_cast<float>(interval);
        if (window && options_.dt <= 0) {
            auto now = Clock::now();
            // The first frame has no previous one to measure from.
            if (framesRun_ > 0) {
                dt = static_cast<float>(std::min(kLongestFrame, std::chrono::duration<double>(now - last).count()));
            }
            last = now;
        }
        // Headless frames run far faster than the texture worker; letting its loads land first
        // makes a run with --frames and --tap replay the same way every time.
        if (!window) {
            engine::TextureCache::shared().waitUntilWorkerIdle();
            waitForRepliesOnTheWire();
        }
        director.step(dt);
        ++framesRun_;
        if (!shotsDue.empty()) {
            for (const std::string& path : shotsDue) saveShot(path);
            shotsDue.clear();
            director.setRasterizingFrames(window != nullptr);
        }

        if (window) {
            auto now = Clock::now();
            if (next < now - period * 4) next = now;  // far behind: start the pace afresh
            std::this_thread::sleep_until(next);
            next += period;
        }
    }

    if (audible) audio::WavOutput::shared().close();
    if (recorder) {
        recorder->flush();
        window->setRecorder(nullptr);
    }
    if (!window) {
        director.setRasterizingFrames(true);
        if (framesRun_ > 0) director.redrawFrame();
    }

    for (; tapIndex < options_.taps.size(); ++tapIndex) {
        const ScriptedTap& tap = options_.taps[tapIndex];
        err << "game: the tap at " << tap.point.x << "," << tap.point.y << "@" << tap.frame
            << " came after the last frame\n";
    }
    if (player.failed()) {
        err << "game: --input " << options_.input << " " << player.failure() << " (at frame " << framesRun_ << ")\n";
        code = 1;
    } else if (scripted && !player.finished() && !player.endRequested() && !window) {
        err << "game: --input " << options_.input << " line " << player.pendingLine()
            << " was not played: the run ended first (at frame " << framesRun_ << ")\n";
        code = 1;
    }
    if (options_.tree) {
        SceneTreePrinter printer;
        if (engine::Scene* scene = director.runningScene()) printer.print(*scene, out);
        if (engine::Node* overlay = director.notificationNode()) printer.print(*overlay, out);
    }
    if (!options_.labels.empty()) {
        std::ofstream file(options_.labels, std::ios::binary | std::ios::trunc);
        file << LabelReport::captureFrame().toJson();
        if (!file) {
            err << "game: no label report: cannot write " << options_.labels << "\n";
            code = 1;
        }
    }
    if (!options_.screenshot.empty()) saveShot(options_.screenshot);
    return code;
}

int DesktopHost::main(int argc, char** argv, SceneFactory firstScene, LaunchCheck check) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + std::max(argc, 1));
    HostOptions options;
    std::string error;
    if (!parseArguments(args, options, error)) {
        std::cerr << "game: " << error << "\n" << usage();
        return 2;
    }
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    if (check) {
        int code = check(options, std::cout, std::cerr);
        if (code >= 0) return code;
    }
    DesktopHost host(std::move(options), std::move(firstScene));
    const int code = host.run(std::cout, std::cerr);
    // Downloads still running when the run ends would call into the game and into libraries the
    // process is about to tear down; a download cut here starts again at the next launch.
    if (!java::QfnDownloader::stopAll(std::chrono::seconds(5))) {
        std::cerr << "game: a download did not stop in time\n";
    }
    return code;
}

}  // namespace host
