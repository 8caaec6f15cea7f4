#pragma once

#include "ui/LWFNodeExTouch.h"

class CSLoaderEx;
class IconLevelSprite;
class LabelEx;

// One released area on the area map: its next-quest mark, its campaign, the ghost on one of its
// stages, and its name below it. The owner tags it with the area id and stores its tap callback.
class FlashAreaIcon : public LWFNodeExTouch {
public:
    static constexpr const char* kFile = "flash/lwf/area_icon/area_icon.lwf";
    static constexpr float kLabelDrop = 9.0f;
    static constexpr float kLabelFontSize = 11.0f;
    static constexpr int kBadgeZOrder = 1000;
    static constexpr float kBadgeY = 6.0f;
    // The campaign id ranges of the movie's two campaign kinds.
    static constexpr int kCampaignKind1Last = 24;
    static constexpr int kCampaignKind2First = 25;
    static constexpr int kCampaignKind2Last = 36;

    // The area's place is the map's node "map.area_" + id; an id without one stands at the map's
    // origin (logged).
    static FlashAreaIcon* create(int areaId, CSLoaderEx* map);
    bool init(int areaId, CSLoaderEx* map);
    FlashAreaIcon() = default;
    ~FlashAreaIcon() override;

    void setNextIcon();
    void setCampaignIcon();
    // True when a ghost sits on one of the area's stages (its level badge then shows).
    bool setGhostEffect();
    void setGhostEffectEnd();
    void removeEvilIconLevel();
    virtual int getAreaId() const { return areaId_; }
    virtual LabelEx* getLabel() const { return label_; }
    IconLevelSprite* ghostBadge() const { return ghostBadge_; }

private:
    int areaId_ = 0;
    LabelEx* label_ = nullptr;                 // on the map beside the icon
    IconLevelSprite* ghostBadge_ = nullptr;    // a child, or none
};
