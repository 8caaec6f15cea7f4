/*
 * Holds copies of combatants' statuses in one list sorted by chara type and unique id. The
 * function taken walks the live records and the previous snapshot side by side, reusing a held
 * status while its value still matches and copying it otherwise. Lookups search that list by
 * halves, so code that fills it must keep the key order.
 */
#include "battle/rules/StatusSnapshot.h"

#include <algorithm>

#include "engine/NodePool.h"

namespace {

// A turn's records copy dozens of statuses and drop them together at the next turn: from the
// node pool, not the general heap.
std::shared_ptr<CharacterStatus> copyOf(const CharacterStatus& status) {
    return std::allocate_shared<CharacterStatus>(engine::PooledAllocator<CharacterStatus>(), status);
}

// Most combatants are left as they were by an action: their stamps tell that without the whole
// comparison, which stays for records that changed and changed back.
bool sameValue(const CharacterStatus& held, const CharacterStatus& now) {
    // A known match accepts at once and a difference in play rejects at once; the full comparison
    // decides what neither settles.
    return held.knownEqual(now) || (!held.differsInPlay(now) && held == now);
}

}  // namespace

StatusSnapshot::StatusSnapshot(const View& statuses) {
    for (const auto& [charaType, byId] : statuses) {
        // Remembers the size so that a chara type adding nothing, being empty or holding just null
        // pointers, is noticed below and gets its placeholder.
        const size_t first = entries_.size();
        for (const auto& [uniqueId, status] : byId) {
            if (status) entries_.push_back({charaType, uniqueId, copyOf(*status)});
        }
        if (entries_.size() == first) entries_.push_back({charaType, 0, nullptr});
    }
}

// Written out because the default would copy the shared pointers, leaving both snapshots on the
// same status objects.
StatusSnapshot::StatusSnapshot(const StatusSnapshot& other) {
    entries_.reserve(other.entries_.size());
    for (const Entry& entry : other.entries_) {
        entries_.push_back({entry.charaType, entry.uniqueId,
                            entry.status ? copyOf(*entry.status) : nullptr});
    }
}

StatusSnapshot& StatusSnapshot::operator=(const StatusSnapshot& other) {
    if (this != &other) {
        // The copy is finished before the swap, so an exception while copying leaves this snapshot
        // as it was.
        StatusSnapshot copy(other);
        entries_.swap(copy.entries_);
    }
    return *this;
}

StatusSnapshot StatusSnapshot::taken(const CombatantRecords<CharacterStatus>& statuses,
                                     const StatusSnapshot* previous) {
    StatusSnapshot out;
    out.entries_.reserve(previous ? previous->entries_.size() : 12);
    size_t next = 0;
    statuses.forEachType([&](BattleBase::CharaType charaType, size_t count) {
        if (count == 0) out.entries_.push_back({charaType, 0, nullptr});
    }, [&](BattleBase::CharaType charaType, int uniqueId, const CharacterStatus& status) {
        // Both walk in key order, so the previous entry of a key is at or after the last match.
        if (previous) {
            const auto& before = previous->entries_;
            // With previous ids 1, 2, 4 and current ids 1, 3, 4 of one type, id 3 moves next past
            // 1 and 2 to 4, finds no match and is copied; id 4 then still matches.
            while (next < before.size() && (before[next].charaType < charaType ||
                                            (before[next].charaType == charaType && before[next].uniqueId < uniqueId))) {
                ++next;
            }
            if (next < before.size() && before[next].charaType == charaType && before[next].uniqueId == uniqueId &&
                before[next].status && sameValue(*before[next].status, status)) {
                out.entries_.push_back(before[next]);
                return;
            }
        }
        out.entries_.push_back({charaType, uniqueId, copyOf(status)});
    });
    return out;
}

const StatusSnapshot::Entry* StatusSnapshot::entryOf(BattleBase::CharaType charaType, int uniqueId) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(charaType, uniqueId),
                               [](const Entry& entry, const std::pair<BattleBase::CharaType, int>& key) {
                                   return entry.charaType < key.first ||
                                          (entry.charaType == key.first && entry.uniqueId < key.second);
                               });
    // The search lands on the first key not below the wanted one, which may be a neighbour or the
    // end.
    if (it == entries_.end() || it->charaType != charaType || it->uniqueId != uniqueId) return nullptr;
    return &*it;
}

CharacterStatus* StatusSnapshot::find(BattleBase::CharaType charaType, int uniqueId) const {
    const Entry* entry = entryOf(charaType, uniqueId);
    return entry ? entry->status.get() : nullptr;
}

// The pointers are borrowed from the entries and do not keep the statuses alive.
StatusSnapshot::View StatusSnapshot::view() const {
    View out;
    for (const Entry& entry : entries_) {
        std::map<int, CharacterStatus*>& byId = out[entry.charaType];
        if (entry.status) byId.emplace(entry.uniqueId, entry.status.get());
    }
    return out;
}

bool StatusSnapshot::shares(const StatusSnapshot& other, BattleBase::CharaType charaType, int uniqueId) const {
    const Entry* mine = entryOf(charaType, uniqueId);
    const Entry* theirs = other.entryOf(charaType, uniqueId);
    // Compares addresses, not values: equal statuses held as separate copies are not shared, and a
    // placeholder without a status gives false.
    return mine && theirs && mine->status && mine->status == theirs->status;
}
