/*
 * Drives the party editor with injected touches and checks its layout texts, the party it holds
 * and the requests that reached the test server. The editor tests open a PartyScene through
 * editor(), act on it with the fixture's helpers, and let frames run before reading a result,
 * because screens, popups and panels change over several frames. Edits gather in
 * getChangedPartyIds() and are sent when the editor is left, so sentPartyIds() stays empty until
 * then. A derived fixture overrides account() to run the same helpers under a lower cost limit.
 */
#include "CharacterTestSupport.h"
#include "character/CharacterListScene.h"
#include "character/CostOverPopup.h"
#include "character/PartyDetailPopup.h"
#include "character/PartyPageView.h"
#include "character/PartyScene.h"
#include "character/ThemeSelectPullDown.h"
#include "data/user/UserParty.h"
#include "ui/ListViewEx.h"

namespace {

using charatest::CharacterScreenTest;

// A party's members and themes go to the first address, the id of the party the player chose goes
// to the second. Both requests carry a party_id, which lets sentPartyIds() read them alike.
constexpr const char* kPartyConf = "/item_data/character/party_conf.php";
constexpr const char* kPartyId = "/user/update_user_data_party_id.php";
using charatest::kNewConf;

// The party editor as the player of the account `parties` meets it: parties 1 to 10 (the chosen
// one 3), party 12 with a running evolution, the cost limit 40.
class PartySceneTest : public CharacterScreenTest {
protected:
    void SetUp() override {
        setUpScreens();
        // A fatal assertion inside setUpScreens() returns from that function alone, so without
        // this check play() would run on a half-built fixture.
        if (HasFatalFailure()) return;
        makers.install({"quest-leave"});
        play(account());
    }
    // Virtual so that a derived fixture can switch accounts. SetUp() runs after construction is
    // complete, so the override is the one it calls.
    virtual const char* account() const { return "parties"; }
    // With both defaults the editor shows the numbered parties and its way out leads home. Callers
    // check the result for null before they use it.
    PartyScene* editor(int kind = 0, int returnKind = 0) {
        return open<PartyScene>("party", {{"kind", engine::Value(kind)}, {"return", engine::Value(returnKind)}});
    }
    // Asked for again on each call because turning a page changes which layout is on view; a
    // pointer kept across pageTo() could still name the earlier party's page.
    static CSLoaderEx* page(PartyScene* screen) { return screen->getPageView()->shownPage(); }
    // Slots count from 1, so slot 4 gives the path "chara04.pedestal". The fixed "0" limits this
    // to one-digit slots, which is enough for five members.
    void tapSlot(PartyScene* screen, int slot) {
        tap(page(screen), "chara0" + std::to_string(slot) + ".pedestal");
        frames.step();
    }
    // Taps a slot and waits for the picker it pushes.
    CharacterListScene* pickerFor(PartyScene* screen, int slot) {
        tapSlot(screen, slot);
        CharacterListScene* picker = nullptr;
        // The picker can be the running screen before its layout exists, so the wait asks for
        // both. EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value; the callers' own null check stops the test instead.
        EXPECT_TRUE(stepUntil([&] { return (picker = running<CharacterListScene>()) && picker->getLayout(); }));
        settle();
        return picker;
    }
    // Seeing the editor as the running screen is not enough: while a switch is in progress
    // SwitchScene::_sceneInstance is still set, and a tap made then would fall into the
    // transition.
    bool backTo(PartyScene* screen) {
        return stepUntil([screen] { return runningScreen() == screen && SwitchScene::_sceneInstance == nullptr; });
    }
    void pageTo(PartyScene* screen, int partyId) {
        // The direction is worked out again before every tap, so going from party 3 to party 1
        // takes two taps on the back button. The cap of 12 makes a button that does not page end
        // in the assertion below rather than in an endless loop.
        for (int i = 0; i < 12 && screen->getCurrentParty().party_id() != partyId; ++i) {
            const bool next = partyId > screen->getCurrentParty().party_id();
            tap(screen->getLayout(), next ? "page_next_button" : "page_back_button");
            settle(0.4f);
        }
        ASSERT_EQ(screen->getCurrentParty().party_id(), partyId);
    }
    void leave(PartyScene* screen) {
        // The visible way out depends on the return kind, return_home_button or
        // return_back_button, so the name is asked of the screen.
        tap(screen->getLayout(), screen->getReturnButtonName());
        ASSERT_TRUE(waitForIdle());
        settle();
    }
    std::vector<int> sentPartyIds() const {
        // Packs two kinds of request into one list in order of arrival: a saved party keeps its
        // id, the party choice is negated. {1, 3, -1} therefore means that parties 1 and 3 were
        // saved and party 1 was then chosen. This works because the party ids are above zero.
        // Requests to other addresses are left out.
        std::vector<int> ids;
        for (const auto& request : server->received()) {
            if (request.path == kPartyConf || request.path == kPartyId) {
                ids.push_back(qfn::JSON::decodeObjectFromString(request.data).at("party_id").asInt() *
                              (request.path == kPartyId ? -1 : 1));
            }
        }
        return ids;
    }
    static engine::Vec2 panelAt(PartyScene* screen, const std::string& path) {
        return screen->getLayout()->searchChild(path)->position();
    }
};

TEST_F(PartySceneTest, OpensOnTheChosenPartyAndReportsANewChoiceOnLeavingWithoutEdits) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // Pages count from 0 and parties from 1, so party 3 is page 2.
    EXPECT_EQ(screen->getPageView()->getPageIndex(), 2);
    EXPECT_EQ(text(layout, "party_no.text"), "パーティ3");
    // Party 3 costs exactly the limit. Together with the successful leaving at the end, this pins
    // the rule that a cost equal to the limit is allowed and only a higher one holds the player.
    EXPECT_EQ(text(layout, "theme.cost_frame.now"), "40");
    EXPECT_EQ(text(layout, "theme.cost_frame.max"), "40");
    EXPECT_EQ(text(layout, "theme.theme01.name"), "騎士団の誓い");
    EXPECT_EQ(text(layout, "theme_setting.theme03.button.name"), "精霊の囁き");
    EXPECT_TRUE(shown(layout, "return_home_button"));
    EXPECT_FALSE(shown(layout, "return_back_button"));
    EXPECT_TRUE(shown(layout, "page_next_button"));
    shoot("party-normal");

