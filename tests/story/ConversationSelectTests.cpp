/*
 * Tests the choice layer, first alone on a scene and then inside a running conversation. open()
 * builds a layer from a select element, records the chosen tags and waits until the buttons can be
 * tapped. Money exists twice: setMoney() changes the client's copy, which decides the buttons
 * offered, while the server keeps its own balance and its reply replaces the client's. A free
 * choice reports its tag at once, a priced one only after that reply.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "core/HttpClientEx.h"
#include "core/UnexpectedErrorPopup.h"
#include "data/user/UserData.h"
#include "engine/ImageMenuItem.h"
#include "engine/Scene.h"
#include "lib/JSON.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerSelect.h"
#include "support/LocalServer.h"
#include "support/Workers.h"
#include "ui/SystemErrorLayer.h"

namespace {

using storytest::script;

class ConversationSelectTest : public storytest::ServerPlayerTest {
protected:
    void SetUp() override {
        ServerPlayerTest::SetUp();
        // Must succeed before the next line follows the root element, so a failed parse ends the
        // setup here.
        ASSERT_EQ(document.Parse(storytest::fixtureSource("choice").c_str()), tinyxml2::XML_SUCCESS);
        element = document.RootElement()->FirstChildElement("select");
    }

    // Touches only the client's user data; the account on the server keeps its balance.
    static void setMoney(int money) {
        UserData::getInstance()->setValue(qfn::JSON::decodeObjectFromString("{\"game_money\": " + std::to_string(money) + "}"));
    }
    static int money() { return UserData::getInstance()->getValue()->getGameMoney(); }
    // A choice layer of the fixture's select on the scene, its buttons arrived and grown.
    ConversationPlayerSelect* open(const tinyxml2::XMLElement* select) {
        ConversationPlayerSelect* layer = ConversationPlayerSelect::create(select);
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        // Set before the layer joins the scene, so no choice can be reported without being
        // recorded.
        layer->_selectedCallback = [this](const std::string& tag) { chosen.push_back(tag); };
        scene->addChild(layer);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(support::waitForWorkers([&] { return !layer->getButtons().empty(); }));
        frames.stepSeconds(0.2f);
        return layer;
    }
    // Reads the captions from the buttons, not from getChoices(), so a choice that cannot be paid
    // is left out of the result.
    static std::vector<std::string> captions(const ConversationPlayerSelect* layer) {
        std::vector<std::string> out;
        for (const engine::ImageMenuItem* button : layer->getButtons()) {
            out.push_back(dynamic_cast<const ConversationPlayerSelect::Data*>(button->userObject())->getCaption());
        }
        return out;
    }
    // Also true for a layer without buttons, so it says something only after open() has waited for
    // them.
    static bool allEnabled(const ConversationPlayerSelect* layer, bool enabled) {
        for (const engine::ImageMenuItem* button : layer->getButtons()) {
            if (button->isEnabled() != enabled) return false;
        }
        return true;
    }

    tinyxml2::XMLDocument document;
    // Points into `document` and is valid only as long as that parsed document is kept.
    const tinyxml2::XMLElement* element = nullptr;
    // Tags in the order they were reported; a tag reported twice would appear twice.
    std::vector<std::string> chosen;
};

TEST_F(ConversationSelectTest, CaptionsPairWithTagsAndAPriceHidesWhatCannotBePaid) {
    setMoney(100);
    ConversationPlayerSelect* layer = open(element);
    // Pairing stops at the shorter list, so the third tag gets no choice. getChoices() keeps
    // priced entries whatever the player owns; only the buttons depend on the money.
    ASSERT_EQ(layer->getChoices().size(), 2u) << "two captions and three tags make two";
    EXPECT_EQ(layer->getChoices()[0]->getTag(), "forest");
    EXPECT_EQ(layer->getChoices()[0]->getPrice(), 0);
    EXPECT_EQ(layer->getChoices()[1]->getTag(), "town");
    EXPECT_EQ(layer->getChoices()[1]->getPrice(), 100);
    EXPECT_EQ(captions(layer), (std::vector<std::string>{"森へ行く", "町へ行く"})) << "100 pays 100";
    EXPECT_EQ(layer->opacity(), ConversationPlayerSelect::kDimOpacity);
    layer->removeFromParent();

    // One below the price: the town costs 100, so 99 leaves only the free button.
    setMoney(99);
    EXPECT_EQ(captions(open(element)), std::vector<std::string>{"森へ行く"}) << "99 does not";
}

TEST_F(ConversationSelectTest, AFreeChoiceShrinksEveryButtonAndReportsItsTagAtOnce) {
    setMoney(500);
    ConversationPlayerSelect* layer = open(element);
    // The layer removes itself after the fade. The handle keeps it alive so that its parent can
    // still be read.
    engine::Handle<ConversationPlayerSelect> keep(layer);
    touches.tapNode(layer->getButtons()[0]);
    // No frame has been stepped since the tap, so the callback ran within it.
    EXPECT_EQ(chosen, std::vector<std::string>{"forest"});
    EXPECT_TRUE(allEnabled(layer, false));
    frames.stepSeconds(0.1f);
    for (engine::ImageMenuItem* button : layer->getButtons()) EXPECT_FLOAT_EQ(button->scale(), 0);
    frames.stepSeconds(0.2f);
    EXPECT_EQ(layer->parent(), nullptr) << "faded out and gone";
    EXPECT_TRUE(server->received(ConversationPlayerSelect::kUseGameMoneyPath).empty());
    EXPECT_EQ(money(), 500);
}

// The client's copy says 100 while the account holds 5000. After the payment the figure must be
// 5000 - 100 = 4900, where a local subtraction would give 0.
TEST_F(ConversationSelectTest, APricedChoiceKeepsItsButtonUntilTheServerHasTakenTheMoney) {
    setMoney(100);  // the server's account holds 5000
    ConversationPlayerSelect* layer = open(element);
    engine::ImageMenuItem* town = layer->getButtons()[1];
    touches.tapNode(town);
    EXPECT_TRUE(chosen.empty()) << "nothing until the reply";
    frames.stepSeconds(0.1f);
    // Only the other button has shrunk by now. The tapped one stays at full size but disabled, so
    // it cannot be paid for twice while the request is under way.
    EXPECT_FLOAT_EQ(town->scale(), 1);
    EXPECT_FLOAT_EQ(layer->getButtons()[0]->scale(), 0);
    EXPECT_TRUE(allEnabled(layer, false));

    ASSERT_TRUE(support::waitForWorkers([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<std::string>{"town"});
    const auto sent = server->received(ConversationPlayerSelect::kUseGameMoneyPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(qfn::JSON::decodeObjectFromString(sent[0].data)["game_money"].asInt(), 100);
    EXPECT_EQ(money(), 4900) << "the server's figure, not 100 - 100";
    frames.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(town->scale(), 0);
}

TEST_F(ConversationSelectTest, AFailedMoneyRequestOpensTheChoiceAgainAfterTheErrorPopup) {
    setMoney(100);
    // Replaces the server's answer with an error code, and must be in place before the tap sends
    // the request.
    ASSERT_TRUE(server->script(ConversationPlayerSelect::kUseGameMoneyPath, R"([{"code": 3}])"));
    ConversationPlayerSelect* layer = open(element);
    engine::Handle<ConversationPlayerSelect> keep(layer);
    touches.tapNode(layer->getButtons()[1]);
    ASSERT_TRUE(support::nextReply());
    auto* popup = scene->childByName<UnexpectedErrorPopup>("UnexpectedErrorPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(allEnabled(layer, false)) << "the choice waits while the popup asks";
    // Time for the popup to open before its button is tapped; the 0.6 s after the tap let it
    // close, and only then are the choices enabled again.
    frames.stepSeconds(0.4f);
    touches.tapNode(popup->searchChild("button_title"));
    frames.stepSeconds(0.6f);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(allEnabled(layer, true)) << "a way on after the popup (whose way out starts the game over)";
    EXPECT_EQ(money(), 100);
}

TEST_F(ConversationSelectTest, AChoiceFailedWhileNoScreenTakesErrorsIsReportedOnTheSceneOnStage) {
    setMoney(100);
    // No screen has made itself the error layer (as between screens): the scene on stage takes
    // the popup, so that the failure is never lost and the player can answer it.
    SystemErrorLayer::destroyInstance();
    ASSERT_TRUE(server->script(ConversationPlayerSelect::kUseGameMoneyPath, R"([{"code": 3}])"));
    ConversationPlayerSelect* layer = open(element);
    engine::Handle<ConversationPlayerSelect> keep(layer);
    touches.tapNode(layer->getButtons()[1]);
    ASSERT_TRUE(support::nextReply());
    engine::Scene* onStage = engine::Director::shared().runningScene();
    ASSERT_NE(onStage, nullptr);
    auto* popup = onStage->childByName<UnexpectedErrorPopup>("UnexpectedErrorPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(allEnabled(layer, false)) << "the choice waits while the popup asks";
    frames.stepSeconds(0.4f);
    touches.tapNode(popup->searchChild("button_title"));
    frames.stepSeconds(0.6f);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(allEnabled(layer, true)) << "a way on after the popup (whose way out starts the game over)";
    EXPECT_EQ(money(), 100);
}

TEST_F(ConversationSelectTest, APricedBranchOfTheFixtureIsWalkedOnceTheMoneyIsTaken) {
    setMoney(100);
    play(storytest::fixtureScript("choice"));
    ASSERT_TRUE(stepTo("select"));
    tapStage();
    frames.step();
    auto* layer = player->childByName<ConversationPlayerSelect>("ConversationPlayerSelect");
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(support::waitForWorkers([&] { return !layer->getButtons().empty(); }));
    frames.stepSeconds(0.2f);
    touches.tapNode(layer->getButtons()[1]);
    // The walk stays on the select while the payment is pending. Once the reply has moved it on, a
    // single frame shows the branch's message.
    EXPECT_EQ(current(), "select");
    ASSERT_TRUE(support::waitForWorkers([&] { return current() != "select"; }));
    frames.step();
    EXPECT_EQ(messageText(), "町に着いた。");
    EXPECT_EQ(money(), 4900);
}

TEST_F(ConversationSelectTest, AChoiceWithNothingToChoosePassesOnLikeATagWithoutABranch) {
    setMoney(0);
    // Three ways to end up without a button: a price of 500 with no money, a select with no
    // attributes, and two captions without any tag to pair with.
    for (const char* select : {"<select name=\"高い道\" tag=\"far\"><far use=\"500\"><message>x</message></far></select>",
                               "<select/>", "<select name=\"a/b\"/>"}) {
        // Typing is switched off, so the message after the select shows in full on its first
        // frame.
        play(script(std::string("<ctrlText animated=\"0\"/>") + select + "<message>先へ</message>"));
        // One frame for ctrlText and one for the select. Passing on may take longer than that,
        // hence the wait below.
        frames.step(2);
        ASSERT_TRUE(support::waitForWorkers([&] { return current() != "select"; })) << select;
        frames.step();
        EXPECT_EQ(messageText(), "先へ") << select;
    }
}

}  // namespace
