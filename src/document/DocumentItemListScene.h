#pragma once

#include <string>

#include "character/CharaList.h"
#include "core/PHPDefine.h"
#include "core/SceneBase.h"

class CharaSortPopup;
class CSLoaderEx;
class DocumentCharaList;
class ItemList;
class ScrollBar;

// The book screen of one kind (5 characters, 6 equipment, 7 materials, 8 items, 9 avatars): its
// list, how many of the kind the player has ever obtained of how many exist, and for characters
// the sort popup. Its return leads back to the document hub.
class DocumentItemListScene : public SceneBase {
public:
    static engine::Scene* createScene(PHPDefine::ItemUtilKind kind) { return inPlainScene(create(kind)); }
    static DocumentItemListScene* create(PHPDefine::ItemUtilKind kind) { return engine::createObject<DocumentItemListScene>(kind); }
    bool init(PHPDefine::ItemUtilKind kind);
    using SceneBase::init;
    DocumentItemListScene() = default;

    // The title of a kind's count; "" for a kind without a book.
    static std::string titleOf(PHPDefine::ItemUtilKind kind);
    // The rows of the kind's book and of its master table; 0 for a kind without a book.
    static int obtainedCount(PHPDefine::ItemUtilKind kind);
    static int masterCount(PHPDefine::ItemUtilKind kind);

    bool sceneLoadStateLayout();
    void titleLayout();
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callbackSort(engine::Node* sender);
    void callbackReturn(engine::Node* sender);
    void callbackSortPopup(const CharaList::Elements& excluded, int sortKey, int theme);

    // state
    PHPDefine::ItemUtilKind getKind() const { return kind_; }
    CSLoaderEx* getLayout() const { return layout_; }
    ItemList* getItemList() const { return itemList_; }
    DocumentCharaList* getCharaList() const { return charaList_; }
    CharaSortPopup* getSortPopup() const { return sortPopup_; }

private:
    PHPDefine::ItemUtilKind kind_ = PHPDefine::kItemUtilKindCharacter;
    CSLoaderEx* layout_ = nullptr;             // child
    ItemList* itemList_ = nullptr;             // child of the layout; the kinds but characters
    DocumentCharaList* charaList_ = nullptr;   // child of the layout; characters only
    CharaSortPopup* sortPopup_ = nullptr;      // child; characters only
    ScrollBar* scrollBar_ = nullptr;           // child of the list's holder
};
