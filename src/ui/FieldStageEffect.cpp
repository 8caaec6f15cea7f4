/*
 * Builds the weather strip through two installed hooks. The quest hook gives a quest id,
 * UiDataProvider turns that into an element, and the view hook makes a view for the strip's
 * copies; a missing quest hook counts as no quest.
 */
#include "ui/FieldStageEffect.h"

#include "ui/UiDataProvider.h"

namespace Field {

namespace {
StageEffect::ViewMaker& viewMaker() {
    static StageEffect::ViewMaker maker;
    return maker;
}
StageEffect::CurrentQuest& currentQuest() {
    static StageEffect::CurrentQuest quest;
    return quest;
}
}  // namespace

void StageEffect::setViewMaker(ViewMaker maker) { viewMaker() = std::move(maker); }

void StageEffect::setCurrentQuest(CurrentQuest quest) { currentQuest() = std::move(quest); }

StageEffect* StageEffect::create() {
    const int questId = currentQuest() ? currentQuest()() : 0;
    if (questId == 0) return nullptr;
    return create(UiDataProvider::get().questStageEffect(questId));
}

StageEffect* StageEffect::create(int element) {
    if (element == 0) return nullptr;
    StageEffect* strip = ScrollBase<StageEffect>::create({0, 0}, 0, 0);
    if (!strip) return nullptr;
    for (engine::Sprite* copy : strip->getSprites()) {
        // Made anew for each copy, since a node can have only one parent.
        engine::Node* view = viewMaker() ? viewMaker()(element) : nullptr;
        if (!view) continue;
        copy->addChild(view);
        // A copy 320 high puts its view at y -80.
        view->setPositionY(-0.25f * copy->contentSize().height);
    }
    return strip;
}

}  // namespace Field
