#include "document/DocumentScreens.h"

#include "core/SceneFactory.h"
#include "document/DocumentCardListScene.h"
#include "document/DocumentItemListScene.h"
#include "document/DocumentScene.h"

namespace {

// The hub, the collection books and the card book.
void installCollectionScreens() {
    SceneFactory::setMaker("document", [](const SceneArgs&) { return DocumentScene::createScene(); });
    // Any kind opens: one without a book shows an empty list and no counts.
    SceneFactory::setMaker("document-list", [](const SceneArgs& args) -> engine::Scene* {
        int kind = 0;
        bool given = false;
        if (!SceneFactory::readInt(args, "kind", kind, given) || !given) return nullptr;
        return DocumentItemListScene::createScene(static_cast<PHPDefine::ItemUtilKind>(kind));
    }, {"kind"});
    SceneFactory::setMaker("document-card", [](const SceneArgs&) { return DocumentCardListScene::createScene(); });
}

}  // namespace

void installDocumentScreens() {
    installCollectionScreens();
}
