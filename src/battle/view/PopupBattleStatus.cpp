/*
 * Shows one combatant's name and status lists, and reports taps and flicks so that the scene can
 * choose whom to show next. init builds the touch areas, lists, flick layer and marker frame once,
 * with the areas and flick layer turned off. setCharacterTouchPosition then places the areas and
 * records which places are occupied. It must run before open or setView, which read that record to
 * enable areas and place the frame. setView also stores the shown type and id, which flickCallback
 * passes on.
 */
#include "battle/view/PopupBattleStatus.h"

#include "battle/rules/CharacterStatus.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/ScrollLayer.h"
#include "ui/LabelEx.h"
#include "ui/TouchLayer.h"

namespace {

// Only these types get touch areas. For the others getTouchArea returns null, so showSelectFrame
// hides the frame.
constexpr BattleBase::CharaType kAreaTypes[] = {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy};

// Commander and friend count here although they have no touch areas, because this decides only
// where the panel stands.
bool isPlayerSide(BattleBase::CharaType type) {
    return type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeParty ||
           type == BattleBase::kCharaTypeFriend;
}

}  // namespace

PopupBattleStatus* PopupBattleStatus::create(const engine::Size& screenSize, FlickCallback flickCallback,
                                             const engine::Size& touchSize, TouchCallback touchCallback) {
    return engine::createObject<PopupBattleStatus>(screenSize, std::move(flickCallback), touchSize,
                                                   std::move(touchCallback));
}

PopupBattleStatus::~PopupBattleStatus() = default;

bool PopupBattleStatus::init(const engine::Size& screenSize, FlickCallback onFlick, const engine::Size& touchSize,
                             TouchCallback touchCallback) {
    if (!CSPopup::init(kLayout, kPanel, {kCloseButton})) return false;
    setCommonButtonCallbackShort(kCloseButton, [this](engine::Node*) { closeAndHandBack(); });

    touchFunc_ = std::move(touchCallback);
    for (BattleBase::CharaType type : kAreaTypes) {
        for (int place = kPlaceMin; place <= kPlaceMax; ++place) {
            TouchLayer* area = TouchLayer::create(touchSize, false);
            if (!area) return false;
            // Type and place are captured by value, so each area reports its own pair. The local
            // copy of touchFunc_ keeps the function alive while it runs, even if it calls
            // setTouchFunc and replaces the member.
            area->setTouchCallbackFunc(TouchBase::ShortTouch, [this, type, place](engine::Node*) {
                TouchCallback callback = touchFunc_;
                if (callback) callback(type, place);
            });
            // Areas stay off until setView knows which side is shown.
            area->setEnabled(false);
            addChild(area, 0);
            touchAreas_[type][place] = area;
        }
    }

    raisedView_ = createList(kRaisedListY);
    loweredView_ = createList(kLoweredListY);
    if (!raisedView_ || !loweredView_) return false;

    flickLayer_ = TouchLayer::create(screenSize, false);
    if (!flickLayer_) return false;
    for (TouchBase::FlickResult result : {TouchBase::FlickLeft, TouchBase::FlickRight}) {
        flickLayer_->setFlickCallbackFunc(result, [this, result](engine::Node* sender) { flickCallback(sender, result); });
    }
    flickLayer_->setEnabled(false);
    addChild(flickLayer_);

    flickFunc_ = std::move(onFlick);
    selectFrame_ = engine::Sprite::create(kSelectFrameImage);
    if (!selectFrame_) return false;
    selectFrame_->setVisible(false);
    // Order -1 puts the frame below the children added at 0.
    addChild(selectFrame_, -1);
    return true;
}

