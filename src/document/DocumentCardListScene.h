#pragma once

#include "core/SceneBase.h"

class CardSortPopup;
class CSLoaderEx;
class DocumentCardList;
class ScrollBar;

// The card book screen: the book of skill cards on the books' screen layout, with the card sort
// popup that narrows it to one kind. Its return leads back to the document hub.
class DocumentCardListScene : public SceneBase {
public:
    // The caption of the count of cards found.
    static constexpr const char* kCountTitle = "カード数";

    static DocumentCardListScene* create() { return engine::createObject<DocumentCardListScene>(); }
    bool init() override;
    DocumentCardListScene() = default;

    bool sceneLoadStateLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSort(engine::Node* sender);
    void callbackReturn(engine::Node* sender);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    DocumentCardList* getList() const { return list_; }
    CardSortPopup* getSortPopup() const { return sortPopup_; }

private:
    CSLoaderEx* layout_ = nullptr;         // child
    DocumentCardList* list_ = nullptr;     // child of the layout
    CardSortPopup* sortPopup_ = nullptr;   // child
    ScrollBar* scrollBar_ = nullptr;       // child of the list's holder
};
