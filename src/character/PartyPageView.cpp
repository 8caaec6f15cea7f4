/*
 * Shows the player's parties as pages of character slots and lets the shown one be edited.
 * parties_ is the view's own copy: taps open the character list, drags swap two members, and both
 * write a changed party back with setCurrentParty, redraw the page through csbDataConvert and tell
 * the owner. charaMove_ decides who gets a touch: off, the base pages and the pedestals answer
 * taps and holds; on, touches drag characters and the tap and hold callbacks return at once. The
 * party has to be stored before a redraw, because csbDataConvert reads from parties_.
 */
#include "character/PartyPageView.h"

#include <algorithm>

#include "character/CharacterDetailScene.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserInvasion.h"
#include "engine/Director.h"
#include "engine/LoopForever.h"
#include "engine/Series.h"
#include "engine/Touch.h"
#include "engine/Visibility.h"
#include "engine/Wait.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaView.h"
#include "ui/NumberSprite.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

// The pedestal of each master kind; kind 0 stands for an empty slot.
const char* const kPedestalImages[] = {
    "image/UI/icon/07_chara/chara_icon01.png", "image/UI/icon/07_chara/chara_icon02.png",
    "image/UI/icon/07_chara/chara_icon03.png", "image/UI/icon/07_chara/chara_icon04.png",
    "image/UI/icon/07_chara/chara_icon05.png", "image/UI/icon/07_chara/chara_icon11.png",
};
// Indexed by rarity minus 1, so rarity 1 takes the first image and 5 the last.
const char* const kRarityImages[] = {
    "image/UI/icon/07_chara/chara_icon06.png", "image/UI/icon/07_chara/chara_icon07.png",
    "image/UI/icon/07_chara/chara_icon08.png", "image/UI/icon/07_chara/chara_icon09.png",
    "image/UI/icon/07_chara/chara_icon10.png",
};
// Indexed by element minus 1, for elements 1 to 6.
const char* const kElementImages[] = {
    "image/chara/element/chara_other09.png", "image/chara/element/chara_other08.png",
    "image/chara/element/chara_other06.png", "image/chara/element/chara_other07.png",
    "image/chara/element/chara_other05.png", "image/chara/element/chara_other04.png",
};
// Marks the digits inside a number holder, so that setNumber can find and replace the old ones.
constexpr int kNumberTag = 1;

// Shown for `first` seconds and hidden for as long, or the reverse, for as long as it exists.
engine::Action* alternate(bool shownFirst, float seconds) {
    auto* first = shownFirst ? engine::Visibility::show() : engine::Visibility::hide();
    auto* second = shownFirst ? engine::Visibility::hide() : engine::Visibility::show();
    // With 3 seconds and shownFirst set, the node shows from 0 to 3, hides from 3 to 6 and starts
    // over. Two nodes started together with opposite flags are therefore never both shown for
    // long.
    return engine::LoopForever::create(
        engine::Series::create({first, engine::Wait::create(seconds), second, engine::Wait::create(seconds)}));
}

void setNumber(engine::Node* holder, int number) {
    if (!holder) return;
    // The old digits go first, or a redrawn slot would show two numbers on top of each other.
    holder->removeChildByTag(kNumberTag);
    if (NumberSprite* digits = NumberSprite::create(number)) holder->addChild(digits, 0, kNumberTag);
}

}  // namespace

PartyPageView* PartyPageView::create(const std::vector<UserPartyValueEx>& parties, Owner owner) {
    return engine::createObject<PartyPageView>(parties, std::move(owner));
}

bool PartyPageView::init(const std::vector<UserPartyValueEx>& parties, Owner owner) {
    const float scale = engine::Director::shared().contentScaleFactor();
    // Divided by the content scale: at a factor of 2 the view is half of kViewSize in each
    // direction.
    const engine::Size size{kViewSize.width / scale, kViewSize.height / scale};
    // Stored before the base init, since csbDataConvert refuses an index outside parties_ and a
    // page filled during that init would stay blank.
    parties_ = parties;
    owner_ = std::move(owner);
    // One party pages nowhere: no loop, whose copies of the page would stand beside it.
    paging_ = parties_.size() >= 2;
    if (!CSPageView::init(kPageFile, size, 0, paging_, false)) return false;
    setAnchorIgnoredForPosition(false);
    setAnchor({0.5f, 0.5f});
    return true;
}

