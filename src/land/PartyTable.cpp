/*
 * Shows recommended parties as table cells, working from a copy of the list taken at init. Cells
 * are reused while scrolling, so csbDataConvert must set or clear everything a former party may
 * have left: face, touch listeners, character slots and skill texts. A tap on a face comes back
 * with the row's index and pushes that player's profile.
 */
#include "land/PartyTable.h"

#include <string>

#include "core/SceneBase.h"
#include "data/master/ThemaSkillMaster.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "social/FriendFindProfileScene.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/MainCharacterIcon.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

// Pads to match the layout's node names: 3 becomes "03", while 12 stays "12".
std::string twoDigits(int k) { return (k < 10 ? "0" : "") + std::to_string(k); }

}  // namespace

bool PartyTable::init() {
    // The copy is taken before the base init, so the row count is already right should the table
    // ask for it. Later changes to the shared data do not reach a table that exists.
    parties_ = InformationData::getOrCreate()->getRecommendedParties();
    return CSTableView::init(kCellFile, kViewSize);
}

void PartyTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= parties_.size()) return;
    const InformationData::RecommendedParty& party = parties_[index];
    // The avatars list runs weapon, head, body, accessory.
    const int head = party.avatar_ids[0];
    const int body = party.avatar_ids[1];
    const int accessory = party.avatar_ids[2];
    layout->replaceSprite("party.main_icon", MainCharacterIcon::create(body, head, accessory, MainCharacterIcon::kDefaultIconSize));
    // The search comes after the replacement, so that the touch is attached to the node now
    // standing at this path.
    if (engine::Node* face = layout->searchChild("party.main_icon")) {
        // A reused cell's face takes only this party's tap.
        engine::Director::shared().eventDispatcher().removeEventListenersForTarget(face);
        if (std::shared_ptr<TouchUtils> touch = TouchUtils::setTouchEventNode(face, true)) {
            // Taps are limited to the table's visible rectangle, because a cell scrolled partly
            // out of view still has its icon outside that area.
            touch->setTouchArea(viewRectInWorld());
            touch->setTouchCallbackFunc(TouchBase::ShortTouch,
                                        [this, index](engine::Node* sender) { callbackIconTouch(sender, index); });
        }
    }
    for (int k = 1; k <= kCharacterSlots; ++k) {
        const std::string slot = "party.chara_icon" + twoDigits(k);
        const size_t at = static_cast<size_t>(k - 1);
        // Node names count from 1 and the list from 0. With three characters, slots 4 and 5 read
        // as id 0 and are hidden; an id of 0 inside the list hides its slot in the same way.
        const int characterId = at < party.characters.size() ? party.characters[at].character_id : 0;
        layout->setVisibleFromNameList({slot}, characterId != 0, false);
        if (characterId != 0) layout->replaceSprite(slot, CharaIconSprite::create(characterId, false, 0));
    }
    for (int k = 1; k <= kThemeSkillSlots; ++k) {
        const std::string slot = "theme_skill" + twoDigits(k);
        const size_t at = static_cast<size_t>(k - 1);
        const int skillId = at < party.thema_skill_ids.size() ? party.thema_skill_ids[at] : 0;
        std::string name;
        std::string comment;
        if (skillId != 0) {
            const auto* skill = ThemaSkillMaster::getOrCreate()->getValueFromPrimaryKey(skillId);
            name = skill->name();
            comment = skill->simple_comment();
        }
        // Labels are written even for an empty slot, since a reused cell would otherwise keep the
        // previous party's skill text.
        layout->setLabelString(slot + ".name", name);
        layout->setLabelString(slot + ".comment", comment);
    }
}

void PartyTable::callbackIconTouch(engine::Node*, size_t index) {
    if (index >= parties_.size()) return;
    UISound::play(UISound::kCommonSheet, UISound::kCommonCue);
    FriendFindProfileScene* profile = FriendFindProfileScene::create();
    if (!profile) return;
    // The friend data is assigned before createScene wraps the profile, so the scene is built with
    // it in place.
    profile->_friendData.assign(parties_[index].friend_);
    if (engine::Scene* scene = FriendFindProfileScene::createScene(profile)) SceneBase::pushScene(scene);
}
