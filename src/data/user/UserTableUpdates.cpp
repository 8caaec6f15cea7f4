/*
 * Routes the parts of an updates map to the user tables they belong to. applyFromReply finds the
 * map inside a reply and hands it to apply, which walks a fixed list of keys and passes each map
 * it finds to that table's setValue.
 */
#include "data/user/UserTableUpdates.h"

#include "data/user/UserAvatar.h"
#include "data/user/UserBook.h"
#include "data/user/UserCard.h"
#include "data/user/UserChaosWord.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserDegree.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserEvent.h"
#include "data/user/UserItem.h"
#include "data/user/UserMaterial.h"

void UserTableUpdates::apply(const engine::ValueMap& updates) {
    struct Entry {
        const char* key;
        // A function rather than a table pointer, so a table is fetched, or created, only when the
        // updates name it.
        BaseUserData* (*table)();
    };
    // The casts give each lambda the exact return type the function pointer needs. A new table
    // takes one more line here.
    static const Entry kTables[] = {
        {"data", [] { return static_cast<BaseUserData*>(UserData::getOrCreate()); }},
        {"event", [] { return static_cast<BaseUserData*>(UserEvent::getOrCreate()); }},
        {"character", [] { return static_cast<BaseUserData*>(UserCharacter::getOrCreate()); }},
        {"equipment", [] { return static_cast<BaseUserData*>(UserEquipment::getOrCreate()); }},
        {"material", [] { return static_cast<BaseUserData*>(UserMaterial::getOrCreate()); }},
        {"item", [] { return static_cast<BaseUserData*>(UserItem::getOrCreate()); }},
        {"avatar", [] { return static_cast<BaseUserData*>(UserAvatar::getOrCreate()); }},
        {"card", [] { return static_cast<BaseUserData*>(UserCard::getOrCreate()); }},
        {"degree", [] { return static_cast<BaseUserData*>(UserDegree::getOrCreate()); }},
        {"book", [] { return static_cast<BaseUserData*>(UserBook::getOrCreate()); }},
        {"chaos_word", [] { return static_cast<BaseUserData*>(UserChaosWord::getOrCreate()); }},
        {"esoteric", [] { return static_cast<BaseUserData*>(UserEsoteric::getOrCreate()); }},
    };
    // The loop follows this list, not the updates, so tables are replaced in the order above and
    // an unlisted key is never looked at.
    for (const Entry& entry : kTables) {
        auto it = updates.find(entry.key);
        if (it == updates.end() || it->second.type() != engine::Value::Type::Map) continue;
        entry.table()->setValue(it->second.asValueMap());
    }
}

bool UserTableUpdates::applyFromReply(const engine::ValueMap& reply) {
    auto updates = reply.find(kReplyKey);
    // A missing key and a value that is no map give the same false; an empty map still answers
    // true, though no table changes.
    if (updates == reply.end() || updates->second.type() != engine::Value::Type::Map) return false;
    apply(updates->second.asValueMap());
    return true;
}