    tap(layout, "page_next_button");
    settle(0.4f);
    EXPECT_EQ(text(layout, "party_no.text"), "パーティ4");
    EXPECT_EQ(text(layout, "theme.cost_frame.now"), "20");
    EXPECT_EQ(text(layout, "theme.theme01.name"), "");
    leave(screen);
    ASSERT_EQ(makers.count("home"), 1) << "parties at exactly the limit (5 and 7) do not hold the player";
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 1);
    // Turning the page is enough to change the choice. No positive id appears because no party was
    // edited.
    EXPECT_EQ(sentPartyIds(), (std::vector<int>{-4}));
}

TEST_F(PartySceneTest, EditedPartiesAreSavedInOrderOnlyWhenTheEditorIsLeft) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    // Party 3: its fourth member goes through the picker's remove button.
    CharacterListScene* picker = pickerFor(screen, 4);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(shown(picker->getLayout(), "remove_button"));
    tap(picker->getLayout(), "remove_button");
    ASSERT_TRUE(backTo(screen));
    settle();
    // Removing a member leaves a 0 in its slot, and the member behind it stays in slot 5 instead
    // of moving up. The cost falls from 40 to 34, so the removed member accounted for 6.
    EXPECT_EQ(screen->getCurrentParty().getIdList(), (std::vector<int>{1, 2, 3, 0, 13}));
    EXPECT_EQ(text(screen->getLayout(), "theme.cost_frame.now"), "34");
    EXPECT_TRUE(sentPartyIds().empty()) << "the picker pushed over the editor saved nothing";

    // Party 1: the new character joins its empty second slot and loses its mark at once.
    pageTo(screen, 1);
    picker = pickerFor(screen, 2);
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(shown(picker->getLayout(), "remove_button")) << "an empty slot has nothing to remove";
    tapIcon(picker->getList(), 12);
    ASSERT_TRUE(backTo(screen));
    settle();
    EXPECT_EQ(screen->getCurrentParty().getIdList(), (std::vector<int>{1, 12, 0, 0, 0}));
    // Clearing the new mark is a request of its own and goes out as soon as the character is
    // picked, while the party save still waits. That is why the list of sent party ids is empty on
    // the next line.
    EXPECT_EQ(sent(kNewConf)["u_id"].asInt(), 12);
    EXPECT_TRUE(sentPartyIds().empty());
    EXPECT_EQ(screen->getChangedPartyIds(), (std::set<int>{1, 3}));

    leave(screen);
    // Party 3 was edited first, yet party 1 is saved first: the saves follow ascending ids, the
    // order of the set of changed parties. The choice comes last and is party 1, the one in view
    // on leaving.
    EXPECT_EQ(sentPartyIds(), (std::vector<int>{1, 3, -1}));
    // The second argument picks one of several requests to the same address by its position, so 0
    // is the save of party 1 and 1 that of party 3.
    EXPECT_EQ(sent(kPartyConf, 0)["list"].asString(), "1,12,0,0,0");
    EXPECT_EQ(sent(kPartyConf, 1)["list"].asString(), "1,2,3,0,13");
    EXPECT_EQ(sent(kPartyConf, 1)["skill_list"].asString(), "5601,5602,5603");
    EXPECT_EQ(UserParty::getOrCreate()->getValueFromPrimaryKey(3)->getIdList(), (std::vector<int>{1, 2, 3, 0, 13}));
    EXPECT_NE(UserParty::getOrCreate()->getAcceptedValue(1), nullptr);
    EXPECT_EQ(UserParty::getOrCreate()->getAcceptedValue(1)->getIdList(), (std::vector<int>{1, 12, 0, 0, 0}))
        << "the server took the save";
}