// Slots count from 1 in the layout, so slot 1 is "chara01"; loops that count from 0 add 1 before
// calling.
std::string PartyPageView::slotName(int slot) {
    char name[16];
    std::snprintf(name, sizeof name, "chara%02d", slot);
    return name;
}

engine::Rect PartyPageView::worldBox(const engine::Node* node) const {
    const engine::Size& size = node->contentSize();
    const engine::Vec2 low = node->toWorldSpace({0, 0});
    const engine::Vec2 high = node->toWorldSpace({size.width, size.height});
    // Takes the lower of the two corners and the absolute distance, so a flipped node still gives
    // a usable box: corners at x 300 and 100 make a box from 100 with width 200.
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

void PartyPageView::onEnter() {
    CSPageView::onEnter();
    // Coming back from the pushed picker enters the view again, and this frees the taps that
    // callbackCharaTouch had locked.
    tapBusy_ = false;
}

const UserPartyValueEx& PartyPageView::getCurrentParty() const {
    // An index outside the parties yields this shared empty party, so callers need no null test.
    // Callers that edit take a copy and hand it to setCurrentParty.
    static const UserPartyValueEx empty;
    const int index = getPageIndex();
    if (index < 0 || index >= static_cast<int>(parties_.size())) return empty;
    return parties_[static_cast<size_t>(index)];
}

void PartyPageView::setCurrentParty(const UserPartyValueEx& party) {
    const int index = getPageIndex();
    if (index >= 0 && index < static_cast<int>(parties_.size())) parties_[static_cast<size_t>(index)] = party;
}

CSLoaderEx* PartyPageView::shownPage() const {
    // This is the index of the panel in the view; parties_ is indexed with getPageIndex() instead,
    // so the two should not be exchanged.
    engine::ui::Panel* page = pageAt(static_cast<size_t>(currentPageIndex()));
    return page ? CSPageView::layoutOf(page) : nullptr;
}

// ---- pages ----

void PartyPageView::csbDataConvert(CSLoaderEx* page, int pageIndex) {
    if (!page || pageIndex < 0 || pageIndex >= static_cast<int>(parties_.size())) return;
    const UserPartyValueEx& party = parties_[static_cast<size_t>(pageIndex)];
    const std::vector<int> members = party.getIdList();
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = slotName(i + 1);
        engine::Node* slot = page->searchChild(name);
        if (!slot) continue;
        // Clears the character of an earlier fill; without this a rebuilt page would stack views.
        slot->removeChildByTag(kCharaTag);
        const int uId = i < static_cast<int>(members.size()) ? members[static_cast<size_t>(i)] : 0;
        if (uId != 0) {
            const UserCharacterValueEx* member = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
            if (CharaView* view = CharaView::create(member->character_id(), 1, false)) {
                view->setTag(kCharaTag);
                page->addChildCenter(name, view);
                view->setScale(CharaView::kCharaScale * kCharaScaleRate);
                // Comes after addChildCenter, which places the view and would undo the raise.
                view->setPositionY(view->contentSize().height / kRaiseRate);
            }
        }
        setPedestal(page, name, uId);
        engine::Node* pedestal = page->searchChild(name + ".pedestal");
        if (!pedestal) continue;
        // A rebuilt page binds its pedestals anew.
        engine::Director::shared().eventDispatcher().removeEventListenersForTarget(pedestal, false);
        std::shared_ptr<TouchUtils> touch = page->setTouchEventNode(name + ".pedestal", false);
        if (!touch) continue;
        // Limits the pedestal's touches to the box of the whole view. The box is measured in world
        // space, so it is taken only once the view has a parent.
        if (parent()) touch->setTouchArea(worldBox(this));
        // The tap hears the slot counted from 1, the hold just below counted from 0; each callback
        // checks its range accordingly.
        touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, i](engine::Node* node) { callbackCharaTouch(node, i + 1); });
        touch->setKeepTouchCallbackFunc([this, i](engine::Node* node) { callbackCharaTouchLong(node, i); }, kKeepTouchSeconds);
    }
    pageLayouts_[pageIndex] = page;
}

