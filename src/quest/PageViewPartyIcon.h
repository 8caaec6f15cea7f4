#pragma once

#include "ui/CSPageView.h"

// The departure's strip of party pages, one page of member icons per party (the evolution
// quest's one party alone during an evolution quest). A short touch on a member of the page in
// view selects that party and opens the party editor; holding it opens the member's detail.
class PageViewPartyIcon : public CSPageView {
public:
    static constexpr const char* kPageFile = "csb/story/PageViewPartyIcon.csb";
    static constexpr engine::Size kViewSize{300, 65};
    static constexpr engine::Vec2 kPosition{14, 5};
    static constexpr int kPageCount = 10;
    static constexpr int kEvolutionPartyId = 12;
    static constexpr float kKeepTouchSeconds = 1.0f;
    // The party editor, above the quest flow (arguments "kind" and "return").
    static constexpr const char* kPartyEditScreen = "party";
    // The editor's way back to the departure screen.
    static constexpr int kReturnToDeparture = 1;

    static PageViewPartyIcon* create() { return engine::createObject<PageViewPartyIcon>(); }
    bool init() override;
    using CSPageView::init;
    PageViewPartyIcon() = default;

    int createPageNumber() override;
    void csbDataConvert(CSLoaderEx* page, int pageIndex) override;

    // What a member's touches do (the page must be in view).
    void editParty(int pageIndex);
    void showCharacter(int pageIndex, int uId);
};