TEST_F(PartySceneTest, ThePickerBlocksWhatCannotJoinAndHidesTheInvasion) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    CharacterListScene* picker = pickerFor(screen, 5);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(shown(picker->getLayout(), "remove_button")) << "an occupied slot";
    const CharacterListScene::InitData& data = picker->getInitData();
    // A label that blocks nobody may have no entry in the map. Returning an empty list for it
    // gives a readable mismatch instead of a dereferenced end iterator.
    auto blocked = [&](CharaList::IconLabelType type) {
        auto it = data.blockUid.find(type);
        return it == data.blockUid.end() ? std::vector<int>() : it->second;
    };
    // Slot 5 is the one being refilled, so its present member 13 is not counted as in use; only
    // the other four are.
    EXPECT_EQ(blocked(CharaList::kLabelInUse), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(blocked(CharaList::kLabelSameLine), (std::vector<int>{9, 12})) << "roots of members 1 and 2";
    // The outgoing member frees 4, which leaves the others at 36. A newcomer of cost 4 lands on 40
    // and may join, one of cost 5 would make 41 and is blocked.
    EXPECT_EQ(blocked(CharaList::kLabelCostOver), (std::vector<int>{5, 6, 7, 8, 10, 11})) << "40 - 4 + more than 4";
    // Hiding and blocking are independent lists: 11 is also among the characters blocked for their
    // cost above.
    EXPECT_EQ(data.hideUid, (std::vector<int>{11}));
    touches.back();
    ASSERT_TRUE(backTo(screen));
    EXPECT_TRUE(screen->getChangedPartyIds().empty()) << "backing out changes nothing";

    // Party 1's only member cannot be removed.
    pageTo(screen, 1);
    picker = pickerFor(screen, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(shown(picker->getLayout(), "remove_button"));
    touches.back();
    ASSERT_TRUE(backTo(screen));
}

TEST_F(PartySceneTest, TheEvolutionPartyIsOneUnpagedPageWhoseEvolvingSlotOpensNothing) {
    PartyScene* screen = editor(UserParty::kUsePartyKindEvolution, PartyScene::kReturnKindQuestLeave);
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    // With a single party there is nothing to tell apart, so the title carries no number.
    EXPECT_EQ(text(layout, "party_no.text"), "パーティ");
    EXPECT_FALSE(screen->isSeveralParties());
    EXPECT_FALSE(shown(layout, "page_next_button"));
    EXPECT_FALSE(shown(layout, "page_back_button"));
    EXPECT_TRUE(shown(layout, "return_back_button"));
    EXPECT_FALSE(shown(layout, "return_home_button"));
    EXPECT_FALSE(screen->getPageView()->isPaging());

    // A drag over the view does not page.
    const engine::Vec2 centre = support::TouchInjector::centreOnScreen(screen->getPageView());
    // The drag covers 160 units from right to left through the middle of the view. Party 12 must
    // still be current afterwards.
    touches.drag(centre + engine::Vec2(80, 0), centre - engine::Vec2(80, 0));
    settle();
    EXPECT_EQ(screen->getCurrentParty().party_id(), 12);

    tapSlot(screen, 1);
    // Nothing is expected to happen, so there is no condition to wait for. The pause gives a
    // wrongly pushed picker time to appear before the running screen is compared.
    settle();
    EXPECT_EQ(runningScreen(), screen) << "the evolving character's slot opens nothing";
    // A tap on a slot marks the view busy while a picker opens. If the refused tap left that mark
    // set, the tap on slot 3 below would be ignored.
    EXPECT_FALSE(screen->getPageView()->isTapBusy()) << "and leaves the other slots usable";
    CharacterListScene* picker = pickerFor(screen, 3);
    ASSERT_NE(picker, nullptr) << "an empty slot of the evolution party";
    // This differs from the ordinary parties, where an empty slot hides the remove button.
    EXPECT_TRUE(shown(picker->getLayout(), "remove_button"));
    touches.back();
    ASSERT_TRUE(backTo(screen));
    EXPECT_FALSE(shown(page(screen), "chara03.pedestal.rarity")) << "an empty slot";
    EXPECT_FALSE(shown(page(screen), "chara03.level_image"));

    touches.back();
    settle();
    // The return kind handed to editor() decides this target; its maker was installed in SetUp()
    // so that the call could be counted.
    EXPECT_EQ(makers.count("quest-leave"), 1);
    EXPECT_TRUE(sentPartyIds().empty()) << "no party choice outside ordinary quests";
}

TEST_F(PartySceneTest, ThemeSettingMovesThePanelsAndFillsSlotsFromTheList) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* layout = screen->getLayout();
    tap(layout, "theme_button");
    EXPECT_EQ(screen->getMode(), PartyScene::kModeThemeSetting);
    EXPECT_FALSE(shown(layout, "back_button")) << "the buttons come when the panels have moved";
    // The panels need this time to arrive. The positions below are compared exactly, so reading
    // them during the move would give values in between.
    settle(0.4f);
    EXPECT_EQ(panelAt(screen, "theme"), engine::Vec2(-201.5f, 0));
    EXPECT_EQ(panelAt(screen, "party"), engine::Vec2(0, 0));
    EXPECT_EQ(panelAt(screen, "theme_setting"), engine::Vec2(262.25f, 0));
    EXPECT_TRUE(shown(layout, "leave_button"));
    EXPECT_TRUE(shown(layout, "back_button"));
    for (const char* hidden : {"theme_button", "detail_button", "change_button", "page_next_button", "return_home_button"}) {
        EXPECT_FALSE(shown(layout, hidden)) << hidden;
    }
    EXPECT_FALSE(screen->getPageView()->isTouchEnabled()) << "no paging in theme setting";
    shoot("party-theme-setting");

    // Slot 2 of A, B, C: the list holds what the members allow less A and C, nothing selected.
    tap(layout, "theme_setting.theme02.button");
    EXPECT_EQ(screen->getMode(), PartyScene::kModeThemeList);
    EXPECT_TRUE(shown(layout, "theme_select"));
    EXPECT_FALSE(shown(layout, "party"));
    ThemeSelectPullDown* list = screen->getThemePullDown();
    std::vector<int> listed;
    for (const auto& skill : list->entries()) listed.push_back(skill.skill_id());
    // Slots 1 and 3 hold 5601 and 5603, which are therefore left out. The slot's own theme 5602
    // stays in the list, but it is not preselected: the index remains -1 and the detail text is
    // empty.
    EXPECT_EQ(listed, (std::vector<int>{5602, 5604}));
    EXPECT_EQ(list->getSelectIndex(), -1);
    EXPECT_EQ(text(layout, ThemeSelectPullDown::kDetailText), "");
    settle(0.3f);
    touches.tapNode(list->cellAt(1));
    frames.step();
    // Index 1 is the second entry, theme 5604. An index refers to the filtered list, not to a
    // theme id.
    EXPECT_EQ(list->getSelectIndex(), 1);
    EXPECT_EQ(text(layout, ThemeSelectPullDown::kDetailText), "精霊使い2人でスキルゲージアップ");
    list->setSelectTheme(77);
    EXPECT_EQ(list->getSelectIndex(), 1) << "an id the list lacks changes nothing";
    list->setSelectIndex(-1);
    EXPECT_EQ(text(layout, ThemeSelectPullDown::kDescriptionText), "");

    // Deciding with nothing selected empties the slot.
    tap(layout, "decision_button");
    EXPECT_EQ(screen->getMode(), PartyScene::kModeThemeSetting);
    EXPECT_FALSE(shown(layout, "theme_select"));
    // An emptied theme slot becomes 0 and the third theme keeps its place, the same rule as for
    // members.
    EXPECT_EQ(screen->getCurrentParty().getThemaSkillList(), (std::vector<int>{5601, 0, 5603}));
    EXPECT_EQ(text(layout, "theme_setting.theme02.button.name"), "");
    EXPECT_EQ(screen->getChangedPartyIds(), (std::set<int>{3}));

    // The game's own choice fills the slots in its order and goes back to normal mode.
    const std::vector<int> leave = UserParty::getOrCreate()->getValueFromPrimaryKey(3)->getThemeLeave();
    ASSERT_EQ(leave.size(), 3u);
    tap(layout, "leave_button");
    EXPECT_EQ(screen->getMode(), PartyScene::kModeNormal);
    EXPECT_EQ(screen->getCurrentParty().getThemaSkillList(), leave);
    settle(0.4f);
    // Both panels are back where normal mode has them: theme moves from -201.5 to 0 and party from
    // 0 to 197.875.
    EXPECT_EQ(panelAt(screen, "theme"), engine::Vec2(0, 0));
    EXPECT_EQ(panelAt(screen, "party"), engine::Vec2(197.875f, 0));
    EXPECT_TRUE(shown(layout, "theme_button"));
    EXPECT_TRUE(shown(layout, "page_next_button"));
    EXPECT_TRUE(screen->getPageView()->isTouchEnabled());
}