// Draws the slot for the id given, not for the one in the party, which lets a drag show the slot
// as empty while the party still holds the member.
void PartyPageView::setPedestal(CSLoaderEx* page, const std::string& slotName, int uId) {
    if (!page) return;
    const UserCharacterValueEx* character = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
    const CharacterMasterValueEx* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(character->character_id());
    const int kind = uId == 0 ? 0 : master->kind();
    // A kind outside 0 to 5 falls back to the empty pedestal, so the index stays inside the table.
    page->replaceSprite(slotName + ".pedestal", kPedestalImages[kind >= 0 && kind <= 5 ? kind : 0]);
    const std::string font1 = slotName + ".font_image01";
    const std::string level = slotName + ".level_image";
    const std::string font2 = slotName + ".font_image02";
    const std::string cost = slotName + ".cost_image";
    for (const std::string& path : {font1, level, font2, cost}) {
        // The loops of an earlier fill must end first. On an emptied slot they would keep showing
        // the labels again, and on a filled one they would run against the new loops.
        if (engine::Node* node = page->searchChild(path)) node->stopAllActions();
    }
    if (uId == 0) {
        page->setVisibleFromNameList({slotName + ".pedestal.rarity", font1, level, font2, cost, slotName + ".element"},
                                     false, true);
        return;
    }
    // font1, font2 and cost are left out, because the loops started below set their visibility.
    page->setVisibleFromNameList({slotName + ".pedestal.rarity", level, slotName + ".element"}, true, true);
    if (master->rarity() >= 1 && master->rarity() <= 5) {
        page->replaceSprite(slotName + ".pedestal.rarity", kRarityImages[master->rarity() - 1]);
    }
    setNumber(page->searchChild(level), character->lv());
    setNumber(page->searchChild(cost), master->cost());
    // Level and cost share one place in turn: the level pair starts shown, the cost pair hidden,
    // and with equal times they swap together.
    for (const auto& [path, shownFirst] : {std::pair{font1, true}, {level, true}, {font2, false}, {cost, false}}) {
        if (engine::Node* node = page->searchChild(path)) node->runAction(alternate(shownFirst, kStatusSwapSeconds));
    }
    if (master->element() >= 1 && master->element() <= 6) {
        page->replaceSprite(slotName + ".element", kElementImages[master->element() - 1]);
    }
}

// ---- taps ----

void PartyPageView::callbackCharaTouch(engine::Node*, int slot) {
    // tapBusy_ holds off a second tap while the picker is on its way.
    if (!isTouchEnabled() || tapBusy_ || charaMove_) return;
    tapBusy_ = true;
    UserPartyValueEx copy = getCurrentParty();
    const std::vector<int> members = copy.getIdList();
    if (slot < 1 || slot > static_cast<int>(members.size())) {
        tapBusy_ = false;
        return;
    }
    const int uId = members[static_cast<size_t>(slot - 1)];
    // The slot is emptied in the copy first, so isRegisterable judges each character against the
    // party without the member about to be replaced.
    copy.setCharacterID(slot, 0, true);
    bool occupied = uId != 0;
    if (copy.party_id() == kEvolutionPartyId) {
        const int evolving = UserCharacter::getOrCreate()->getEvolutionProgUID();
        // In the evolution party the evolving character's slot cannot be changed; its other slots
        // open in the occupied mode even when they are empty.
        if (uId == evolving) {
            // Nothing opens, so nothing will clear the flag on the way back.
            tapBusy_ = false;
            return;
        }
        occupied = true;
    }
    CharacterListScene::InitData data;
    // Characters that may not join are still listed, blocked under a label that tells the reason;
    // those in the invasion list are handed over as hidden instead.
    for (const auto& [id, row] : UserCharacter::getOrCreate()->getValue()) {
        switch (copy.isRegisterable(id, slot, true)) {
            case UserPartyValueEx::kRegistInOtherSlot: data.addBlockUid(id, CharaList::kLabelInUse); break;
            case UserPartyValueEx::kRegistCostOver: data.addBlockUid(id, CharaList::kLabelCostOver); break;
            case UserPartyValueEx::kRegistSameRoot: data.addBlockUid(id, CharaList::kLabelSameLine); break;
            default: break;
        }
    }
    data.hideUid = UserInvasion::getOrCreate()->getCharaList();
    // The member goes back in before the count below, which would otherwise miss it.
    copy.setCharacterID(slot, uId, false);

    CharacterListScene::ShowMode mode = occupied ? CharacterListScene::kShowModePartySlot : CharacterListScene::kShowModeSelect;
    // The first party's last member gets the plain select mode although the slot is occupied: with
    // one member set, tapping it gives kShowModeSelect, with two it gives kShowModePartySlot.
    if (copy.party_id() == kFirstPartyId && copy.getSetCharacterCnt() == 1) mode = CharacterListScene::kShowModeSelect;
    lastPickerMode_ = mode;
    lastPickerData_ = data;
    engine::Scene* picker = CharacterListScene::createScene(
        mode, 1, [this, slot](const std::vector<int>& uIds) { callbackCharaSelect(uIds, slot); }, data);
    if (picker) SceneBase::pushSwitchScene(picker, kTransitionAnimationLoading);
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
}

