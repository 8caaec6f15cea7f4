/*
 * Sets up the quest popups on top of CSPopup, with the layout path derived from the popup's name.
 * Each init calls initQuestPopup first and gives up with false if that fails, since the buttons
 * and labels it goes on to set belong to the loaded layout.
 */
#include "quest/QuestPopup.h"

#include "data/ini/QuestOriginalDeckBonusIni.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "ui/CharaView.h"

std::string QuestPopup::layoutOf(const std::string& name) { return "csb/story/" + name + ".csb"; }

bool QuestPopup::initQuestPopup(const std::string& name, const std::vector<std::string>& buttons) {
    return CSPopup::init(layoutOf(name), kPanel, buttons);
}

bool PopUpBattleEsotericError::init() {
    if (!initQuestPopup("PopUpBattleEsotericError", {"skip_button", "cancel_button"})) return false;
    setCommonButtonCallbackShort("skip_button", [](engine::Node*) {});
    setCloseButtonCallback("cancel_button");
    return true;
}

bool PopUpOriginalDeckBonus::init() {
    if (!initQuestPopup("PopUpOriginalDeckBonus", {"close_button"})) return false;
    const UserDataValueEx* user = UserData::getOrCreate()->getValue();
    const UserPartyValueEx* party = UserParty::getOrCreate()->getValueFromPrimaryKey(user ? user->getPartyId() : 0);
    const std::vector<int> bonus = party->getOriginalDeckBonusUIDList();
    const size_t members = party->getIdList().size();
    int total = 0;
    // Slots count from 1 to match the numbered nodes, hence the n - 1 into the list. With five
    // members and two bonus characters, slots 1 and 2 get a name and a view, and slots 3 to 5 get
    // an empty name.
    for (size_t n = 1; n <= members; ++n) {
        std::string name;
        if (n <= bonus.size()) {
            const int characterId = UserCharacter::getOrCreate()->getValueFromPrimaryKey(bonus[n - 1])->character_id();
            name = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId)->name();
            // Points are added before the view is created, so the total does not depend on the
            // view.
            total += QuestOriginalDeckBonusIni::getOrCreate()->getFriendPoint(characterId);
            if (CharaView* view = CharaView::create(characterId, 0, false)) {
                view->GotoAndPlayMovie("wait");
                addChildCenter("background.chara" + std::to_string(n), view);
            }
        }
        setLabelString("background.character_name" + std::to_string(n), name);
    }
    setLabelStringFromInt("background.get_data.point", total);
    return true;
}
