#pragma once

#include <memory>
#include <vector>

#include "battle/rules/BattleBase.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/CombatantRecords.h"
#include "engine/NodePool.h"

// The statuses of every combatant as one playback record saw them. The records a turn makes in
// a row share the snapshot of each combatant the actions between them left unchanged, so a turn
// copies only what changed. The statuses are read-only once taken: nothing may change them
// through the pointers lent. A copy of the snapshot is deep (it shares nothing with its source);
// only `taken` shares.
class StatusSnapshot {
public:
    using View = CombatantRecords<CharacterStatus>::View;

    StatusSnapshot() = default;
    // Copies of every non-null status.
    explicit StatusSnapshot(const View& statuses);
    StatusSnapshot(const StatusSnapshot& other);
    StatusSnapshot& operator=(const StatusSnapshot& other);
    StatusSnapshot(StatusSnapshot&&) noexcept = default;
    StatusSnapshot& operator=(StatusSnapshot&&) noexcept = default;

    // The statuses now, sharing with the previous snapshot (none for null) each status equal
    // to the one it holds under the same key, copying the others.
    static StatusSnapshot taken(const CombatantRecords<CharacterStatus>& statuses, const StatusSnapshot* previous);

    // The status or null.
    CharacterStatus* find(BattleBase::CharaType charaType, int uniqueId) const;
    View view() const;
    bool empty() const { return entries_.empty(); }
    // The two hold the very same status object under the key (a shared, unchanged one).
    bool shares(const StatusSnapshot& other, BattleBase::CharaType charaType, int uniqueId) const;

private:
    // Kept in the order of the combatant tables: ascending chara type, then unique id. A chara
    // type that the table names without any record keeps one entry without a status, so that
    // the view names it too.
    struct Entry {
        BattleBase::CharaType charaType;
        int uniqueId;
        std::shared_ptr<CharacterStatus> status;
    };
    const Entry* entryOf(BattleBase::CharaType charaType, int uniqueId) const;

    // Every record of a turn takes one: from the node pool.
    std::vector<Entry, engine::PooledAllocator<Entry>> entries_;
};
