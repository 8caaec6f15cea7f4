/*
 * Builds one area's icon and places it, with its name label, on the area map. Init finds the
 * place, loads the movie, adds both nodes to the map and then lets three setters choose the
 * movie's states for the next mark, the campaign and the ghost. The setters read the stored area
 * id and drive the movie, so they need a finished init. In recollection mode none of the three
 * marks is shown.
 */
#include "quest/FlashAreaIcon.h"

#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/user/UserGhost.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "quest/StoryManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/IconLevelSprite.h"
#include "ui/LabelEx.h"

FlashAreaIcon* FlashAreaIcon::create(int areaId, CSLoaderEx* map) {
    return engine::createObject<FlashAreaIcon>(areaId, map);
}

FlashAreaIcon::~FlashAreaIcon() = default;

bool FlashAreaIcon::init(int areaId, CSLoaderEx* map) {
    areaId_ = areaId;
    const AreaMasterValueEx* area = AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId);
    engine::Vec2 p;
    engine::Node* place = map ? map->searchChild("map.area_" + std::to_string(areaId)) : nullptr;
    if (place) {
        p = place->position();
    } else {
        engine::Log::warning("quest", "the area map has no place for area " + std::to_string(areaId));
    }
    if (!LWFNodeExTouch::init(kFile)) return false;
    setPosition(p);
    // The stage size is divided by the content scale factor to get layout units: a stage 200 wide
    // at factor 2 becomes 100.
    const float scale = engine::Director::shared().contentScaleFactor();
    setLwfContentSize({player()->stageWidth() / scale, player()->stageHeight() / scale});
    label_ = LabelEx::create(area->name(), 0);
    if (label_) {
        label_->setFontSize(kLabelFontSize);
        label_->setTextColor(engine::Color4(255, 255, 255, 255));
        label_->setAnchor({0.5f, 0.5f});
        // The label is the icon's sibling on the map, not its child, so it uses map coordinates
        // and does not follow if the icon is moved later.
        label_->setPosition({p.x, p.y - kLabelDrop});
    }
    if (map) {
        // The icon adds itself to the map here, so the caller must not add it a second time.
        map->addChild(this);
        if (label_) map->addChild(label_);
    }
    setNextIcon();
    setCampaignIcon();
    setGhostEffect();
    return true;
}

void FlashAreaIcon::setNextIcon() {
    const bool next = AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId_)->isNext() &&
                      !StoryManager::getOrCreate()->_recollectionMode;
    player()->gotoAndPlayMovie("_root.next", next ? "active" : "non");
}

void FlashAreaIcon::setCampaignIcon() {
    const int b = AreaCampaignMaster::getOrCreate()->getCampaignId(areaId_);
    lwf::Player* movie = player();
    // Id 0 means that the area has no campaign.
    if (b == 0 || StoryManager::getOrCreate()->_recollectionMode) {
        movie->gotoAndPlayMovie(kRoot, "type0");
    } else if (b >= 1 && b <= kCampaignKind1Last) {
        // Splits ids 1 to 24 into three choices: the type changes every six ids, "def" and "att"
        // every three, and the last frame with each id. Id 11 gives c = 10, so "type_2", "att" (10
        // % 6 = 4) and frame 2 (10 % 3 + 1).
        const int c = b - 1;
        movie->gotoAndPlayMovie(kRoot, "type1");
        movie->gotoAndStopMovie("_root.state1.kind1_cat1", "type_" + std::to_string(c / 6 + 1));
        movie->gotoAndStopMovie("_root.state1.kind1_cat2", c % 6 >= 3 ? "att" : "def");
        movie->gotoAndStopMovie("_root.state1.kind1_cat3", c % 3 + 1);
    } else if (b >= kCampaignKind2First && b <= kCampaignKind2Last) {
        movie->gotoAndPlayMovie(kRoot, "type2");
        // Ids 25 to 36 form six pairs, the first frame naming the pair and the second the place in
        // it: id 30 has offset 5, which gives frames 3 and 2.
        movie->gotoAndStopMovie("_root.state2.kind2_cat1", (b - kCampaignKind2First) / 2 + 1);
        movie->gotoAndStopMovie("_root.state2.kind2_cat2", (b - kCampaignKind2First) % 2 + 1);
    } else {
        // Takes whatever lies outside both ranges, such as id 37.
        movie->gotoAndPlayMovie(kRoot, "type3");
    }
}

bool FlashAreaIcon::setGhostEffect() {
    if (StoryManager::getOrCreate()->_recollectionMode) return false;
    for (int stageId : AreaMaster::getOrCreate()->getValueFromPrimaryKey(areaId_)->stage_id_list()) {
        const UserGhostValueEx ghost = UserGhost::getOrCreate()->isPosession(stageId);
        // A continent id below 1 marks a stage without a ghost.
        if (ghost.getContinentId() < 1) continue;
        player()->gotoAndPlayMovie("_root.evil_spirit", "start");
        // Drops an earlier badge first, so calling this again does not stack badges on the icon.
        removeEvilIconLevel();
        ghostBadge_ = IconLevelSprite::create(ghost.getLv());
        if (ghostBadge_) {
            ghostBadge_->setPosition({-0.5f * player()->stageWidth(), kBadgeY});
            addChild(ghostBadge_, kBadgeZOrder);
        }
        // The first stage with a ghost decides; ghosts on the area's later stages are not shown.
        return true;
    }
    // Finding no ghost leaves a running effect and its badge as they are; setGhostEffectEnd is
    // what ends them.
    return false;
}

void FlashAreaIcon::setGhostEffectEnd() {
    player()->gotoAndPlayMovie("_root.evil_spirit", "end");
    removeEvilIconLevel();
}

void FlashAreaIcon::removeEvilIconLevel() {
    if (!ghostBadge_) return;
    ghostBadge_->removeFromParent();
    // The parent may have held the last reference, so the pointer is cleared with the removal;
    // null also lets the next call return at once.
    ghostBadge_ = nullptr;
}