void PartyPageView::callbackCharaSelect(const std::vector<int>& uIds, int slot) {
    // An empty answer means 0 and empties the slot.
    const int uId = uIds.empty() ? 0 : uIds.front();
    UserPartyValueEx copy = getCurrentParty();
    copy.setCharacterID(slot, uId, true);
    setCurrentParty(copy);
    UserCharacter* roster = UserCharacter::getOrCreate();
    // The request is sent only while the character still carries its new flag, and not for an
    // emptied slot.
    if (uId != 0 && roster->getValueFromPrimaryKey(uId)->new_flag()) roster->newConfRequest(uId);
    if (owner_.memberChosen) owner_.memberChosen();
    if (owner_.partyChanged) owner_.partyChanged(copy.party_id());
    if (CSLoaderEx* page = shownPage()) csbDataConvert(page, getPageIndex());
}

// The slot counts from 0 here, unlike in callbackCharaTouch. Empty slots open nothing.
void PartyPageView::callbackCharaTouchLong(engine::Node*, int slot) {
    if (charaMove_) return;
    const std::vector<int> members = getCurrentParty().getIdList();
    if (slot < 0 || slot >= static_cast<int>(members.size()) || members[static_cast<size_t>(slot)] == 0) return;
    const UserCharacterValueEx row = *UserCharacter::getOrCreate()->getValueFromPrimaryKey(members[static_cast<size_t>(slot)]);
    if (engine::Scene* detail = CharacterDetailScene::createScene(row, true)) {
        SceneBase::pushSwitchScene(detail, kTransitionAnimationLoading);
    }
}

// ---- member change ----

bool PartyPageView::setCharaMove(bool move) {
    // Refused during a drag, since finishDrag still needs the mode and the pedestals. The caller
    // learns it from the false result.
    if (dragging_) return false;
    charaMove_ = move;
    pedestals_.clear();
    if (!move) return true;
    if (CSLoaderEx* page = shownPage()) {
        // A pedestal that was not found is kept as null, so that the position in pedestals_ stays
        // equal to the slot.
        for (int i = 0; i < kSlots; ++i) pedestals_.push_back(page->searchChild(slotName(i + 1) + ".pedestal"));
    }
    return true;
}

bool PartyPageView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // With a single party the touch is refused, so the page cannot be pulled about.
    if (!charaMove_) return paging_ && CSPageView::onTouchBegan(touch, event);
    if (dragging_) return false;
    CSLoaderEx* page = shownPage();
    if (!page) return false;
    for (size_t i = 0; i < pedestals_.size(); ++i) {
        engine::Node* pedestal = pedestals_[i];
        if (!pedestal || !worldBox(pedestal).contains(touch->location())) continue;
        engine::Node* slot = pedestal->parent();
        engine::Node* view = slot ? slot->childByTag(kCharaTag) : nullptr;
        // An empty slot has no character to pick up.
        if (!view) continue;
        // Leaving the parent could drop the last reference; the handle keeps the view alive until
        // it has its new parent.
        engine::Handle<engine::Node> held(view);
        engine::Node* layer = slot->parent();
        // Measured while the view still has its parent, then converted to the layer, so the
        // character does not jump when picked up.
        const engine::Vec2 world = view->parent()->toWorldSpace(view->position());
        view->removeFromParent(false);
        view->setPosition(layer->toNodeSpace(world));
        // Placed beside the slot and one step above it; the tag goes along.
        layer->addChild(view, slot->localZ() + 1, kCharaTag);
        dragView_ = view;
        dragSlot_ = static_cast<int>(i);
        lastPoint_ = touch->location();
        dragging_ = true;
        // The slot looks empty during the drag, but the party is unchanged until the drop.
        setPedestal(page, slotName(dragSlot_ + 1), 0);
        return true;
    }
    return false;
}

