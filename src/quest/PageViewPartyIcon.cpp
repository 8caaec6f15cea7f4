/*
 * Fills the strip of party pages with member icons and turns touches on them into scene changes.
 * Page 0 stands for party 1, page 1 for party 2 and so on, except in an evolution quest, whose
 * single page shows party kEvolutionPartyId. The evolution flag is not stored here but read from
 * StoryManager whenever it matters, so it has to stay the same while the strip is in use.
 */
#include "quest/PageViewPartyIcon.h"

#include "core/SceneBase.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "quest/CharacterDetailRoute.h"
#include "quest/StoryManager.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/IconLevelSprite.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

bool evolutionQuest() { return StoryManager::getOrCreate()->_evolutionQuestFlg; }

}  // namespace

bool PageViewPartyIcon::init() {
    int startPage = 0;
    if (!evolutionQuest()) {
        const UserDataValueEx* user = UserData::getOrCreate()->getValue();
        // Party ids count from 1 and pages from 0: party 3 opens page 2, and without a user record
        // the strip opens on page 0.
        startPage = (user ? user->getPartyId() : 1) - 1;
    }
    if (!CSPageView::init(kPageFile, kViewSize, startPage, false, false)) return false;
    setPosition(kPosition);
    // A fifth of the view's width, here 300 / 5 = 60.
    setCustomScrollThreshold(kViewSize.width / 5);
    return true;
}

int PageViewPartyIcon::createPageNumber() { return evolutionQuest() ? 1 : kPageCount; }

void PageViewPartyIcon::csbDataConvert(CSLoaderEx* page, int pageIndex) {
    if (!page) return;
    const int partyId = evolutionQuest() ? kEvolutionPartyId : pageIndex + 1;
    const std::vector<int> members = UserParty::getOrCreate()->getValueFromPrimaryKey(partyId)->getIdList();
    for (size_t i = 0; i < members.size(); ++i) {
        const int uId = members[i];
        // A uId of 0 is an empty place: its slot stays as the layout has it and gets no touch
        // handlers.
        if (uId == 0) continue;
        engine::Node* slot = page->searchChild("icon" + std::to_string(i + 1));
        if (!slot) continue;
        // Filling a page again must not stack a new level sprite on the one added before.
        slot->removeAllChildren();
        const UserCharacterValueEx* member = UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId);
        const std::string path = "icon" + std::to_string(i + 1);
        if (CharaIconSprite* icon = CharaIconSprite::create(member->character_id(), false, 0)) page->replaceSprite(path, icon);
        if (IconLevelSprite* level = IconLevelSprite::create(member->lv())) level->addParent(slot);
        // The node's listener keeps the helper alive.
        std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(slot, false);
        if (!touch) continue;
        // The handlers remember the page they were made for, which editParty and showCharacter
        // compare with the page in view.
        touch->setTouchCallbackFunc(TouchBase::ShortTouch, [this, pageIndex](engine::Node*) { editParty(pageIndex); });
        touch->setKeepTouchCallbackFunc([this, pageIndex, uId](engine::Node*) { showCharacter(pageIndex, uId); },
                                        kKeepTouchSeconds);
    }
}

void PageViewPartyIcon::editParty(int pageIndex) {
    // A touch that lands on a neighbouring page during a swipe does nothing.
    if (pageIndex != currentPageIndex()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    UserData::getOrCreate()->setPartyIdRequest(pageIndex + 1);
    const int kind = evolutionQuest() ? UserParty::kUsePartyKindEvolution : UserParty::kUsePartyKindNormal;
    SceneBase::replaceScene(kPartyEditScreen, {{"kind", engine::Value(kind)}, {"return", engine::Value(kReturnToDeparture)}},
                            kTransitionAnimationLoading);
}

void PageViewPartyIcon::showCharacter(int pageIndex, int uId) {
    // The same guard as in editParty, since a long press can also land on a page that is not the
    // current one.
    if (pageIndex != currentPageIndex()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    // The record is dereferenced directly, so the member shown when the page was filled must still
    // be in UserCharacter.
    CharacterDetailRoute::push(*UserCharacter::getOrCreate()->getValueFromPrimaryKey(uId), true);
}
