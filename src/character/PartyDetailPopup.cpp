/*
 * Builds a scrolling summary of one party inside a common popup. init places the list and its
 * scroll bar once; both ways of opening end in reloadList, which empties the list, puts the head
 * block first and adds a block for each member. The head's figures are summed during the pass over
 * the members, so its labels are filled last, through the pointer kept from the start. The member
 * values come from the player's characters, the names, cost, rarity and themes from the master
 * tables.
 */
#include "character/PartyDetailPopup.h"

#include <cmath>

#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserParty.h"
#include "data/user/UserStatus.h"
#include "ui/CSLoaderEx.h"
#include "ui/ListViewEx.h"
#include "ui/MaskSprite.h"
#include "ui/ScrollBar.h"

namespace {

// The format must hold one integer conversion: "chara.rarity%02d" with 3 gives "chara.rarity03".
// Results over 63 characters would be cut short.
std::string numbered(const char* format, int number) {
    char path[64];
    std::snprintf(path, sizeof path, format, number);
    return path;
}

int partyCostLimit() {
    const UserStatusValueEx* status = UserStatus::getInstance()->getValue();
    // Without a status record the limit shows as 0.
    return status ? status->getPartyCost() : 0;
}

}  // namespace

PartyDetailPopup* PartyDetailPopup::create() { return engine::createObject<PartyDetailPopup>(); }

bool PartyDetailPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); }, true);
    _escapeKeyCallback = [this] { callbackClose(); };
    list_ = ListViewEx::create(kListViewSize, ListViewEx::Vertical);
    engine::Node* holder = searchChild("popup_frame.list_node");
    // The list node is required, since the list is placed in it; the scroll bar further down is
    // optional.
    if (!list_ || !holder) return false;
    // The anchor has to count for the position, or the list would not sit centred on its node.
    list_->setAnchorIgnoredForPosition(false);
    list_->setAnchor({0.5f, 0.5f});
    addChildCenter("popup_frame.list_node", list_);
    scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 5);
    // The bar goes beside the list, not into it, so emptying the list in reloadList leaves it in
    // place.
    if (scrollBar_) holder->addChild(scrollBar_);
    return true;
}

void PartyDetailPopup::open(const UserPartyValueEx& party) {
    reloadList(party);
    // The base must be named here. A plain open() would reach the override below, which calls this
    // method again, without end.
    CSPopup::open();
}

void PartyDetailPopup::open() {
    int partyId = partyId_;
    // partyId_ itself is left at 0, so the next plain open follows the player's chosen party again
    // if that has changed meanwhile.
    if (partyId == 0) {
        const UserDataValueEx* record = UserData::getInstance()->getValue();
        partyId = record ? record->getPartyId() : 0;
    }
    open(*UserParty::getOrCreate()->getValueFromPrimaryKey(partyId));
}

// Hands the stored function to close() and does not call it here.
void PartyDetailPopup::callbackClose() { close(closeFunc_); }

