/*
 * Offers a small menu that leads to the conversation player or the empty test screen, and supplies
 * the button that opens it from elsewhere. Both the menu's choices and that button go through
 * replaceScene, so the screen being left is not kept for a return.
 */
#include "debug/DebugRoomScene.h"

#include "debug/DRConversationScene.h"
#include "debug/DRTestScene.h"
#include "engine/FontMenuItem.h"
#include "engine/Label.h"
#include "engine/LabelMenuItem.h"
#include "engine/Menu.h"

namespace {

constexpr engine::Color4 kMagenta{255, 0, 255, 255};

}  // namespace

DebugRoomScene* DebugRoomScene::create() { return engine::createObject<DebugRoomScene>(); }

void DebugRoomScene::onEnter() {
    SceneBase::onEnter();
    if (built_) return;
    built_ = true;
    const engine::Size visible = getVisibleSize();
    if (engine::Label* title = DebugMenus::createTitle("DebugRoom", visible)) addChild(title);
    // The default font is a static setting, so it has to be in place before the two items below
    // are created.
    engine::FontMenuItem::setDefaultFontName(kFontFile);
    engine::FontMenuItem* conversation =
        engine::FontMenuItem::create("Conversation", [this](engine::MenuItem*) { callbackConversation(); });
    engine::FontMenuItem* development =
        engine::FontMenuItem::create("開発確認用", [this](engine::MenuItem*) { callbackDevelopment(); });
    // It is both items or no menu: if either fails, the room shows its title alone.
    engine::Menu* menu = conversation && development ? engine::Menu::createWithItems({conversation, development}) : nullptr;
    if (!menu) return;
    menu->setPosition(visible.width / 2, visible.height / 2);
    menu->alignItemsVertically(kMenuPadding);
    addChild(menu);
}

void DebugRoomScene::callbackConversation() { replaceScene<DRConversationScene>(kTransitionAnimationLoading); }

void DebugRoomScene::callbackDevelopment() { replaceScene<DRTestScene>(kTransitionAnimationLoading); }

engine::Node* createEntryDebugRoomButton() {
    engine::Label* label = engine::Label::createTrueType("[GoToDebugRoom]", DebugRoomScene::kFontFile, 20);
    if (!label) return nullptr;
    label->setTextColor(kMagenta);
    label->enableOutline({0, 0, 0, 255}, 1);
    // The callback captures nothing and calls a static function, so the button depends on no scene
    // object.
    engine::LabelMenuItem* item = engine::LabelMenuItem::create(label, [](engine::MenuItem*) {
        SceneBase::replaceScene<DebugRoomScene>(kTransitionAnimationLoading);
    });
    // The item is wrapped in a menu because it is the menu that passes touches on to its items.
    return item ? engine::Menu::createWithItems({item}) : nullptr;
}
