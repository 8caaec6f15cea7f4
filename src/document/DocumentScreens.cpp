#include "document/DocumentScreens.h"

#include "core/SceneFactory.h"
#include "document/AreaRecordScene.h"
#include "document/DegreeListScene.h"
#include "document/DegreeScene.h"
#include "document/DocumentCardListScene.h"
#include "document/DocumentItemListScene.h"
#include "document/DocumentScene.h"
#include "document/DocumentScreenNames.h"
#include "document/RecordScene.h"
#include "document/ThemeSkillListScene.h"

namespace {

// The hub, the collection books and the card book.
void installCollectionScreens() {
    SceneFactory::setMaker(DocumentScreenNames::kDocument, SceneBase::maker<DocumentScene>());
    // Any kind opens: one without a book shows an empty list and no counts.
    SceneFactory::setMaker("document-list", [](const SceneArgs& args) -> engine::Scene* {
        int kind = 0;
        bool given = false;
        if (!SceneFactory::readInt(args, "kind", kind, given) || !given) return nullptr;
        return DocumentItemListScene::createScene(static_cast<PHPDefine::ItemUtilKind>(kind));
    }, {"kind"});
    SceneFactory::setMaker("document-card", SceneBase::maker<DocumentCardListScene>());
}

// The degree list of a kind given as a whole number, 1 character to 3 event.
engine::Scene* degreeList(const SceneArgs& args) {
    int kind = 0;
    bool given = false;
    if (!SceneFactory::readInt(args, "kind", kind, given) || !given) return nullptr;
    if (kind < DegreeScene::kKindCharacter || kind > DegreeScene::kKindEvent) return nullptr;
    return DegreeListScene::createScene(kind);
}

// The degrees, the play and area records and the theme-skill book.
void installRecordScreens() {
    SceneFactory::setMaker(DegreeScene::kScreenName, SceneBase::maker<DegreeScene>());
    SceneFactory::setMaker(DegreeListScene::kScreenName, degreeList, {"kind"});
    SceneFactory::setMaker(RecordScene::kScreenName, SceneBase::maker<RecordScene>());
    SceneFactory::setMaker(AreaRecordScene::kScreenName, SceneBase::maker<AreaRecordScene>());
    SceneFactory::setMaker(ThemeSkillListScene::kScreenName,
                           SceneBase::maker<ThemeSkillListScene>());
}

}  // namespace

void installDocumentScreens() {
    installCollectionScreens();
    installRecordScreens();
}
