// The arena relay's replies as the real-time server sends them: a turn ("battle") turned into
// playback records, statuses and an order, and a join answer ("join_end"), once for each side of
// the room. A peer is outside the game, so every member may be missing or of any type.
#include "battle/rules/PlayerBattleManager.h"
#include "engine/Singletons.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    bool wellFormed = false;
    engine::ValueMap reply = qfn::JSON::decodeObjectFromString(fuzz::textOf(data, size), wellFormed);
    if (!wellFormed) return 0;
    for (bool first : {true, false}) {
        PlayerBattleManager::createInstance();
        PlayerBattleManager* relay = PlayerBattleManager::_instance;
        relay->setIsFirstPlayer(first);
        engine::ValueMap copy = reply;
        relay->callbackBattle(copy);
        relay->callbackJoinEnd(copy);
        for (const OrderData* record : relay->getOrderData()) (void)record->getActionOrderSpriteData();
        PlayerBattleManager::destroyInstance();
    }
    engine::Singletons::endAll();
    return 0;
}
