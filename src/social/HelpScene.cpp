/*
 * Builds the help screen when it is first entered, header, return button and help viewer, and
 * sends every way back to the home screen.
 */
#include "social/HelpScene.h"

#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "social/UIHelp.h"
#include "ui/CSLoaderEx.h"

HelpScene::~HelpScene() = default;

void HelpScene::onEnter() {
    SceneBase::onEnter();
    // A layout from an earlier enter means the screen is built; going on would add a second one.
    if (layout_) return;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"Button_4", [this](engine::Node*) { onPushedReturnButton(); }},
        },
        [this] { onPushedReturnButton(); });
    if (!layout_) return;
    help_ = UIHelp::create(UIHelp::getHelpArchivePath());
    if (help_) addChild(help_);
}

void HelpScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }
