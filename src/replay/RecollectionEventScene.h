#pragma once

#include "replay/RecollectionEventSceneLayer.h"
#include "replay/RecollectionSceneBase.h"
#include "replay/TableRecollectionEventSelect.h"
#include "story/TableRecollectionEventConversation.h"

// The event replay: the events' banners page by page (the side buttons turn the pages while the
// banners show), and a banner's conversations in their place.
class RecollectionEventScene
    : public RecollectionSceneBase<RecollectionEventSceneLayer, TableRecollectionEventSelect,
                                   TableRecollectionEventConversation> {
public:
    static RecollectionEventScene* create() { return engine::createObject<RecollectionEventScene>(); }

    bool createLayout() override;
    void callbackReturnButton() override;
    void callbackNextButton() override;
    void callbackBackButton() override;
    void callbackTableCell(engine::ui::TableCell* cell) override;
    void changeNextBackButton();

private:
    bool hasPages() const { return selectTable_ && selectTable_->getPageCount() > 1; }
    void turnPage(int step);
};
