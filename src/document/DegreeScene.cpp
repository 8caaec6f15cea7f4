/*
 * Shows one button per degree kind with the number of owned degrees beside it, and opens the list
 * of that kind on a press. The counts are taken once while the layout loads, in a single pass over
 * the user's degrees.
 */
#include "document/DegreeScene.h"

#include "data/master/DegreeMaster.h"
#include "data/user/UserDegree.h"
#include "document/DegreeListScene.h"
#include "document/RecordLayout.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderEx.h"

bool DegreeScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&DegreeScene::sceneLoadStateLayout);
    return true;
}

bool DegreeScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = RecordLayout::load(this, kFile, [this] { callbackReturn(nullptr); });
    if (!layout_) return true;
    const struct {
        const char* button;
        int kind;
    } buttons[] = {{"frame.chara_button", kKindCharacter},
                   {"frame.mission_button", kKindMission},
                   {"frame.event_button", kKindEvent}};
    const std::map<int, int> owned = countOwnedByKind();
    for (const auto& entry : buttons) {
        // A copy for the callback to capture by value, since the button array is gone once this
        // function returns.
        const int kind = entry.kind;
        layout_->setCommonButtonCallbackShort(entry.button, [this, kind](engine::Node* sender) { callbackList(sender, kind); });
        // A kind with no owned degree is absent from the map, so it is shown as 0.
        auto count = owned.find(kind);
        layout_->setLabelString(std::string(entry.button) + ".num",
                                qfn::StrUtils::numberFormat(count == owned.end() ? 0 : count->second));
    }
    return true;
}

std::map<int, int> DegreeScene::countOwnedByKind() {
    std::map<int, int> owned;
    const DegreeMaster* degrees = DegreeMaster::getOrCreate();
    for (const auto& [degreeId, row] : UserDegree::getOrCreate()->getValue()) {
        // A first degree of a kind creates its entry at 0 before counting. Two degrees of one kind
        // and one of another give the counts 2 and 1.
        ++owned[degrees->getValueFromPrimaryKey(degreeId)->kind()];
    }
    return owned;
}

void DegreeScene::callbackList(engine::Node*, int kind) {
    // Checked before the list scene is built, so none is created while the flag is off.
    if (!_sceneReplaceScene) return;
    if (engine::Scene* list = DegreeListScene::createScene(kind)) replaceScene(list, kTransitionAnimationLoading);
}

void DegreeScene::callbackReturn(engine::Node*) { replaceScene(kDocumentScreen, {}, kTransitionAnimationLoading); }
