#pragma once

// The fixture of the tests that run the game binary itself.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

#ifdef MIVY_GAME_BINARY

// The game binary, headless, against a local server: a settings file of its own points it there
// and a writable folder of its own keeps its user defaults from one run to the next.
class GameBinaryTest : public ::testing::Test {
protected:
    GameBinaryTest() = default;
    // With the local server's real-time peer, which the settings then name too.
    explicit GameBinaryTest(bool realtime) : server(support::LocalServer::Options{realtime, "", ""}) {}
    explicit GameBinaryTest(support::LocalServer::Options options) : server(std::move(options)) {}

    void SetUp() override {
        ASSERT_TRUE(server.start()) << server.error();
        engine::Settings& settings = engine::Settings::shared();
        engine::ValueMap file = qfn::JSON::decodeObjectFromFile(settings.path());
        ASSERT_FALSE(file.empty()) << settings.path();
        file["api"].asValueMap()["host"] = engine::Value(server.host());
        file["download"].asValueMap()["host"] = engine::Value(server.host());
        if (server.realtimePort() > 0) {
            file["realtime"] = engine::Value(engine::ValueMap{{"host", engine::Value("127.0.0.1")},
                                                              {"port", engine::Value(server.realtimePort())}});
        }
        // The copy lives elsewhere: its key files are named by their full paths.
        file["keys"].asValueMap()["publicKey"] = engine::Value(settings.publicKeyFile());
        file["keys"].asValueMap()["privateKey"] = engine::Value(settings.privateKeyFile());
        file["keys"].asValueMap()["storePublicKey"] = engine::Value(settings.storePublicKeyFile());
        file["keys"].asValueMap()["storePrivateKey"] = engine::Value(settings.storePrivateKeyFile());
        settingsFile = paths.writeFile("settings.json", qfn::JSON::encode(file));
        writable = paths.root() + "game/";
    }

    // Runs the game; returns its standard output (the tree). Its error output lands in `errors`.
    std::string run(const std::string& arguments) {
        const std::string errorFile = paths.root() + "errors.txt";
        std::string command = "MIVY_SETTINGS=" + settingsFile + " MIVY_WRITABLE_PATH=" + writable + " " +
                              MIVY_GAME_BINARY + " --headless " + arguments + " 2>" + errorFile;
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return out;
        std::array<char, 4096> buffer{};
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        const int status = pclose(pipe);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        errors = support::TempPaths::readFile(errorFile);
        return out;
    }
    // The lines of the game's error output that carry its own messages ("game: ...").
    std::vector<std::string> gameErrors() const {
        std::vector<std::string> lines;
        for (const std::string& line : qfn::StrUtils::split(errors, "\n")) {
            if (line.rfind("game: ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
    // One screen opened by name: its short name for the screenshot, the --screen text, the screen
    // class the tree must show and texts it must hold.
    struct ScreenCase {
        const char* name;
        const char* screen;
        const char* screenClass;
        std::vector<std::string> shows;
    };
    // Opens each screen for the account as a player would with --screen, its last frame saved as
    // <shotDir>/binary-<name>.png, and checks the exit, the tree and that no request failed.
    void expectScreensOpen(const std::string& account, const std::string& shotDir, const std::vector<ScreenCase>& cases) {
        for (const ScreenCase& c : cases) {
            SCOPED_TRACE(c.screen);
            ASSERT_TRUE(server.reset());
            const std::string shot = shotDir + "/binary-" + c.name + ".png";
            std::filesystem::create_directories(shotDir);
            const std::string tree =
                run("--account " + account + " --screen " + c.screen + " --frames 120 --tree --screenshot " + shot);
            EXPECT_EQ(exitCode, 0) << errors;
            EXPECT_NE(tree.find(c.screenClass), std::string::npos) << tree.substr(0, 2000);
            for (const std::string& text : c.shows) EXPECT_NE(tree.find(text), std::string::npos) << text;
            EXPECT_TRUE(std::filesystem::exists(shot));
            EXPECT_EQ(errors.find("[warning] http:"), std::string::npos) << errors;
        }
    }
    // Screens the binary refuses to open for the account (exit code 2).
    void expectScreensRefused(const std::string& account, const std::vector<std::string>& screens) {
        for (const std::string& screen : screens) {
            run("--account " + account + " --screen " + screen + " --frames 150");
            EXPECT_EQ(exitCode, 2) << screen;
        }
    }
    std::vector<std::string> apiOrder() {
        std::vector<std::string> order;
        for (const auto& received : server.received()) order.push_back(received.path);
        return order;
    }

    support::LocalServer server;
    support::TempPaths paths;
    std::string settingsFile;
    std::string writable;
    std::string errors;
    int exitCode = -1;
};

#endif