void PartyDetailPopup::reloadList(const UserPartyValueEx& party) {
    const std::vector<UserCharacterValueEx> members = UserParty::getPartyUserCharacter(party);
    std::vector<int> characterIds;
    for (const UserCharacterValueEx& member : members) {
        // Empty slots come as members with u_id 0. They are left out here and in the loop below,
        // so they count in no sum and not in the average.
        if (member.u_id() != 0) characterIds.push_back(member.character_id());
    }
    // All masters are fetched in one call, before the loop looks them up one by one.
    const std::map<int, CharacterMasterValueEx> masters = CharacterMaster::getOrCreate()->getValueFromIdList(characterIds);

    list_->removeNode();
    CSLoaderEx* head = CSLoaderEx::createNode(kHeadFile);
    // Added before the members so that it stands on top, though its numbers are not known yet.
    if (head) list_->addNode(head);

    int count = 0, levels = 0, cost = 0, hp = 0, attack = 0, defense = 0, speed = 0;
    int elements[kElements] = {};
    for (const UserCharacterValueEx& member : members) {
        if (member.u_id() == 0) continue;
        auto found = masters.find(member.character_id());
        // A character without a master entry falls back to a default one; the member's own level
        // and statuses are still shown and summed.
        const CharacterMasterValueEx master = found == masters.end() ? CharacterMasterValueEx() : found->second;
        if (CSLoaderEx* block = CSLoaderEx::createNode(kCharaFile)) {
            list_->addNode(block);
            if (engine::Node* holder = block->searchChild("chara.node")) {
                holder->removeAllChildren();
                if (MaskSprite* picture = MaskSprite::createWithFile(
                        kMaskImage, numbered(kPictureFormat, master.character_id()), kPictureOffset, kPictureScale)) {
                    block->addChildCenter("chara.node", picture);
                }
            }
            block->setLabelString("chara.name.text", master.name());
            block->setLabelStringFromInt("chara.level.num", member.lv());
            block->setLabelStringFromInt("chara.cost.num", master.cost());
            block->setLabelString("chara.kind.kind", CharacterKindUtils::getKindName(master.kind()));
            block->setLabelString("chara.element.element",
                                  CharacterElementUtils::getElementName(master.element(), member.element_lv()));
            block->setLabelStringFromInt("chara.hp.num", member.total_hp());
            block->setLabelStringFromInt("chara.atk.num", member.total_attack());
            block->setLabelStringFromInt("chara.def.num", member.total_defense());
            block->setLabelStringFromInt("chara.act.num", member.total_speed());
            // The block is new on each reload, so marks only need switching on; nothing is left
            // over from an earlier party. A rarity outside 1 to 5 shows no mark.
            if (master.rarity() >= 1 && master.rarity() <= 5) {
                block->setVisibleFromNameList({numbered("chara.rarity%02d", master.rarity())}, true, true);
            }
            // Stops at whichever comes first: a limit_num of 2 lights icons 1 and 2, and one of 7
            // lights the four there are.
            for (int i = 1; i <= kLimitIcons && i <= member.limit_num(); ++i) {
                block->setVisibleFromNameList({numbered("chara.limit.limit%02d.icon", i)}, true, true);
            }
            const CharacterSkillMasterValueEx* skill =
                CharacterSkillMaster::getOrCreate()->getValueFromPrimaryKey(master.skill_id());
            block->setLabelString("chara.skill.name", skill->name());
            block->setLabelStringFromInt("chara.skill.level", member.skill_lv());
            block->setLabelStringFromInt("chara.skill.use_num", skill->gauge());
            block->setLabelString("chara.skill.description", skill->comment());
            const std::vector<int>& themes = master.thema_id_list();
            // Themes beyond the layout's six texts are not shown.
            for (size_t i = 0; i < themes.size() && i < static_cast<size_t>(kThemeNodes); ++i) {
                block->setLabelString(numbered("chara.thema%02d.text", static_cast<int>(i) + 1),
                                      ThemaMaster::getOrCreate()->getValueFromPrimaryKey(themes[i])->name());
            }
        }
        // Counted outside the block's branch, so the totals stay complete even if a member's block
        // could not be created.
        ++count;
        levels += member.lv();
        cost += master.cost();
        hp += member.total_hp();
        attack += member.total_attack();
        defense += member.total_defense();
        speed += member.total_speed();
        // Elements count from 1 and the array from 0: element 3 adds to elements[2], which the
        // head shows as element03.
        if (master.element() >= 1 && master.element() <= kElements) ++elements[master.element() - 1];
    }

    if (head) {
        // Rounded to the nearest level, halves upwards: levels 10 and 11 make 10.5 and show 11.
        // The test for 0 keeps an empty party from dividing by zero.
        const int average = count == 0 ? 0 : static_cast<int>(std::roundf(static_cast<float>(levels) / count));
        head->setLabelStringFromInt("party_info.avg_level.num", average);
        head->setLabelStringFromInt("party_info.sum_cost.now", cost);
        head->setLabelStringFromInt("party_info.sum_cost.max", partyCostLimit());
        head->setLabelStringFromInt("party_info.sum_hp.num", hp);
        head->setLabelStringFromInt("party_info.sum_act.num", speed);
        head->setLabelStringFromInt("party_info.sum_atk.num", attack);
        head->setLabelStringFromInt("party_info.sum_def.num", defense);
        for (int i = 0; i < kElements; ++i) {
            head->setLabelStringFromInt(numbered("party_info.element%02d.num", i + 1), elements[i]);
        }
        const std::vector<int> skills = party.getThemaSkillList();
        for (int slot = 0; slot < UserPartyValue::kThemaSkillSlots; ++slot) {
            // The list may be shorter than the slots. With one skill and more slots, the rest take
            // id 0 and get blank texts, as does a slot that holds 0 itself.
            const int skillId = slot < static_cast<int>(skills.size()) ? skills[static_cast<size_t>(slot)] : 0;
            const ThemaSkillMasterValueEx* skill = ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(skillId);
            const std::string prefix = numbered("theme_skill%02d", slot + 1);
            head->setLabelString(prefix + ".name", skillId == 0 ? std::string() : skill->name());
            head->setLabelString(prefix + ".description", skillId == 0 ? std::string() : skill->simple_comment());
        }
    }
}
