#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/CharacterListScene.h"
#include "data/user/UserPartyValueEx.h"
#include "engine/Geometry.h"
#include "ui/CSPageView.h"

class CSLoaderEx;

// The party editor's pages, one per party of the editor's kind: five pedestals with the members
// standing on them. A tap on a slot opens the character picker for it, holding one opens the
// member's detail, and in the editor's member-change mode a member is dragged onto another slot
// to swap the two. It owns the working copies of the parties the editor saves.
class PartyPageView : public CSPageView {
public:
    static constexpr const char* kPageFile = "csb/chara/CharaPartyItemLayer.csb";
    static constexpr engine::Size kViewSize{483, 483};
    static constexpr int kCharaTag = 99999;
    static constexpr int kSlots = 5;
    static constexpr float kKeepTouchSeconds = 1.0f;
    static constexpr float kCharaScaleRate = 0.7f;
    static constexpr float kRaiseRate = 4.5f;
    static constexpr float kStatusSwapSeconds = 3.0f;
    static constexpr int kEvolutionPartyId = 12;
    static constexpr int kFirstPartyId = 1;
    static constexpr const char* kDetailScreen = "chara-detail";

    // What the owning screen does when the view changes a party: after a member is chosen for a
    // slot (the chosen theme skill no longer holds and the cost changes), and after any change
    // (the party is sent when the screen is left).
    struct Owner {
        std::function<void()> memberChosen;
        std::function<void(int partyId)> partyChanged;
    };

    static PartyPageView* create(const std::vector<UserPartyValueEx>& parties, Owner owner);
    bool init(const std::vector<UserPartyValueEx>& parties, Owner owner);
    using CSPageView::init;
    PartyPageView() = default;

    // the view's handlers
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void pageViewCallback(engine::ui::PageView* sender, engine::ui::PageViewEvent type) override;
    int createPageNumber() override { return static_cast<int>(parties_.size()); }
    void csbDataConvert(CSLoaderEx* page, int pageIndex) override;

    // pedestals and members
    void setPedestal(CSLoaderEx* page, const std::string& slotName, int uId);
    // Enters or leaves member-change mode; false, changing nothing, while a member is dragged.
    bool setCharaMove(bool move);
    // Swaps two members (slots 0 to 4) of the current party.
    void replaceChara(int a, int b);
    void callbackCharaTouch(engine::Node* touched, int slot);
    void callbackCharaTouchLong(engine::Node* touched, int slot);
    void callbackCharaSelect(const std::vector<int>& uIds, int slot);

    // state
    const std::vector<UserPartyValueEx>& getParties() const { return parties_; }
    const UserPartyValueEx& getCurrentParty() const;
    // Writes the party back over the page's working copy.
    void setCurrentParty(const UserPartyValueEx& party);
    bool isPaging() const { return paging_; }
    bool isCharaMove() const { return charaMove_; }
    bool isDragging() const { return dragging_; }
    bool isTapBusy() const { return tapBusy_; }
    // The layout of the page in view.
    CSLoaderEx* shownPage() const;
    // What the last slot tap asked of the picker (its mode and its initial data).
    CharacterListScene::ShowMode lastPickerMode() const { return lastPickerMode_; }
    const CharacterListScene::InitData& lastPickerData() const { return lastPickerData_; }

private:
    static std::string slotName(int slot);
    engine::Rect worldBox(const engine::Node* node) const;
    void finishDrag(const engine::Vec2& point, bool swap);

    std::vector<UserPartyValueEx> parties_;
    Owner owner_;
    bool paging_ = true;
    bool charaMove_ = false;
    std::map<int, CSLoaderEx*> pageLayouts_;  // pages, children of the view
    std::vector<engine::Node*> pedestals_;    // of the page in view, in member-change mode
    bool dragging_ = false;
    engine::Node* dragView_ = nullptr;  // the dragged member's view, child of the page
    int dragSlot_ = -1;
    engine::Vec2 lastPoint_;
    bool tapBusy_ = false;
    CharacterListScene::ShowMode lastPickerMode_ = CharacterListScene::kShowModeSelect;
    CharacterListScene::InitData lastPickerData_;
};
