/*
 * Takes a conversation number from a text field and pushes that conversation on top of this
 * screen. The first onEnter() builds the title, the field and the "Play" item. callbackPlay() then
 * has parseConversationNumber() check the text, creates the conversation and gives it an end
 * callback that pops it. Since this screen is pushed over and not replaced, its nodes and the
 * typed text survive until the return.
 */
#include "debug/DRConversationScene.h"

#include <limits>

#include "debug/DebugMenus.h"
#include "engine/Director.h"
#include "engine/FontMenuItem.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/NineSliceSprite.h"
#include "engine/Scene.h"
#include "engine/ui/EditBox.h"
#include "story/ConversationScene.h"

DRConversationScene* DRConversationScene::create() { return engine::createObject<DRConversationScene>(); }

void DRConversationScene::onEnter() {
    SceneBase::onEnter();
    // Every entry, also back from a conversation: the conversation's pictures go with it.
    engine::Director::shared().purgeCachedData();
    // The purge above runs on each entry, the building below just once.
    if (built_) return;
    built_ = true;
    const engine::Size visible = getVisibleSize();
    if (engine::Label* title = DebugMenus::createTitle("DebugRoom:Conversation", visible)) addChild(title);
    engine::ColorLayer* field = engine::ColorLayer::create({255, 255, 255, 255}, kFieldWidth, kFieldHeight);
    if (field) {
        // With the anchor honoured and set to the centre, the position below names the middle of
        // the white field instead of its corner.
        field->setAnchorIgnoredForPosition(false);
        field->setAnchor({0.5f, 0.5f});
        field->setPosition(visible.width * 0.5f, visible.height * 0.6f);
        addChild(field);
        editBox_ = engine::ui::EditBox::create({kFieldWidth, kFieldHeight}, engine::NineSliceSprite::create());
        if (editBox_) {
            editBox_->setNormalizedPosition({0.5f, 0.5f});
            editBox_->setInputMode(engine::ui::EditBoxInputMode::Numeric);
            editBox_->setReturnType(engine::ui::EditBoxReturnType::Done);
            editBox_->setPlaceholder("Enter conversation id");
            editBox_->setFontColor({0, 0, 0, 255});
            field->addChild(editBox_);
        }
    }
    engine::FontMenuItem* play = engine::FontMenuItem::create("Play", [this](engine::MenuItem*) { callbackPlay(); });
    // A null item must not reach the menu, so a failed "Play" leaves the screen without one.
    if (engine::Menu* menu = play ? engine::Menu::createWithItems({play}) : nullptr) {
        menu->setPosition(visible.width * 0.5f, visible.height * 0.4f);
        addChild(menu);
    }
}

std::optional<int> DRConversationScene::parseConversationNumber(const std::string& text) {
    // 2147483647 has ten digits, so longer text is refused even when it only has leading zeros.
    // The limit also keeps std::stoll within long long, where it cannot throw for overflow.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const long long number = std::stoll(text);
    // Ten digits can still exceed int: 9999999999 gets this far and is refused here, as is 0.
    if (number < 1 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

void DRConversationScene::callbackPlay() {
    // An empty field or a number no conversation can have pushes nothing.
    const std::optional<int> number = editBox_ ? parseConversationNumber(editBox_->text()) : std::nullopt;
    if (!number || !_sceneReplaceScene) return;
    engine::Scene* scene = ConversationScene::createScene(*number, nullptr);
    // The created scene is only a container; the conversation is its child under kSceneTag and is
    // the one that takes the callback.
    auto* screen = scene ? dynamic_cast<ConversationScene*>(scene->childByTag(kSceneTag)) : nullptr;
    if (!screen) return;
    // The conversation owns its callback, so it may name itself.
    screen->setEndCallback([screen] { screen->popScene(); });
    pushScene(scene);
}
