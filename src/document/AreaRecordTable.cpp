/*
 * Collects the clear records to show once, at init, and then fills each cell from its record on
 * request. The master tables supply the stages to leave out and the stage names; everything else
 * comes from the record itself. The list is a copy, so later changes to the user's stages do not
 * appear until a new table is made.
 */
#include "document/AreaRecordTable.h"

#include <cstdio>
#include <set>
#include <string>

#include "data/master/CharacterQuestMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserStage.h"
#include "lib/DateTime.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/MainCharacterIcon.h"

bool AreaRecordTable::init() {
    // Stages of events and character quests go into one set first, so that each user stage needs a
    // single lookup below.
    std::set<int> excluded;
    for (const auto& [eventId, event] : EventMaster::getOrCreate()->getValue()) excluded.insert(event->stage_id());
    for (const auto& [rootId, quest] : CharacterQuestMaster::getOrCreate()->getValue()) excluded.insert(quest->stage_id());
    for (const auto& [stageId, byDifficulty] : UserStage::getOrCreate()->getValue()) {
        if (excluded.count(stageId)) continue;
        // A stage with records only for other difficulties gets no row at all.
        auto record = byDifficulty.find(kDifficultyShown);
        if (record != byDifficulty.end() && record->second) records_.push_back(*record->second);
    }
    // The records first: the table lays its cells out for them as it is made.
    return CSTableView::init(kCellFile, kViewSize);
}

std::string AreaRecordTable::dateText(long date) { return qfn::DateTime::format("Y/m/d", static_cast<time_t>(date)); }

std::string AreaRecordTable::timeText(long date) { return qfn::DateTime::format("G：i", static_cast<time_t>(date)); }

void AreaRecordTable::csbDataConvert(CSLoaderEx* layout, size_t index) {
    if (!layout || index >= records_.size()) return;
    const UserStageValueEx& record = records_[index];
    layout->setLabelString("frame.name", StageMaster::getOrCreate()->getValueFromPrimaryKey(record.stage_id())->name() +
                                             "ステージクリア");
    const auto& looks = record.avatarData();
    auto look = [&looks](PHPDefine::AvatarKind kind) {
        // A kind of avatar part the record lacks yields id 0 rather than an error.
        auto it = looks.find(kind);
        return it == looks.end() ? 0 : it->second.avatar_id;
    };
    if (MainCharacterIcon* face = MainCharacterIcon::create(look(PHPDefine::kAvatarKindBody), look(PHPDefine::kAvatarKindHead),
                                                            look(PHPDefine::kAvatarKindOther),
                                                            MainCharacterIcon::kDefaultIconSize)) {
        layout->replaceSprite("frame.main_icon", face);
    }
    const auto& party = record.partyData();
    for (int i = 0; i < kPartyPlaces; ++i) {
        char path[32];
        // Places count from 1 in the layout: i = 0 gives \"frame.chara_icon01\" and i = 4 gives
        // \"frame.chara_icon05\", 18 characters that fit the buffer with room to spare.
        std::snprintf(path, sizeof path, "frame.chara_icon%02d", i + 1);
        // A place is empty when the party is too short or its character id is 0. A party with ids
        // 12, 0, 7 fills places 1 and 3 and hides 2, 4 and 5; the places do not close up.
        const bool filled = static_cast<size_t>(i) < party.size() && party[static_cast<size_t>(i)].character_id != 0;
        if (filled) {
            if (CharaIconSprite* icon = CharaIconSprite::create(party[static_cast<size_t>(i)].character_id, false, 0)) {
                layout->replaceSprite(path, icon);
            }
        }
        // Set for filled places too, so that a layout used earlier for a record with an empty
        // place shows its icon again.
        layout->setVisibleFromNameList({path}, filled, false);
    }
    layout->setLabelString("frame.level.num", qfn::StrUtils::numberFormat(record.user_lv()));
    layout->setLabelString("frame.date.date", dateText(record.date()));
    layout->setLabelString("frame.date.time", timeText(record.date()));
}
