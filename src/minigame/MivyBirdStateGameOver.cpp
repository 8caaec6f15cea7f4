/*
 * Shows the result of a run and leads to the next game. start clears the in-game UI and fills a
 * loaded layout with the scores, the share and site buttons, and the title and retry buttons. Both
 * of the latter take the same path: fade to black, reset the container, request the setup state.
 * They differ only in the retry flag left in the container.
 */
#include "minigame/MivyBirdStateGameOver.h"

#include <string>

#include "core/TweetDialog.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Label.h"
#include "engine/ImageMenuItem.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Series.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "minigame/MivyBirdContainer.h"
#include "minigame/MivyBirdStateSetup.h"
#include "ui/CSLoaderEx.h"
#include "ui/EngineUtils.h"

namespace {
void setAtlasText(CSLoaderEx* layout, const std::string& path, int value) {
    // A layout without this text node is left as it is.
    if (auto* atlas = layout->searchChild<engine::ui::AtlasText>(path)) atlas->setString(std::to_string(value));
}
}  // namespace

void MivyBirdStateGameOver::start(std::shared_ptr<MivyBirdContainer> container) {
    MivyBirdState::start(std::move(container));
    auto& c = *container_;
    const float W = designSize_->width, H = designSize_->height;

    c.uiLayer->removeAllChildren();
    // The displays were just removed from the UI layer, so the container lets go of them as well.
    c.currentScoreDisplay.reset();
    c.hiScoreDisplay.reset();
    if (c.bird) {
        // Stops running actions first, so that none of them can replace the frame set on the next
        // line.
        c.bird->stopAllActions();
        c.bird->setSpriteFrame("game_icon03.png");
    }

    CSLoaderEx* layout = CSLoaderEx::createNode(kLayout);
    if (!layout) return;
    c.uiLayer->addChild(layout);
    setAtlasText(layout, "Frame.Score.Num", score_);
    setAtlasText(layout, "Frame.HiScore.Num", hiScore_);
    // Capturing this is tied to the UI layer's lifetime: finishTransition empties that layer
    // before it requests the next state, so the buttons are gone before this state is destroyed.
    layout->setCommonButtonCallbackShort("Buttons.Title", [this](engine::Node* b) { onPushedTitleButton(b); });
    layout->setCommonButtonCallbackShort("Buttons.Retry", [this](engine::Node* b) { onPushedRetryButton(b); });

    // The official site opens in the system browser; its address is a setting of the build.
    auto* site = EngineUtils::createMenuItemSpriteAddedLabel(
        "image/UI/button/03_home/base_menu_frame01.png",
        [](engine::MenuItem*) {
            engine::Application::shared().openUrl(engine::Settings::shared().string("share.birdOfficialSiteUrl"));
        },
        "公式サイトはこちら♪", 14);
    if (site) {
        engine::Menu* menu = engine::Menu::createWithItems({site});
        if (engine::Node* root = layout->root()) root->addChild(menu);
        menu->setPosition(W * 0.7f, H * 0.5f);
    }

    engine::Node* frame = layout->searchChild("Frame");
    if (frame) {
        const engine::Size fs = frame->contentSize();
        frame->setPosition(W * 0.25f, H * 0.5f);
        if (auto* heading = engine::Sprite::create("image/mivyBird/game_font05.png")) {
            frame->addChild(heading);
            // Places the heading above the frame with 5 points between them: for a frame 200 high
            // and a heading 40 high, its centre is at 225.
            heading->setPosition(fs.width * 0.5f, fs.height + heading->contentSize().height * 0.5f + 5);
        }
        if (engine::Node* score = layout->searchChild("Frame.Score")) score->setPosition(fs.width * 0.3f, fs.height * 0.78f);
        if (engine::Node* hi = layout->searchChild("Frame.HiScore")) hi->setPosition(fs.width * 0.7f, fs.height * 0.78f);
        // The second value is the line's height as a fraction of the frame, so the first line
        // stands above the second.
        const std::pair<const char*, float> lines[] = {{"この記録をみんなに", 0.35f}, {"公開しよう！", 0.25f}};
        for (const auto& [text, y] : lines) {
            if (auto* label = engine::Label::createSystem(text, "fonts/TT_Stick-B.ttf", 15)) {
                label->setAnchor({0, 0.5f});
                label->setPosition(fs.width * 0.07f, fs.height * y);
                label->setColor({0, 0, 0});
                frame->addChild(label);
            }
        }
        auto* share = EngineUtils::createMenuItemSprite("image/mivyBird/bese_alliance_button03.png",
                                                        [this](engine::MenuItem*) { TweetDialog::open(shareText()); });
        if (share) {
            engine::Menu* menu = engine::Menu::createWithItems({share});
            frame->addChild(menu);
            menu->setPosition(fs.width * 0.8f, fs.height * 0.3f);
        }
    }
    if (engine::Node* gameOver = layout->searchChild("GameOver")) gameOver->setVisible(false);
}

std::string MivyBirdStateGameOver::shareText() const {
    auto& settings = engine::Settings::shared();
    // A score of 12 gives the head, "12" and the tail with nothing added between them, so any
    // spacing has to be in the settings.
    return settings.string("share.birdShareHead") + std::to_string(score_) + settings.string("share.birdShareTail");
}

void MivyBirdStateGameOver::onPushedRetryButton(engine::Node* button) {
    // Set before the shared path runs. The container's reset does not touch the flag, so it is
    // still there when the setup state starts.
    container_->retry = true;
    onPushedTitleButton(button);
}

void MivyBirdStateGameOver::onPushedTitleButton(engine::Node*) {
    // Blocks input during the fade, so a second press cannot start a second transition. This
    // switches off the whole dispatcher, not just these buttons, and this class leaves it off when
    // the fade ends.
    engine::Director::shared().eventDispatcher().setEnabled(false);
    auto& c = *container_;
    // Starts fully transparent and is faded in to opaque black. It takes the cover layer's size,
    // which is the visible area and not just the design area.
    auto* black = engine::ColorLayer::create({0, 0, 0, 0}, c.coverLayer->contentSize().width,
                                             c.coverLayer->contentSize().height);
    c.coverLayer->addChild(black);
    // The state may be gone by the time the fade ends; the container outlives it.
    std::weak_ptr<MivyBirdContainer> weak = container_;
    black->runAction(engine::Series::create(
        {engine::Fade::in(0.5f), engine::Invoke::create([weak] { finishTransition(weak.lock()); })}));
}

void MivyBirdStateGameOver::onFinishTransition() { finishTransition(container_); }

void MivyBirdStateGameOver::finishTransition(const std::shared_ptr<MivyBirdContainer>& container) {
    // The weak pointer is empty if the game was torn down during the fade; then there is nothing
    // left to restart.
    if (!container) return;
    // Runs once the screen is black. The reset spares the cover layer, so the black sheet goes on
    // hiding the emptied playfield.
    container->reset();
    // Only stores the request; the layer makes the switch at the end of its next update.
    container->requestState(std::make_unique<MivyBirdStateSetup>());
}