// Sizes are divided by the content scale, but y is already in points within the panel. Returns
// null when the scroll layer cannot be created, which makes init fail.
engine::ui::ScrollLayer* PopupBattleStatus::createList(float y) {
    const float scale = engine::Director::shared().contentScaleFactor();
    engine::Layer* container = engine::Layer::create();
    auto* view = engine::ui::ScrollLayer::create(engine::Size(kListWidth / scale, kListHeight / scale), container);
    if (!view) return nullptr;
    view->setDirection(engine::ui::ScrollLayerDirection::Vertical);
    // Dragging starts off; fillList turns it on when the list is long enough.
    view->setTouchEnabled(false);
    view->setContainerSize(engine::Size(kListWidth / scale, kListContentHeight / scale));
    // The offset is negative so that the top of the taller container shows first. At scale 1 it is
    // 164 - 667 = -503.
    view->setContentOffset(engine::Vec2(0, view->viewSize().height - view->containerSize().height));
    view->setPosition(kListX, y);
    panel()->addChild(view);
    return view;
}

// Can be called again: the old occupancy is dropped first, so a place missing from the new map no
// longer counts. The loop runs over the existing areas, so types or places in the map that have no
// area are ignored. A later setView is needed to turn areas on again.
void PopupBattleStatus::setCharacterTouchPosition(const PositionMap& positions) {
    occupied_.clear();
    for (auto& [type, areas] : touchAreas_) {
        const auto ofType = positions.find(type);
        for (auto& [place, area] : areas) {
            // A null pointer means the whole type is absent from the map. It must be tested before
            // the iterator, which then belongs to no map and may not be compared.
            const std::map<int, engine::Vec2>* placed = ofType == positions.end() ? nullptr : &ofType->second;
            const auto at = placed ? placed->find(place) : std::map<int, engine::Vec2>::const_iterator();
            if (placed && at != placed->end()) {
                const engine::Size& size = area->contentSize();
                // The given point is the area's centre, while the area is placed by its lower left
                // corner. An 80 by 120 area for (140, 260) goes to (100, 200).
                area->setPosition(at->second.x - size.width * 0.5f, at->second.y - size.height * 0.5f);
                occupied_[type][place] = true;
            } else {
                area->setPosition(0, 0);
            }
            area->setEnabled(false);
        }
    }
}

// The content is filled before the popup opens. A null status leaves the previous content in
// place, but the popup still opens.
void PopupBattleStatus::open(const CharacterStatus* status, int id) {
    setView(status, id);
    CSPopup::open();
    _escapeKeyCallback = [this] { closeAndHandBack(); };
}

void PopupBattleStatus::setView(const CharacterStatus* status, int id) {
    if (!status) return;
    const BattleBase::CharaType type = status->getCharaType();
    flickLayer_->setEnabled(true);
    // Only occupied places on the shown combatant's side take taps. The shown combatant's own area
    // is included.
    for (auto& [areaType, areas] : touchAreas_) {
        for (auto& [place, area] : areas) area->setEnabled(areaType == type && isPlaceOccupied(areaType, place));
    }
    showSelectFrame(type, id);
    setFramePositionX(type);
    setCharacterName(status->getName());
    // flickCallback reports this pair, so a flick names the combatant being left and the receiver
    // works out the neighbour.
    shownType_ = type;
    shownId_ = id;
    setScrollData(raisedNames(*status), loweredNames(*status));
}

void PopupBattleStatus::showSelectFrame(BattleBase::CharaType type, int id) {
    // A commander, the friend or an id past the areas has no area to mark; nor has a place
    // nobody stands on (its area waits at the corner).
    TouchLayer* area = getTouchArea(type, id);
    if (!area || !isPlaceOccupied(type, id)) {
        selectFrame_->setVisible(false);
        return;
    }
    const engine::Size& size = area->contentSize();
    // The frame's x is the area's centre and its y the area's top edge. For an 80 by 120 area at
    // (100, 200) that is (140, 320).
    selectFrame_->setPosition(area->position().x + size.width * 0.5f, area->position().y + size.height);
    selectFrame_->setVisible(true);
}

void PopupBattleStatus::setFramePositionX(BattleBase::CharaType type) {
    const float scale = engine::Director::shared().contentScaleFactor();
    // The panel constants are at the content scale, so they are divided to get points: at scale 2
    // the player side gives 431 and the other side 250.
    setPanelHomeX((isPlayerSide(type) ? kPanelXPlayerSide : kPanelXOtherSide) / scale);
}

