#pragma once

#include "data/user/UserParty.h"
#include "ui/CSPageView.h"

// The departure's strip of theme skills, one page per party of its kind, kept on the same page
// as the member icons by the departure screen.
class PageViewPartyThemaSkill : public CSPageView {
public:
    static constexpr const char* kPageFile = "csb/story/PageViewPartyThemaSkill.csb";
    static constexpr engine::Size kViewSize{415, 80};
    static constexpr engine::Vec2 kPosition{14, 67};

    static PageViewPartyThemaSkill* create(UserParty::UsePartyKind kind) {
        return engine::createObject<PageViewPartyThemaSkill>(kind);
    }
    bool init(UserParty::UsePartyKind kind);
    using CSPageView::init;
    PageViewPartyThemaSkill() = default;

    int createPageNumber() override;
    void csbDataConvert(CSLoaderEx* page, int pageIndex) override;
    UserParty::UsePartyKind kind() const { return kind_; }

private:
    UserParty::UsePartyKind kind_ = UserParty::kUsePartyKindNormal;
};
