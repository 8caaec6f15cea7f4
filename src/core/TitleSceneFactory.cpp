/*
 * Makes the title scene with the installed maker or, while none is set, logs that and makes the
 * logo scene.
 */
#include "core/TitleSceneFactory.h"

#include "core/LogoScene.h"
#include "core/SceneBase.h"
#include "engine/Log.h"

TitleSceneFactory::Maker TitleSceneFactory::maker_;

engine::Scene* TitleSceneFactory::createScene() {
    if (maker_) return maker_();
    engine::Log::info("scene", "no title screen in this build; going to the logo screen");
    return SceneBase::makeScene<LogoScene>();
}
