#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "engine/Geometry.h"
#include "ui/CSPopup.h"
#include "ui/TouchBase.h"

namespace engine {
class Sprite;
namespace ui {
class ScrollLayer;
}
}  // namespace engine
class CharacterStatus;
class TouchLayer;

// The condition of one combatant: its name, its raised statuses and its lowered statuses and
// ailments. While it is open a flick anywhere asks the scene for a neighbour, and a tap on
// another combatant of the same side (invisible areas over the combatants) asks for that one; a
// frame marks the combatant shown, and the panel stands on the half of the screen away from it.
class PopupBattleStatus : public CSPopup {
public:
    static constexpr const char* kLayout = "csb/battle/90211_battle_status_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";
    static constexpr const char* kCloseButton = "button_2";
    static constexpr const char* kNamePath = "popup_frame01_2.text_1";
    static constexpr const char* kSelectFrameImage = "image/battle/battle_frame04.png";
    // The places that have touch areas, for the party (type 3) and the enemies (type 4).
    static constexpr int kPlaceMin = 1;
    static constexpr int kPlaceMax = 5;
    // A list scrolls only when it holds more names than this.
    static constexpr size_t kScrollNameCount = 5;
    // At the content scale.
    static constexpr float kListWidth = 334;
    static constexpr float kListHeight = 164;
    static constexpr float kListContentHeight = 667;
    static constexpr float kPanelXPlayerSide = 862;
    static constexpr float kPanelXOtherSide = 500;
    // In points, in the panel.
    static constexpr float kListX = 16;
    static constexpr float kRaisedListY = 134;
    static constexpr float kLoweredListY = 18;
    static constexpr float kLabelGap = 4;
    static constexpr float kLabelX = 4;

    using FlickCallback = std::function<void(TouchBase::FlickResult, BattleBase::CharaType, int)>;
    using TouchCallback = std::function<void(BattleBase::CharaType, int)>;
    using PositionMap = std::map<BattleBase::CharaType, std::map<int, engine::Vec2>>;

    // creation: null when the layout does not load
    static PopupBattleStatus* create(const engine::Size& screenSize, FlickCallback flickCallback,
                                     const engine::Size& touchSize, TouchCallback touchCallback);
    bool init(const engine::Size& screenSize, FlickCallback flickCallback, const engine::Size& touchSize,
              TouchCallback touchCallback);
    using CSPopup::init;
    PopupBattleStatus() = default;
    ~PopupBattleStatus() override;

    // The combatants' screen positions by type and id; the areas without one go to (0, 0) and
    // every area is turned off.
    void setCharacterTouchPosition(const PositionMap& positions);

    // showing: the back key acts as the close button
    using CSPopup::open;
    void open(const CharacterStatus* status, int id);
    // Fills the popup for that combatant; nothing for a null status.
    void setView(const CharacterStatus* status, int id);
    void setFramePositionX(BattleBase::CharaType type);
    void setCharacterName(const std::string& name);
    void setScrollData(const std::vector<std::string>& raised, const std::vector<std::string>& lowered);
    // The lists setView shows for a combatant: raised first, then lowered.
    static std::vector<std::string> raisedNames(const CharacterStatus& status);
    static std::vector<std::string> loweredNames(const CharacterStatus& status);

    // Reports the flick with the combatant shown.
    void flickCallback(engine::Node* sender, TouchBase::FlickResult result);

    // callbacks
    virtual std::function<void()> getCloseFunc() const { return closeFunc_; }
    virtual void setCloseFunc(std::function<void()> callback) { closeFunc_ = std::move(callback); }
    // The scene may give its callbacks after creation too (the popup made by name).
    void setFlickFunc(FlickCallback callback) { flickFunc_ = std::move(callback); }
    void setTouchFunc(TouchCallback callback) { touchFunc_ = std::move(callback); }

    // state
    // Null outside types 3 and 4 and places 1 to 5.
    TouchLayer* getTouchArea(BattleBase::CharaType type, int place) const;
    bool isPlaceOccupied(BattleBase::CharaType type, int place) const;
    TouchLayer* getFlickLayer() const { return flickLayer_; }
    engine::ui::ScrollLayer* getRaisedView() const { return raisedView_; }
    engine::ui::ScrollLayer* getLoweredView() const { return loweredView_; }
    engine::Sprite* getSelectFrame() const { return selectFrame_; }
    BattleBase::CharaType getShownType() const { return shownType_; }
    int getShownId() const { return shownId_; }

private:
    void closeAndHandBack();
    engine::ui::ScrollLayer* createList(float y);
    void fillList(engine::ui::ScrollLayer* view, const std::vector<std::string>& names);
    void showSelectFrame(BattleBase::CharaType type, int id);

    std::map<BattleBase::CharaType, std::map<int, TouchLayer*>> touchAreas_;  // children
    std::map<BattleBase::CharaType, std::map<int, bool>> occupied_;
    TouchLayer* flickLayer_ = nullptr;  // child
    engine::ui::ScrollLayer* raisedView_ = nullptr;  // in the panel
    engine::ui::ScrollLayer* loweredView_ = nullptr;  // in the panel
    engine::Sprite* selectFrame_ = nullptr;  // child
    FlickCallback flickFunc_;
    TouchCallback touchFunc_;
    std::function<void()> closeFunc_;
    BattleBase::CharaType shownType_ = BattleBase::kCharaTypeNone;
    int shownId_ = 0;
};
