#pragma once

#include <memory>

#include "engine/Node.h"

class CSLoaderEx;
class CSPopup;
class CountUpLabel;
class GaugeTween;
class ActPtClock;

// The status bar across the top of the role-playing screens: the player's stones, money and
// action points (counted up as they recover, with a gauge and a second gauge above the maximum)
// and either a heading icon naming the screen's area or, on the home screen, the level gauge. A
// long press on it opens the player status popup. Screens that change those figures dispatch
// kEventUpdate, and every header on screen counts to the new values.
class Header : public engine::Node {
public:
    enum HeadingType {
        kHeadingSummons = 0,
        kHeadingLand = 1,
        kHeadingEquipment = 2,
        kHeadingCharacter = 3,
        kHeadingHouse = 4,
        kHeadingShop = 5,
        kHeadingLevelGauge = 6,
    };

    static constexpr const char* kEventUpdate = "header-update";
    static constexpr const char* kLayoutFile = "csb/basic/00000_header.csb";
    static constexpr const char* kStatusPopupFile = "csb/home/PlayerInfoPopup.csb";
    static constexpr const char* kGaugeMovie = "flash/lwf/header_gauge/header_gauge.lwf";
    static constexpr const char* kGaugeMaterial = "flash/lwf/header_gauge/material/";
    static constexpr const char* kLevelDigits = "image/UI/Exception/number/base_header_number06.png";
    // The layout node whose long press opens the status popup.
    static constexpr int kLongPressTag = 27;
    static constexpr float kLongPressTime = 0.5f;
    // How far above its place the header waits before it slides in.
    static constexpr float kHiddenOffset = 70.0f;
    static constexpr int kStatusPopupZ = 100;

    // creation: null when the layout does not load
    static Header* create();
    static Header* create(HeadingType type);
    // Slides in from above over 0.2 s.
    static Header* createWithoutStartView();
    bool init() override;
    Header();
    ~Header() override;

    // showing
    void startView(float duration);
    void endView(float duration);
    // Types 0 to 5 add their picture or button at the top-left corner, 6 the level gauge; others
    // add nothing.
    void setHeadingIcon(int type);
    void setLevelGauge();

    // While false the long press opens nothing.
    virtual bool getTouchEnable() const { return touchEnable_; }
    virtual void setTouchEnable(bool enable) { touchEnable_ = enable; }

    // lifecycle
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // what the header shows, for its screen and tests
    CSLoaderEx* layout() const;
    CSPopup* statusPopup() const;
    const CountUpLabel& stoneCounter() const;
    const CountUpLabel& moneyCounter() const;
    const CountUpLabel& actPtCounter() const;
    const GaugeTween& gauge() const;
    const GaugeTween& overGauge() const;
    const ActPtClock& clock() const;
    // The level gauge's liquid (null without a level gauge).
    engine::Node* levelGaugeMovie() const;
    void openPlayerStatusInfoPopup();

private:
    class PImpl;
    std::unique_ptr<PImpl> impl_;
    bool touchEnable_ = true;
};