void PopupBattleStatus::setCharacterName(const std::string& name) { setLabelString(kNamePath, name); }

std::vector<std::string> PopupBattleStatus::raisedNames(const CharacterStatus& status) {
    std::vector<std::string> names;
    for (const StatusAilment& ailment : status.getStatusAilment()) {
        // A value of 0 counts as raised. loweredNames takes strictly negative values, so each
        // status ailment lands in exactly one list.
        if (ailment.getValue() >= 0) names.push_back(StatusAilment::getName(ailment.getType(), ailment.getValue()));
    }
    return names;
}

// The order here is the order on screen: the element ailment, then the other ailments in the order
// of their container, then the negative statuses. Type 0 means no ailment and is skipped.
std::vector<std::string> PopupBattleStatus::loweredNames(const CharacterStatus& status) {
    std::vector<std::string> names;
    const ElementAilment element = status.getElementAilment();
    if (element.getType() != 0) names.push_back(ElementAilment::getName(element.getType()));
    for (const auto& [type, ailment] : status.getOthersAilment()) {
        if (ailment.getType() != 0) names.push_back(OthersAilment::getName(ailment.getType()));
    }
    for (const StatusAilment& ailment : status.getStatusAilment()) {
        if (ailment.getValue() < 0) names.push_back(StatusAilment::getName(ailment.getType(), ailment.getValue()));
    }
    return names;
}

void PopupBattleStatus::setScrollData(const std::vector<std::string>& raised, const std::vector<std::string>& lowered) {
    fillList(raisedView_, raised);
    fillList(loweredView_, lowered);
}

// Replaces the old labels and stacks the new ones downwards from the container's top. Names are
// not clipped to the container's height here.
void PopupBattleStatus::fillList(engine::ui::ScrollLayer* view, const std::vector<std::string>& names) {
    engine::Node* container = view->container();
    container->removeAllChildren();
    float y = container->contentSize().height;
    for (const std::string& name : names) {
        LabelEx* label = LabelEx::create(name, 0);
        if (!label) continue;
        container->addChild(label);
        const float step = label->contentSize().height + kLabelGap;
        // Half a step is taken before placing and half after, because the label is anchored at its
        // vertical middle. With height 667 and labels 20 high the step is 24, so the centres fall
        // at 655, 631 and so on.
        y -= step * 0.5f;
        label->setAnchor(engine::Vec2(0, 0.5f));
        label->setPosition(kLabelX, y);
        y -= step * 0.5f;
    }
    // Five names leave the list fixed; a sixth turns scrolling on.
    view->setTouchEnabled(names.size() > kScrollNameCount);
}

void PopupBattleStatus::flickCallback(engine::Node*, TouchBase::FlickResult result) {
    FlickCallback callback = flickFunc_;
    if (callback) callback(result, shownType_, shownId_);
}

TouchLayer* PopupBattleStatus::getTouchArea(BattleBase::CharaType type, int place) const {
    const auto ofType = touchAreas_.find(type);
    if (ofType == touchAreas_.end()) return nullptr;
    const auto at = ofType->second.find(place);
    return at == ofType->second.end() ? nullptr : at->second;
}

// A place that was never recorded counts as empty. The lookup uses find so that asking does not
// add entries.
bool PopupBattleStatus::isPlaceOccupied(BattleBase::CharaType type, int place) const {
    const auto ofType = occupied_.find(type);
    if (ofType == occupied_.end()) return false;
    const auto at = ofType->second.find(place);
    return at != ofType->second.end() && at->second;
}

void PopupBattleStatus::closeAndHandBack() {
    close([this] {
        // The flick layer goes off before the callback runs. If the callback shows the popup again
        // through setView, the layer is then left on.
        flickLayer_->setEnabled(false);
        std::function<void()> callback = closeFunc_;
        if (callback) callback();
    });
}
