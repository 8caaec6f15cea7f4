#include "document/DocumentScreens.h"

#include "core/SceneFactory.h"
#include "document/AreaRecordScene.h"
#include "document/DegreeListScene.h"
#include "document/DegreeScene.h"
#include "document/RecordScene.h"
#include "document/ThemeSkillListScene.h"

namespace {

// The degree list of a kind given as a whole number, 1 character to 3 event.
engine::Scene* degreeList(const SceneArgs& args) {
    int kind = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "kind", kind, given) || !given) return nullptr;
    if (kind < DegreeScene::kKindCharacter || kind > DegreeScene::kKindEvent) return nullptr;
    return DegreeListScene::createScene(kind);
}

}  // namespace

void installDocumentScreens() {
    // The degrees, the play and area records and the theme-skill book.
    SceneFactory::setMaker(DegreeScene::kScreenName, [](const SceneArgs&) { return DegreeScene::createScene(); });
    SceneFactory::setMaker(DegreeListScene::kScreenName, degreeList, {"kind"});
    SceneFactory::setMaker(RecordScene::kScreenName, [](const SceneArgs&) { return RecordScene::createScene(); });
    SceneFactory::setMaker(AreaRecordScene::kScreenName, [](const SceneArgs&) { return AreaRecordScene::createScene(); });
    SceneFactory::setMaker(ThemeSkillListScene::kScreenName,
                           [](const SceneArgs&) { return ThemeSkillListScene::createScene(); });
}
