#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "host/InputScript.h"

namespace engine {
class Scene;
}

namespace host {

// A tap the host injects: a press and a release at `point` (design points) just before frame
// `frame` is stepped, i.e. once `frame` frames have been drawn.
struct ScriptedTap {
    engine::Vec2 point;
    uint64_t frame = 0;
    bool operator==(const ScriptedTap&) const = default;
};

// The command line of the game binary.
struct HostOptions {
    bool headless = false;
    uint64_t frames = 0;  // 0: until the app ends or the window closes
    float dt = 0;         // 0: the real clock with a window, the frame interval without
    std::optional<uint32_t> seed;  // unset: from the system's random device (or the input's seed)
    std::vector<ScriptedTap> taps;
    std::string input;     // the input script's path, read into `script`
    InputScript script;
    std::string record;    // where a window's input is written, when set
    std::string commandLine;  // the arguments as given, for the head of a recording
    std::string screenshot;  // PNG of the last frame, when set
    bool tree = false;       // print the final scene tree
    std::string labels;      // where the last frame's label report goes (JSON), when set
    bool help = false;
    // The game's own options, passed on unread: the screen to open ("NAME[:ARG...]") and the
    // account to play.
    std::string screen;
    std::string account;
    bool debug = false;  // development controls asked for
};

// Runs the app on a desktop: a window when a display exists (and --headless is not given), the
// frame loop, the scripted taps, and the final screenshot and tree. It knows nothing of the
// game: the first scene comes from the function it is given.
class DesktopHost {
public:
    using SceneFactory = std::function<engine::Scene*()>;
    // Reads the game's own options before the first frame: -1 to go on, or the exit code to end
    // the run with (its message already written to `out` or `err`).
    using LaunchCheck = std::function<int(const HostOptions& options, std::ostream& out, std::ostream& err)>;

    // The window's title.
    static constexpr const char* kTitle = "game";

    // Reads `args` (without the program name); false, with a message naming the argument, for
    // anything it does not understand.
    static bool parseArguments(const std::vector<std::string>& args, HostOptions& options, std::string& error);
    static std::string usage();
    // Whether a display server is there to open a window on.
    static bool displayAvailable();

    // creation
    DesktopHost(HostOptions options, SceneFactory firstScene);

    // Runs until the app ends, the window closes or the frame count is reached, then writes the
    // screenshot and the tree. Returns the process exit code. The director keeps its scenes
    // afterwards, so that a caller can look at them.
    int run(std::ostream& out, std::ostream& err);

    // parse + check + run, for main(): exit code 2 for a bad command line.
    static int main(int argc, char** argv, SceneFactory firstScene, LaunchCheck check = nullptr);

    // state
    const HostOptions& options() const { return options_; }
    // Whether the last run showed a window.
    bool openedWindow() const { return openedWindow_; }
    uint64_t framesRun() const { return framesRun_; }
    // The seed the last run played with.
    uint32_t seedUsed() const { return seedUsed_; }

private:
    HostOptions options_;
    SceneFactory firstScene_;
    bool openedWindow_ = false;
    uint64_t framesRun_ = 0;
    uint32_t seedUsed_ = 0;
};

}  // namespace host
