#include "social/SocialScreens.h"

#include "core/SceneFactory.h"
#include "social/FriendFindScene.h"
#include "social/FriendListScene.h"
#include "social/FriendPendingScene.h"
#include "social/FriendScene.h"

void installSocialScreens() {
    SceneFactory::setMaker("friend", [](const SceneArgs&) { return FriendScene::createScene(); });
    SceneFactory::setMaker("friend-list", [](const SceneArgs&) { return FriendListScene::createScene(); });
    SceneFactory::setMaker("friend-pending", [](const SceneArgs&) { return FriendPendingScene::createScene(); });
    SceneFactory::setMaker("friend-find", [](const SceneArgs&) { return FriendFindScene::createScene(); });
}
