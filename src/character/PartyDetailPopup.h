#pragma once

#include <functional>

#include "data/user/UserPartyValueEx.h"
#include "engine/Geometry.h"
#include "ui/CSPopup.h"

class ListViewEx;
class ScrollBar;

// One party at a glance: a head block with the average level, the cost against the limit, the
// members of each element, the summed statuses and the theme skills, then one block per member.
// It only shows. The party editor opens it for its working copy; the departure and the battle
// make their own through SceneFactory ("party-detail") and open it as a CSPopup for a party id.
class PartyDetailPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaPartyDetailPopupLayer.csb";
    static constexpr const char* kHeadFile = "csb/chara/CharaPartyDetailPopupHeadLayer.csb";
    static constexpr const char* kCharaFile = "csb/chara/CharaPartyDetailPopupCharaLayer.csb";
    static constexpr const char* kMaskImage = "image/chara/mask_party_detail.png";
    static constexpr const char* kPictureFormat = "image/chara/%d/_detail.png";
    static constexpr engine::Size kListViewSize{354.5f, 230};
    static constexpr engine::Vec2 kPictureOffset{-19.75f, 0};
    static constexpr float kPictureScale = 0.46f;
    static constexpr int kThemeNodes = 6;
    static constexpr int kLimitIcons = 4;
    static constexpr int kElements = 6;

    static PartyDetailPopup* create();
    bool init() override;
    using CSPopup::init;
    PartyDetailPopup() = default;

    // Rebuilds the list for the party and opens.
    virtual void open(const UserPartyValueEx& party);
    // Opens for the party id given with setPartyId, as the player's tables hold it now.
    void open() override;
    using CSPopup::close;
    void callbackClose();
    virtual std::function<void()> getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(std::function<void()> func) { closeFunc_ = std::move(func); }

    // The party the plain open shows; 0 for the player's chosen party.
    void setPartyId(int partyId) { partyId_ = partyId; }
    int getPartyId() const { return partyId_; }
    // Builds the list for the party without opening.
    void reloadList(const UserPartyValueEx& party);
    ListViewEx* listView() const { return list_; }

private:
    std::function<void()> closeFunc_;
    ListViewEx* list_ = nullptr;       // child of the list holder
    ScrollBar* scrollBar_ = nullptr;   // child of the list holder
    int partyId_ = 0;
};