TEST_F(PartySceneTest, MembersChangePlacesByDragging) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    pageTo(screen, 2);
    CSLoaderEx* layout = screen->getLayout();
    tap(layout, "change_button");
    ASSERT_EQ(screen->getMode(), PartyScene::kModeMemberChange);
    EXPECT_TRUE(shown(layout, "back_button"));
    EXPECT_FALSE(shown(layout, "change_button"));
    EXPECT_FALSE(shown(layout, "return_home_button"));
    auto at = [&](int slot) {
        return support::TouchInjector::centreOnScreen(page(screen)->searchChild("chara0" + std::to_string(slot) + ".pedestal"));
    };

    // The cases share one party and run in order, so each expected list starts from the result of
    // the one before. The first three leave {0, 1, 0, 0, 2} alone, the fourth moves member 1 to
    // slot 1, and the fifth swaps slots 5 and 1 into {2, 0, 0, 0, 1}. Reordering them breaks the
    // expectations. The target points are computed once, when the array is built, which holds
    // because the pedestals stay put while members move.
    const struct {
        const char* what;
        int from;
        engine::Vec2 to;
        std::vector<int> members;
    } cases[] = {
        {"onto its own slot", 2, at(2), {0, 1, 0, 0, 2}},
        {"outside every pedestal", 5, at(5) + engine::Vec2(0, 400), {0, 1, 0, 0, 2}},
        {"from an empty slot", 1, at(2), {0, 1, 0, 0, 2}},
        {"onto an empty slot", 2, at(1), {1, 0, 0, 0, 2}},
        {"onto a member", 5, at(1), {2, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touches.drag(at(c.from), c.to);
        // Leaves time for the dropped character to come to rest, so that isDragging() is read
        // after the drag has ended.
        settle(0.2f);
        EXPECT_FALSE(screen->getPageView()->isDragging());
        EXPECT_EQ(screen->getCurrentParty().getIdList(), c.members);
        EXPECT_EQ(screen->getCurrentParty().party_id(), 2) << "dragging does not page";
    }
    // Checks the picture as well as the ids: the character node, found by its tag, must hang under
    // the slot that now has a member and be gone from the one that was vacated.
    EXPECT_NE(page(screen)->searchChild("chara01")->childByTag(PartyPageView::kCharaTag), nullptr);
    EXPECT_EQ(page(screen)->searchChild("chara02")->childByTag(PartyPageView::kCharaTag), nullptr);
    // Two drags changed the party, but a set holds its id once, so leaving would save it a single
    // time.
    EXPECT_EQ(screen->getChangedPartyIds(), (std::set<int>{2}));

    tap(layout, "back_button");
    EXPECT_EQ(screen->getMode(), PartyScene::kModeNormal);
    EXPECT_TRUE(shown(layout, "change_button"));
    EXPECT_TRUE(shown(layout, "page_back_button"));
    EXPECT_FALSE(shown(layout, "back_button"));
}

TEST_F(PartySceneTest, LevelAndCostTakeTurnsEveryThreeSecondsLevelFirst) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    CSLoaderEx* slots = page(screen);
    EXPECT_TRUE(shown(slots, "chara01.font_image01"));
    EXPECT_TRUE(shown(slots, "chara01.level_image"));
    EXPECT_FALSE(shown(slots, "chara01.cost_image"));
    EXPECT_TRUE(shown(slots, "chara01.pedestal.rarity"));
    // One full turn. The three groups of checks see level, cost and level again, which shows that
    // the display alternates and does not just change once.
    settle(3.0f);
    EXPECT_FALSE(shown(slots, "chara01.level_image"));
    EXPECT_TRUE(shown(slots, "chara01.font_image02"));
    EXPECT_TRUE(shown(slots, "chara01.cost_image"));
    settle(3.0f);
    EXPECT_TRUE(shown(slots, "chara01.level_image"));
    EXPECT_FALSE(shown(slots, "chara01.cost_image"));
}

