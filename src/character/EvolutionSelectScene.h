#pragma once

#include <functional>

#include "character/CharaList.h"
#include "core/SceneBase.h"

class CSLoaderEx;
class CharaEvolutionList;
class CharaSortPopup;

// The characters that can be evolved or derived, in two sections, leading to the evolution
// screen for the one tapped. The home menu opens it (or, while an evolution runs, the evolution
// screen in its place); the evolution screen pushes it as a picker of another base.
class EvolutionSelectScene : public SceneBase {
public:
    static constexpr const char* kFile = "csb/chara/CharaListSceneLayer.csb";
    using PickCallback = std::function<void(int uId, int section)>;
    // The screen it returns to, by name.
    static constexpr const char* kHomeScreen = "home";
    static constexpr int kHomeViewCharacter = 1;

    // The list, or the evolution screen on the running evolution when one runs.
    static engine::Scene* createScene();
    // The list as a picker: the callback hears the tapped character, then the list pops.
    static engine::Scene* createScene(PickCallback callback);
    static EvolutionSelectScene* create() { return create(PickCallback()); }
    static EvolutionSelectScene* create(PickCallback callback) {
        return engine::createObject<EvolutionSelectScene>(std::move(callback));
    }
    bool init(PickCallback callback);
    using SceneBase::init;

    bool sceneLoadStateLayout();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callBackSort(engine::Node* sender);
    void callBackReturn(engine::Node* sender);
    void callBackIconTouch(int uId, int section);
    void callbackSort(const CharaList::Elements& elements, CharaList::SortKey key, int themeId);

    CSLoaderEx* getLayout() const { return layout_; }
    CharaEvolutionList* getList() const { return list_; }
    CharaSortPopup* getSortPopup() const { return sortPopup_; }
    bool isPickMode() const { return pickMode_; }

private:
    void buildLayout();

    CSLoaderEx* layout_ = nullptr;        // child
    CharaEvolutionList* list_ = nullptr;  // child of the layout
    CharaSortPopup* sortPopup_ = nullptr;  // child
    PickCallback pickCallback_;
    bool pickMode_ = false;
};
