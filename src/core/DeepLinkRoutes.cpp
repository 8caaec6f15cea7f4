/*
 * Hands the link router two functions that find their targets when called; the first creates the
 * registration manager if there is none.
 */
#include "core/DeepLinkRoutes.h"

#include "core/LogoScene.h"
#include "lib/AppUtils.h"
#include "ui/RegistManager.h"

void DeepLinkRoutes::install() {
    AppUtils::setNewbieCheck([] {
        if (!RegistManager::_instance) RegistManager::createInstance();
        return RegistManager::_instance->isNewbieUser();
    });
    AppUtils::setStartRoute([] { LogoScene::startOver(); });
}