TEST_F(PartySceneTest, TheDetailPopupShowsThePartyInView) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    pageTo(screen, 2);
    tap(screen->getLayout(), "detail_button");
    settle();
    PartyDetailPopup* popup = screen->getDetailPopup();
    ASSERT_TRUE(popup->isOpen());
    const auto& blocks = popup->listView()->holder()->children();
    // Block 0 is the head; members follow in slot order and empty slots add no block. Slot 2 is
    // therefore block 1 and slot 5 is block 2.
    ASSERT_EQ(blocks.size(), 3u) << "the head and members of slots 2 and 5";
    auto block = [&](size_t i) { return dynamic_cast<CSLoaderEx*>(blocks[i]); };
    EXPECT_EQ(text(block(1), "chara.name.text"), "アルマ");
    EXPECT_EQ(text(block(2), "chara.name.text"), "ベリル");
    // The mean of 10 and 11 is 10.5 and is shown as 11, so the fraction is not simply cut off.
    EXPECT_EQ(text(block(0), "party_info.avg_level.num"), "11") << "levels 10 and 11";
    EXPECT_EQ(text(block(0), "party_info.sum_cost.now"), "18");
    EXPECT_EQ(text(block(0), "party_info.sum_cost.max"), "40");
    EXPECT_EQ(text(block(0), "party_info.element01.num"), "1");
    EXPECT_EQ(text(block(0), "party_info.element02.num"), "1");
    EXPECT_EQ(text(block(2), "chara.thema01.text"), "騎士団");
    shoot("party-detail");
    tap(popup, "close_button");
    settle();
    EXPECT_FALSE(popup->isOpen());

    // An empty party: the head alone, all zero.
    pageTo(screen, 6);
    tap(screen->getLayout(), "detail_button");
    settle();
    ASSERT_EQ(popup->listView()->holder()->children().size(), 1u);
    CSLoaderEx* head = dynamic_cast<CSLoaderEx*>(popup->listView()->holder()->children()[0]);
    // An average over no members must come out as 0 and not fail on a division by zero.
    for (const char* path : {"party_info.avg_level.num", "party_info.sum_cost.now", "party_info.sum_hp.num",
                             "party_info.element05.num"}) {
        EXPECT_EQ(text(head, path), "0") << path;
    }
    EXPECT_EQ(text(head, "theme_skill01.name"), "");
    touches.back();
    settle();
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(PartySceneTest, TheDepartureAndBattleOpenThePopupByNameForAPartyId) {
    ASSERT_TRUE(SceneFactory::hasPopupMaker("party-detail"));
    auto* popup = dynamic_cast<PartyDetailPopup*>(SceneFactory::createPopup("party-detail", {{"party_id", engine::Value(3)}}));
    ASSERT_NE(popup, nullptr);
    // The popup made by name has no parent yet. It has to be in the scene before it is opened to
    // be drawn and to receive the tap on its close button.
    scene->addChild(popup);
    EXPECT_FALSE(popup->isVisible()) << "made hidden";
    int closed = 0;
    // Set before opening, and counted instead of flagged, so that a second call for one closing
    // would show up as well.
    popup->_closedCallback = [&](CSPopup*) { ++closed; };
    static_cast<CSPopup*>(popup)->open();
    settle();
    const auto& blocks = popup->listView()->holder()->children();
    // The head and the five members of party 3, whose slots are all filled, so a block's index
    // equals its slot number here.
    ASSERT_EQ(blocks.size(), 6u);
    CSLoaderEx* serena = dynamic_cast<CSLoaderEx*>(blocks[3]);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(shown(serena, "chara.limit.limit0" + std::to_string(i) + ".icon")) << "limit_num 4: icon " << i;
    }
    EXPECT_FALSE(shown(dynamic_cast<CSLoaderEx*>(blocks[1]), "chara.limit.limit01.icon")) << "limit_num 0";
    EXPECT_TRUE(shown(serena, "chara.rarity04"));
    EXPECT_EQ(text(dynamic_cast<CSLoaderEx*>(blocks[0]), "theme_skill02.name"), "騎士団の結束");
    EXPECT_EQ(text(dynamic_cast<CSLoaderEx*>(blocks[0]), "theme_skill02.description"), "奥義+10");
    tap(popup, "close_button");
    settle();
    EXPECT_EQ(closed, 1) << "the battle reopens its menu here";

    // Party id 0: the player's chosen party.
    auto* chosen = dynamic_cast<PartyDetailPopup*>(SceneFactory::createPopup("party-detail", {{"party_id", engine::Value(0)}}));
    ASSERT_NE(chosen, nullptr);
    scene->addChild(chosen);
    static_cast<CSPopup*>(chosen)->open();
    settle();
    EXPECT_EQ(chosen->listView()->holder()->children().size(), 6u) << "party 3";
}