void PartyPageView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!charaMove_) {
        CSPageView::onTouchMoved(touch, event);
        return;
    }
    if (!dragging_ || !dragView_) return;
    const engine::Vec2 point = touch->location();
    // Moves by the step since the last point and not to the finger, so the character stays held
    // where it was grabbed: from x 100 to 130 it shifts by 30.
    dragView_->setPosition(dragView_->position() + (point - lastPoint_));
    lastPoint_ = point;
}

void PartyPageView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!charaMove_) {
        CSPageView::onTouchEnded(touch, event);
        return;
    }
    finishDrag(touch->location(), true);
}

void PartyPageView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!charaMove_) {
        CSPageView::onTouchCancelled(touch, event);
        return;
    }
    // A cancelled touch only puts the character back; no members are swapped.
    finishDrag(touch->location(), false);
}

void PartyPageView::finishDrag(const engine::Vec2& point, bool swap) {
    if (!dragging_) return;
    CSLoaderEx* page = shownPage();
    const int origin = dragSlot_;
    if (dragView_ && page) {
        // The view returns to its own slot before any swap. A rebuild removes characters by
        // looking inside the slots, so one left on the layer would remain there beside its new
        // copy.
        engine::Handle<engine::Node> held(dragView_);
        const std::string name = slotName(origin + 1);
        dragView_->removeFromParent(false);
        if (engine::Node* slot = page->searchChild(name)) {
            // The same raise as in csbDataConvert, so the character lands where it stood.
            dragView_->setPosition(0, dragView_->contentSize().height / kRaiseRate);
            slot->addChild(dragView_, 0, kCharaTag);
        }
        const std::vector<int> members = getCurrentParty().getIdList();
        // Drawn from the party, which still holds the old order, and so undoes the empty look
        // given at the start of the drag.
        setPedestal(page, name, origin < static_cast<int>(members.size()) ? members[static_cast<size_t>(origin)] : 0);
    }
    dragging_ = false;
    dragView_ = nullptr;
    dragSlot_ = -1;
    if (!swap) return;
    for (size_t i = 0; i < pedestals_.size(); ++i) {
        // Any drop outside the pedestals swaps nothing, and one on the character's own pedestal
        // ends in replaceChara's first test.
        if (pedestals_[i] && worldBox(pedestals_[i]).contains(point)) replaceChara(static_cast<int>(i), origin);
    }
}

void PartyPageView::replaceChara(int a, int b) {
    if (a == b) return;
    UserPartyValueEx copy = getCurrentParty();
    std::vector<int> members = copy.getIdList();
    if (a < 0 || b < 0 || a >= static_cast<int>(members.size()) || b >= static_cast<int>(members.size())) return;
    // An id of 0 moves like any other, so dropping on an empty slot moves the member there: 11,
    // 12, 0 with slots 2 and 0 becomes 0, 12, 11.
    std::swap(members[static_cast<size_t>(a)], members[static_cast<size_t>(b)]);
    copy.setIdList(members);
    // setCharacterID counts slots from 1, the list from 0.
    for (size_t i = 0; i < members.size(); ++i) copy.setCharacterID(static_cast<int>(i) + 1, members[i], false);
    setCurrentParty(copy);
    if (CSLoaderEx* page = shownPage()) csbDataConvert(page, getPageIndex());
    // Only partyChanged is told here; memberChosen belongs to a pick from the list, and a swap
    // brings in nobody new.
    if (owner_.partyChanged) owner_.partyChanged(copy.party_id());
}

void PartyPageView::pageViewCallback(engine::ui::PageView* sender, engine::ui::PageViewEvent type) {
    CSPageView::pageViewCallback(sender, type);
}
