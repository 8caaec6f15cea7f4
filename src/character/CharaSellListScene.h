#pragma once

#include <vector>

#include "character/CharaList.h"
#include "core/SceneBase.h"

class CSLoaderEx;
class CharaSellCheckPopup;
class CharaSortPopup;
class ScrollBar;

// The sale of up to ten characters: the grid without party members, locked characters and
// characters away on an invasion, the gold and rings of the chosen ones, and the question that
// sends the sale. Pushed from the character box and pops back to it.
class CharaSellListScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaSellListSceneLayer.csb";
    static constexpr int kSelectMax = 10;

    static CharaSellListScene* create() { return engine::createObject<CharaSellListScene>(); }
    bool init() override;

    bool sceneLoadStateLayout();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    // the list's tap, after it has toggled the selection
    void callbackIconTouch(int uId);
    void callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId);
    void callBackSell();
    void callBackSort();
    void callBackReturn();
    // After a sale.
    void callBackClose();
    // After a sale given up: the rows are back; the selection and totals stand.
    void callBackGivenUp();

    // What may not be sold: party members, locked characters and invasion teams, each once.
    static std::vector<int> unsellableUIds();
    // The gold and rings one character sells for.
    static std::pair<int, int> priceOf(int uId);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    CharaList* getList() const { return list_; }
    CharaSortPopup* getSortPopup() const { return sortPopup_; }
    CharaSellCheckPopup* getCheckPopup() const { return checkPopup_; }
    int getGoldTotal() const { return goldTotal_; }
    int getRingTotal() const { return ringTotal_; }

private:
    void showTotals();
    void showCount();

    CSLoaderEx* layout_ = nullptr;              // child
    CharaList* list_ = nullptr;                 // child of the layout
    CharaSortPopup* sortPopup_ = nullptr;       // child
    CharaSellCheckPopup* checkPopup_ = nullptr; // child
    int goldTotal_ = 0;
    int ringTotal_ = 0;
};