// The account `parties-over`: the same parties under the limit 35, so parties 3, 5 and 7 cost more.
class PartyCostOverTest : public PartySceneTest {
protected:
    // Party 3 costs 40, which just fits the parent fixture's limit but is 5 over this one, so the
    // editor opens with a party that already breaks the limit.
    const char* account() const override { return "parties-over"; }
};

TEST_F(PartyCostOverTest, APartyOverTheLimitHoldsThePlayerWhoseButtonsOnlyClose) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    CostOverPopup* popup = screen->getCostOverPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isGoToParty());
    // The popup is opened afresh for each button, because both are expected to do the same: close
    // it and leave the player in the editor.
    for (const char* button : {"party_button", "close_button"}) {
        SCOPED_TRACE(button);
        tap(screen->getLayout(), "return_home_button");
        settle();
        ASSERT_TRUE(popup->isOpen());
        tap(popup, button);
        settle();
        EXPECT_FALSE(popup->isOpen());
        EXPECT_EQ(runningScreen(), screen);
    }
    EXPECT_EQ(makers.count("home"), 0);

    // Left some other way, the edited party under the limit is saved though another is over.
    pageTo(screen, 1);
    CharacterListScene* picker = pickerFor(screen, 2);
    ASSERT_NE(picker, nullptr);
    tapIcon(picker->getList(), 6);
    ASSERT_TRUE(backTo(screen));
    settle();
    // A replacement started while the picker's own switch is unfinished would collide with it, so
    // that switch is waited out first.
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    // Replacing the scene from the test goes round the return button and its popup, so whatever is
    // saved here comes from the editor being left, not from the button.
    SceneBase::replaceScene(SceneBase::inPlainScene(charatest::BelowScreen::create()), kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([] { return running<charatest::BelowScreen>() != nullptr; }));
    ASSERT_TRUE(waitForIdle());
    // Party 3 is still over the limit but was not edited, so it does not hold back the save of
    // party 1 or the choice.
    EXPECT_EQ(sentPartyIds(), (std::vector<int>{1, -1}));
    EXPECT_EQ(sent(kPartyConf)["list"].asString(), "1,6,0,0,0");
}

