#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/LocalServer.h"
#include "support/RunningSceneFixture.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"

class ConversationPlayer;
class ConversationPlayerMessage;
namespace engine {
class Node;
}
namespace tinyxml2 {
class XMLElement;
}

namespace storytest {

// The packed fixture script of that name (server/data/conversation/src/<name>.xml, packed by the
// build), as the server sends it.
std::string fixtureScript(const std::string& name);
// The readable source of a fixture.
std::string fixtureSource(const std::string& name);
// The script text of an XML text, with a fixed salt and password.
std::string pack(const std::string& xml);
// A script of these elements inside the root element.
std::string script(const std::string& elements);
// The letters of a message box that show, in order; and its whole text.
std::string shownText(const ConversationPlayerMessage* box);
std::string wholeText(const ConversationPlayerMessage* box);

// A running scene with fresh writable and caches folders (the backlog file lives in the caches
// folder) and the effect kit started, as the app has them, and a conversation player on it.
class PlayerTest : public support::RunningSceneFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new player on the scene, counting its ends; the previous one goes.
    ConversationPlayer* makePlayer();
    // makePlayer and start with the script text.
    ConversationPlayer* play(const std::string& text);
    // The name of the element the walk stands on, "" at the end.
    std::string current() const;
    // Steps frames until the walk stands on an element of that name (false after maxFrames).
    bool stepTo(const std::string& name, int maxFrames = 600);
    // A tap on the stage, away from the frame's buttons.
    void tapStage();
    // The message box's letters that show, in order, joined.
    std::string shownText() const;
    // The message box's whole text (every label), joined.
    std::string messageText() const;

    std::unique_ptr<support::TempPaths> paths;
    support::TouchInjector touches;
    ConversationPlayer* player = nullptr;
    int ends = 0;
};

// A PlayerTest against the local game server: one server for the suite, reset for every test,
// with the settings and a fresh API client pointed at it and the system error layer (where the
// client's popups open) on the running scene.
class ServerPlayerTest : public PlayerTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static support::LocalServer* server;
};

}  // namespace storytest
