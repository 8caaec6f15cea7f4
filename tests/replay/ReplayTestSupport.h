#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneFactory.h"
#include "engine/Node.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "lib/JSON.h"
#include "replay/ReplayScreens.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationScene.h"
#include "support/ScreenTest.h"
#include "ui/CSLoaderEx.h"

namespace replaytest {

// The replay screens as the player of a fixture account meets them, against the local server:
// every table loaded for the account as the start road loads them, the screens opened through
// SceneFactory as the land map and --screen open them, and the screens above the replay (the land
// map, the story map, the character list) recorded by doubles.
class ReplayScreenTest : public support::ScreenTest {
protected:
    static constexpr const char* kUpdateCheck = "/user/update_check.php";

    void SetUp() override {
        setUpScreens();
        if (HasFatalFailure()) return;
        play("replay");
    }
    // All of SetUp but the account, for the suites that play another.
    void setUpScreens() {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        installReplayScreens();
        makers.install({"land", "chara-list", "area-select", "continent-select"});
        recordSounds();
    }

    // what the player sees (text, shown, enabled come with LayoutReading)
    // The colour a row's background is drawn in (its picture's, as the renderer takes it).
    static engine::Color3 drawnBackground(CSLoaderEx* row) {
        auto* image = row ? row->searchChild<engine::ui::ImageView>("background") : nullptr;
        if (!image) return {0, 0, 0};
        engine::Node* picture = image->renderer()->slicedSprite();
        if (!picture || !picture->isVisible()) picture = image->sprite();
        return picture ? picture->displayedColor() : engine::Color3{0, 0, 0};
    }
    // The first text of every row, in order.
    std::vector<std::string> rowTexts(engine::ui::TableView* table, const std::string& path = "background.text1") {
        std::vector<std::string> texts;
        const size_t count = table ? table->dataSource()->numberOfCellsInTableView(table) : 0;
        for (size_t i = 0; i < count; ++i) texts.push_back(text(row(table, i), path));
        return texts;
    }
    // The conversation numbers the server was asked for, in order.
    std::vector<int> conversationsAsked() {
        std::vector<int> numbers;
        for (const auto& sent : server->received(ConversationScene::kGetScriptPath)) {
            numbers.push_back(qfn::JSON::decodeObjectFromString(sent.data)["no"].asInt());
        }
        return numbers;
    }
    // Plays the conversation screen on top to its end, tapping finished messages away, and waits
    // for the screen below to be back; false when either does not happen.
    bool playConversationBackTo(SceneBase* below) {
        if (!stepUntil([] { return running<ConversationScene>() && running<ConversationScene>()->getPlayer(); })) {
            return false;
        }
        return stepUntil(
            [&] {
                ConversationScene* screen = running<ConversationScene>();
                ConversationPlayer* player = screen ? screen->getPlayer() : nullptr;
                if (player && player->isWaitingForTap() && player->getMessage()->isOut()) touches.tap(60, 250);
                return runningScreen() == below;
            },
            3000);
    }
    std::string shoot(const std::string& name) { return shootIn("replay", name); }
};

}  // namespace replaytest
