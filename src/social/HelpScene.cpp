#include "social/HelpScene.h"

#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "social/UIHelp.h"
#include "ui/CSLoaderEx.h"

HelpScene::~HelpScene() = default;

void HelpScene::onEnter() {
    SceneBase::onEnter();
    if (layout_) return;
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return;
    addChild(layout_);
    layout_->setCommonButtonCallbackShort("Button_4", [this](engine::Node*) { onPushedReturnButton(); });
    _escapeKeyCallback = [this] { onPushedReturnButton(); };
    help_ = UIHelp::create(UIHelp::getHelpArchivePath());
    if (help_) addChild(help_);
    FriendSceneUtils::addHeader(this);
}

void HelpScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }
