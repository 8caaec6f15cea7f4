// Table payloads and cache files, and the table JSON past the signature: every master, user and
// rule table reads the same decoded document into its rows.
#include "AllTables.h"
#include "data/master/TableCacheFile.h"
#include "engine/ReleasePool.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string text = fuzz::textOf(data, size);
    // As a signed payload (its signature cannot hold, but everything before it is read).
    engine::ValueMap table;
    (void)TableCacheFile::openPayload("quest_master", text, table);
    // As the table JSON of a payload that verified.
    bool wellFormed = false;
    const engine::ValueMap decoded = qfn::JSON::decodeObjectFromString(text, wellFormed);
    if (!wellFormed) return 0;
    for (const auto* tables : {&datatest::masterTables(), &datatest::userTables(), &datatest::iniTables()}) {
        for (const datatest::TableEntry& entry : *tables) {
            engine::ValueMap copy = decoded;
            entry.instance()->initResponse(copy);
        }
    }
    datatest::destroyAllTables();
    engine::ReleasePool::shared().drain();
    return 0;
}
