/*
 * Builds a screen with header and footer, then attaches one tutorial script to it once the enter
 * transition is over. The kind chooses which overload of the service's attach call is used, and
 * the number chooses the script within that kind. Taps are passed on to the shared tutorial
 * service, and attached() tells afterwards whether the script really came up.
 */
#include "debug/TutorialTestScene.h"

#include "core/PHPDefine.h"
#include "engine/Log.h"
#include "tutorial/TutorialService.h"
#include "ui/EngineUtils.h"
#include "frame/Footer.h"
#include "frame/HeaderEx.h"

bool TutorialTestScene::isScriptKind(const std::string& kind) { return kind == "main" || kind == "sub1" || kind == "sub2"; }

engine::Scene* TutorialTestScene::createScene(const std::string& kind, int number) {
    // Refuses an unknown kind or a number below 1 here, since init stores both unchecked and a
    // later branch treats every kind other than \"main\" and \"sub1\" as \"sub2\".
    if (!isScriptKind(kind) || number <= 0) return nullptr;
    TutorialTestScene* screen = create(kind, number);
    engine::Scene* scene = screen ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

bool TutorialTestScene::init(const std::string& kind, int number) {
    if (!SceneBase::init()) return false;
    kind_ = kind;
    number_ = number;
    auto* backdrop = engine::ColorLayer::create({118, 150, 122, 255}, EngineUtils::kVisibleSize.width,
                                                EngineUtils::kVisibleSize.height);
    if (backdrop) addChild(backdrop, -1);
    if (HeaderEx* frame = HeaderEx::create(Header::kHeadingLevelGauge, HeaderEx::kMenuTypeDim, true)) addChild(frame);
    if (Footer* footer = Footer::create(Footer::kTypeHome)) addChild(footer);
    addTouchEventListener();
    return true;
}

void TutorialTestScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // The screen can enter more than once; the flag keeps the script from being attached again.
    if (built_) return;
    built_ = true;
    TutorialService* service = TutorialService::getInstance();
    if (kind_ == "main") {
        // The chain is raised the way the screens raise it, so only the scripts that follow a
        // skip-to mark (and the first) can be asked for.
        switch (number_) {
            case 6: service->skipToBattle1(); break;
            case 12: service->skipToSelectQuest2(); break;
            case 15: service->skipToBattle2(); break;
            case 22: service->skipToHomeTutorial(); break;
            case 23: service->skipToGacha(); break;
            default: break;
        }
        // Attaching is tried only when the count stands just before the wanted script. For 6,
        // skipToBattle1() has to leave the count at 5; for 1 no skip is made and the count must be
        // 0. Any other state leaves attached_ false and ends in the warning below.
        attached_ = service->mainCount() == number_ - 1 && service->attachTutorialLayer(this);
    } else if (kind_ == "sub1") {
        attached_ = service->attachTutorialLayer(this, TutorialService::kNameMain,
                                                 static_cast<PHPDefine::Sub1Tutorial>(number_));
    } else {
        attached_ = service->attachTutorialLayer(this, static_cast<PHPDefine::Sub2Tutorial>(number_));
    }
    if (!attached_) engine::Log::warning("debug", "the tutorial script " + kind_ + " " + std::to_string(number_) + " did not attach");
}

bool TutorialTestScene::onTouchBegan(engine::Touch*, engine::Event*) {
    TutorialService::getInstance()->updateTutorialLayer();
    return true;
}