TEST_F(PartyCostOverTest, AnEditedPartyOverTheLimitBlocksEverySave) {
    PartyScene* screen = editor();
    ASSERT_NE(screen, nullptr);
    // Party 3 (40) stays over the limit after a swap.
    tap(screen->getLayout(), "change_button");
    auto at = [&](int slot) { return support::TouchInjector::centreOnScreen(page(screen)->searchChild("chara0" + std::to_string(slot) + ".pedestal")); };
    // Swapping two members changes the order and not the sum. Party 3 counts as edited while its
    // cost stays at 40 against 35.
    touches.drag(at(1), at(2));
    settle(0.2f);
    ASSERT_EQ(screen->getChangedPartyIds(), (std::set<int>{3}));
    tap(screen->getLayout(), "back_button");
    // Moves to a party other than the chosen one, so there is a new choice that could be sent.
    // Without this step the empty list at the end would say nothing about the choice.
    pageTo(screen, 4);
    ASSERT_TRUE(waitForSwitch());
    SceneBase::_sceneReplaceScene = true;
    SceneBase::replaceScene(SceneBase::inPlainScene(charatest::BelowScreen::create()), kTransitionAnimationLoading);
    ASSERT_TRUE(stepUntil([] { return running<charatest::BelowScreen>() != nullptr; }));
    // Gives a late request time to arrive before the test claims that there was none.
    settle();
    EXPECT_TRUE(sentPartyIds().empty()) << "not even the party choice";
}

}  // namespace
