#include "popup/ConfirmGameEndPopup.h"

#include "engine/Director.h"
#include "engine/Scene.h"

bool ConfirmGameEndPopup::init() {
    if (!CSPopup::init(kFile, "Popup", {"YesBtn", "NoBtn"})) return false;
    setCommonButtonCallbackShort("YesBtn", [this](engine::Node* sender) { callbackYesButton(sender); });
    setButtonAsRemoveAfterClose("NoBtn");
    return true;
}

void ConfirmGameEndPopup::callbackYesButton(engine::Node*) {
    engine::Director& director = engine::Director::shared();
    // The running screen hears that it is leaving, as it would at a scene change, so that it can
    // keep what it must before the app goes.
    if (engine::Scene* scene = director.runningScene()) {
        engine::Handle<engine::Scene> keep(scene);
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    director.end();
}
