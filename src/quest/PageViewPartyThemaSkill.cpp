/*
 * Shows the theme skills of the parties of one kind, one page per party. init stores the kind
 * before anything else, because createPageNumber, which it calls to limit the start page, and
 * csbDataConvert both depend on it.
 */
#include "quest/PageViewPartyThemaSkill.h"

#include <algorithm>

#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserData.h"
#include "ui/CSLoaderEx.h"

bool PageViewPartyThemaSkill::init(UserParty::UsePartyKind kind) {
    kind_ = kind;
    const UserDataValueEx* user = UserData::getOrCreate()->getValue();
    // Party 5 gives page 4; a kind with two pages limits that to page 1. With no pages at all the
    // inner max keeps the upper bound at 0, as clamp needs bounds in order.
    int startPage = (user ? user->getPartyId() : 1) - 1;
    // The player's party chooses the page whatever the kind; a kind with fewer pages shows its last.
    startPage = std::clamp(startPage, 0, std::max(0, createPageNumber() - 1));
    if (!CSPageView::init(kPageFile, kViewSize, startPage, false, false)) return false;
    setPosition(kPosition);
    return true;
}

int PageViewPartyThemaSkill::createPageNumber() { return UserParty::getOrCreate()->getPartySizeFromKind(kind_); }

void PageViewPartyThemaSkill::csbDataConvert(CSLoaderEx* page, int pageIndex) {
    if (!page) return;
    // The parties of a kind have consecutive ids: if the first were 20, page 2 would show party
    // 22.
    const int partyId = UserParty::getOrCreate()->getFirstPartyId(kind_) + pageIndex;
    const std::vector<int> skills = UserParty::getOrCreate()->getValueFromPrimaryKey(partyId)->getThemaSkillList();
    for (size_t i = 0; i < skills.size(); ++i) {
        // An empty place keeps its frame's layout text. Frames count from 1, so skills[0] is
        // written to "frame1".
        if (skills[i] == 0) continue;
        const auto* skill = ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(skills[i]);
        const std::string frame = "frame" + std::to_string(i + 1);
        page->setLabelString(frame + ".name", skill->name());
        page->setLabelString(frame + ".simple_comment", skill->simple_comment());
    }
}
