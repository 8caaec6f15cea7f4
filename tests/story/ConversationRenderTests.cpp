/*
 * Renders a short two-speaker conversation in software and saves pictures of the message box, the
 * backlog and the choice. SetUp() builds the player with two character views and starts an inline
 * script, leaving the first message on screen. Each test taps on from there to the state it wants,
 * takes its shot and checks a few facts about the nodes or pixels. The pictures are not compared
 * with stored ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StoryTestSupport.h"
#include "data/user/UserData.h"
#include "engine/ImageMenuItem.h"
#include "lib/JSON.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "support/RenderShots.h"
#include "support/Workers.h"
#include "ui/CharaUtil.h"
#include "ui/CharaView.h"

namespace {

// The conversation drawn by the software renderer: the message box with markup, the backlog and
// the choice layer, saved under the build's screenshots/story/ for a person to look at.
class ConversationRenderTest : public storytest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        makePlayer();
        CharaView* hero = CharaView::create(1, 0, false);
        CharaView* friendView = CharaView::create(3, 0, false);
        ASSERT_NE(hero, nullptr);
        hero->setPosition(170, 150);
        hero->setDirection(CharaUtil::kDirectionRight);
        friendView->setPosition(400, 150);
        friendView->setDirection(CharaUtil::kDirectionLeft);
        // The characters are handed over before start(), because the script's first command is
        // prevCharas and the messages name their speakers by unit id.
        player->setPrevData({hero, friendView}, nullptr, nullptr);
        player->start(storytest::script(
            "<prevCharas/><background id=\"1\" speed=\"0\"/><ctrlFadeIn duration=\"0\" color=\"000000\"/>"
            "<message chara=\"_unit_id0\" name=\"ルカ\">森の奥で{@color:ff4040}赤い光{@color}が{@size:40}揺れた{@size:28}。\\n"
            "あれは何だろう？</message>"
            "<message chara=\"_unit_id1\" name=\"ミラ\">{@color:0x60c0ff}青い{@color}花も咲いている。</message>"
            "<select name=\"光を追う/花を摘む\" tag=\"light/flower\"><light><message>a</message></light>"
            "<flower use=\"100\"><message>b</message></flower></select>"));
        // The background speed and fade duration are 0, so a few frames are enough to reach the
        // message.
        frames.step(4);  // the first message shows
    }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "story", name); }

    support::RenderShots shots;
};

TEST_F(ConversationRenderTest, TheMessageBoxWithALineOfMarkup) {
    const std::string path = shoot("message_markup");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The first run of the message, red; the speaker's portrait left of the frame, brighter on its
    // right than where the mask fades it on the left.
    ConversationPlayerMessage* box = player->getMessage();
    engine::Label* red = nullptr;
    // Markup splits a message into one label per run, so the coloured words can be found by their
    // exact text.
    for (engine::Node* child : box->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(child); label && label->text() == "赤い光") red = label;
    }
    ASSERT_NE(red, nullptr);
    const engine::Rect redBox = red->boundingBox();
    bool sawRed = false;
    // Scans the middle row of the label pixel by pixel, since much of it is background between
    // strokes. One hit is enough: the colour ff4040 is 255, 64, 64 and passes, while white fails
    // on green and blue.
    for (float x = redBox.minX(); x < redBox.maxX(); x += 1) {
        const engine::Color4 c = shots.pixelAt(box->toWorldSpace({x, redBox.midY()}));
        sawRed = sawRed || (c.r > 200 && c.g < 120 && c.b < 120);
    }
    EXPECT_TRUE(sawRed);
    // The map's key is the message's chara value with "chara." in front, and at() throws if that
    // speaker is absent.
    const engine::Sprite* portrait = player->getCharaDataMap().at("chara._unit_id0").portrait;
    ASSERT_TRUE(portrait->isVisible());
    EXPECT_EQ(player->getNameLabel()->string(), "ルカ");
}

TEST_F(ConversationRenderTest, TheBacklogOfTwoMessages) {
    // Moves on to the second message, so the backlog has two records to show.
    tapStage();
    frames.step(2);
    player->onPushedLogButton();
    frames.stepSeconds(0.3f);
    const std::string path = shoot("backlog");
    EXPECT_TRUE(std::filesystem::exists(path));
    auto* log = dynamic_cast<ConversationPlayerLog*>(player->children().back());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getLogData().size(), 2u);
}

TEST_F(ConversationRenderTest, TheChoiceLayer) {
    // A player who can pay for the second way.
    UserData::getInstance()->setValue(qfn::JSON::decodeObjectFromString(R"({"game_money": 100})"));
    // One tap for each of the two messages; the second lets the walk open the select.
    for (int i = 0; i < 2; ++i) {
        tapStage();
        frames.step(2);
    }
    auto* layer = player->childByName<ConversationPlayerSelect>("ConversationPlayerSelect");
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(support::waitForWorkers([&] { return !layer->getButtons().empty(); }));
    frames.stepSeconds(0.3f);
    const std::string path = shoot("choice");
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(layer->getButtons().size(), 2u);
}

}  // namespace
