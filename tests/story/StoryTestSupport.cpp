/*
 * Gives the story tests their scripts, a conversation player on a running scene, and ways to read
 * what its message box shows. Script text comes from a fixture file or is packed from XML on the
 * spot, then goes through play() into a new player, and the tests step frames until the walk
 * reaches a named element. The server variant adds a suite-wide local server and a new API client
 * on top of the same setup.
 */
#include "StoryTestSupport.h"

#include <gtest/gtest.h>

#include "core/BishamonVfxEngine.h"
#include "core/HttpClientEx.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationScript.h"
#include "ui/SystemErrorLayer.h"
#include "ui/TouchClock.h"

#include "support/SuiteServer.h"

namespace storytest {

std::string fixtureScript(const std::string& name) {
    return support::TempPaths::readFile(std::string(MIVY_CONVERSATION_SCRIPT_DIR) + "/" + name + ".txt");
}

std::string fixtureSource(const std::string& name) {
    return support::TempPaths::readFile(std::string(MIVY_CONVERSATION_SOURCE_DIR) + "/" + name + ".xml");
}

// Salt and password follow from the byte index alone, so equal XML is packed with equal inputs in
// every run.
std::string pack(const std::string& xml) {
    ConversationScript::Salt salt;
    ConversationScript::Password password;
    for (size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<uint8_t>(0x30 + i);
    for (size_t i = 0; i < password.size(); ++i) password[i] = static_cast<uint8_t>(0xA0 + 3 * i);
    return ConversationScript::pack(xml, salt, password);
}

std::string script(const std::string& elements) {
    return pack("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<script>" + elements + "</script>\n");
}

void PlayerTest::SetUp() {
    RunningSceneFixture::SetUp();
    paths = std::make_unique<support::TempPaths>();
    // Effects play through the kit the app starts at launch.
    ASSERT_TRUE(BishamonVfxEngine::getInstance()->init(BishamonVfxEngine::kViewTypeOrtho));
    // Button touches (short or double) count the engine's time, as the frames step it.
    TouchClock::followGameTime();
}

// The scene holds the player, so the plain pointer is dropped before the base takes the scene
// down. The temporary folders go last, while nothing on the scene can still need them.
void PlayerTest::TearDown() {
    player = nullptr;
    RunningSceneFixture::TearDown();
    TouchClock::setSource({});
    paths.reset();
}

ConversationPlayer* PlayerTest::makePlayer() {
    if (player) player->removeFromParent();
    // Cleared after the old player has left, so an end it reports on leaving is not counted for
    // the new one.
    ends = 0;
    player = ConversationPlayer::create();
    EXPECT_NE(player, nullptr);
    if (!player) return nullptr;
    player->_endCallback = [this] { ++ends; };
    scene->addChild(player);
    return player;
}

// The end callback is in place before start(), so a script that ends at once is still counted.
ConversationPlayer* PlayerTest::play(const std::string& text) {
    if (!makePlayer()) return nullptr;
    player->start(text);
    return player;
}

std::string PlayerTest::current() const {
    const tinyxml2::XMLElement* element = player ? player->getCurrentElement() : nullptr;
    return element ? element->Name() : "";
}

// The current element is tested before any frame runs: already standing on that name returns true
// without moving on. An empty name waits for the end of the script.
bool PlayerTest::stepTo(const std::string& name, int maxFrames) {
    return frames.stepUntil([&] { return current() == name; }, maxFrames);
}

void PlayerTest::tapStage() { touches.tap(60, 250); }

namespace {

// Looks at direct children only; a label nested deeper is not visited.
template <class Visit>
void forEachLabel(const ConversationPlayerMessage* box, Visit visit) {
    for (engine::Node* child : box->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) visit(label);
    }
}

}  // namespace

std::string shownText(const ConversationPlayerMessage* box) {
    std::string out;
    forEachLabel(box, [&](engine::Label* label) {
        // The label's code points alongside its letters (UTF-8 lengths from the lead bytes).
        const std::string& whole = label->text();
        // Byte offset of letter i. It moves on for hidden or absent letters too, or later letters
        // would be cut from the wrong place: in "aあ" the letters start at 0 and 1 and take 1 and 3
        // bytes.
        size_t at = 0;
        for (int i = 0; i < label->letterCount() && at < whole.size(); ++i) {
            const auto lead = static_cast<unsigned char>(whole[at]);
            const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            engine::Sprite* letter = label->letter(i);
            // Full opacity only, so a letter still fading in does not count as shown.
            if (letter && letter->opacity() == 255) out += whole.substr(at, length);
            at += length;
        }
    });
    return out;
}

std::string wholeText(const ConversationPlayerMessage* box) {
    std::string out;
    forEachLabel(box, [&](engine::Label* label) { out += label->text(); });
    return out;
}

support::LocalServer* ServerPlayerTest::server = nullptr;

void ServerPlayerTest::SetUpTestSuite() { support::SuiteServer::start(server); }

void ServerPlayerTest::TearDownTestSuite() { support::SuiteServer::stop(server); }

void ServerPlayerTest::SetUp() {
    PlayerTest::SetUp();
    ASSERT_TRUE(support::SuiteServer::prepare(server));
    // The base setup has reset the singletons and prepare() has readied the server, so the client
    // is made after both.
    HttpClientEx::destroyInstance();
    HttpClientEx::getInstance();
    SystemErrorLayer::createInstance();
    SystemErrorLayer::_instance->setLayer(scene);
}

// The client and the error layer go while the scene still stands, before the base ends it.
void ServerPlayerTest::TearDown() {
    HttpClientEx::destroyInstance();
    SystemErrorLayer::destroyInstance();
    PlayerTest::TearDown();
}

// Needs a live player. The qualified name reaches the free function, which this member hides.
std::string PlayerTest::shownText() const { return storytest::shownText(player->getMessage()); }

std::string PlayerTest::messageText() const { return wholeText(player->getMessage()); }

}  // namespace storytest
