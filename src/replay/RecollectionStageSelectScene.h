#pragma once

#include "replay/RecollectionSceneBase.h"
#include "replay/RecollectionStageSelectSceneLayer.h"
#include "replay/TableRecollectionStageSelect.h"
#include "story/TableRecollectionStoryConversation.h"

// The stage replay of one area, opened by the area map in its recollection mode: the area's
// stages with something to replay, and a stage's conversations in their place, where the side
// buttons step to the previous or next stage.
class RecollectionStageSelectScene
    : public RecollectionSceneBase<RecollectionStageSelectSceneLayer, TableRecollectionStageSelect,
                                   TableRecollectionStoryConversation> {
public:
    static RecollectionStageSelectScene* create() { return engine::createObject<RecollectionStageSelectScene>(); }

    bool createLayout() override;
    void callbackReturnButton() override;
    void callbackNextButton() override;
    void callbackBackButton() override;
    void callbackTableCell(engine::ui::TableCell* cell) override;
    void changeConversationTable(int step);
    void changeNextBackButtonState();

    int getSelectedIndex() const { return selectedIndex_; }

private:
    int selectedIndex_ = 0;
};
