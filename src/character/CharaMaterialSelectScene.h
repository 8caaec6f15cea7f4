#pragma once

#include <functional>
#include <vector>

#include "character/CharaList.h"
#include "core/SceneBase.h"

class CSLoaderEx;
class CharaSortPopup;

// The picker of a synthesis's materials: the player's characters without those that may not be
// fed to the base, up to a limit ticked, and four running totals of the ticked ones (gold cost,
// experience, skill experience, rings). Pushed by the synthesis screen; the decision hands the
// ticked u_ids back in the order ticked and returns.
class CharaMaterialSelectScene : public SceneBase {
public:
    using DecideCallback = std::function<void(const std::vector<int>& uIds)>;
    static constexpr const char* kFile = "csb/chara/CharaMaterialSelectSceneLayer.csb";

    static engine::Scene* createScene(int limit, int baseUId, const std::vector<int>& selected, DecideCallback callback) {
        return inPlainScene(create(limit, baseUId, selected, std::move(callback)));
    }
    static CharaMaterialSelectScene* create(int limit, int baseUId, const std::vector<int>& selected,
                                            DecideCallback callback) {
        return engine::createObject<CharaMaterialSelectScene>(limit, baseUId, selected, std::move(callback));
    }
    bool init(int limit, int baseUId, const std::vector<int>& selected, DecideCallback callback);
    using SceneBase::init;

    bool sceneLoadStateLayout();
    void onEnter() override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }

    void callBackDecision(engine::Node* sender);
    void callBackSort(engine::Node* sender);
    void callBackReturn(engine::Node* sender);
    // the list's tap, after it has ticked or unticked the character
    void callBackIconTouch(int uId);
    void callbackSort(const CharaList::Elements& excluded, CharaList::SortKey key, int themeId);

    // What may not be fed: party members, locked characters, invasion teams and the base, each
    // once, in ascending order.
    static std::vector<int> hiddenUIds(int baseUId);

    // state
    CSLoaderEx* getLayout() const { return layout_; }
    CharaList* getList() const { return list_; }
    CharaSortPopup* getSortPopup() const { return sortPopup_; }
    int getCost() const { return cost_; }
    int getExp() const { return exp_; }
    int getSkillExp() const { return skillExp_; }
    int getRings() const { return rings_; }

private:
    void showTotals();

    CSLoaderEx* layout_ = nullptr;         // child
    CharaList* list_ = nullptr;            // child of the layout
    CharaSortPopup* sortPopup_ = nullptr;  // child
    int limit_ = 0;
    DecideCallback decideCallback_;
    int baseUId_ = 0;
    int baseCharacterId_ = 0;
    float baseRarity_ = 0;
    float baseLevel_ = 0;
    float limitBreaks_ = 0;
    int exp_ = 0;
    int skillExp_ = 0;
    int rings_ = 0;
    int cost_ = 0;
    std::vector<int> initialSelection_;
    bool entered_ = false;
};
