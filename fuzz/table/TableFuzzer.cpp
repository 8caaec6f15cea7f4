// Table payloads and cache files, and the table JSON past the signature: every master, user and
// rule table reads the same decoded document into its rows, from its value map and from the
// parsed table document, and the two decodes agree.
#include <cstdlib>
#include <string>

#include "AllTables.h"
#include "data/master/QuestMaster.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"
#include "engine/ReleasePool.h"
#include "lib/JSON.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string text = fuzz::textOf(data, size);
    // As a signed payload (its signature cannot hold, but everything before it is read).
    engine::ValueMap table;
    (void)TableCacheFile::openPayload("quest_master", text, table);
    TableDocument payloadDocument;
    (void)TableCacheFile::openPayload("quest_master", text, payloadDocument);
    // As the table JSON of a payload that verified.
    bool wellFormed = false;
    const engine::ValueMap decoded = qfn::JSON::decodeObjectFromString(text, wellFormed);
    TableDocument document;
    const bool parsed = document.parse(text);
    // Both readers judge the text alike and give the same values.
    if (parsed != wellFormed || (parsed && document.toValueMap() != decoded)) std::abort();
    if (!wellFormed) return 0;
    // A table that may take a document's rows in its order ends holding what the value map's
    // key order gives.
    auto questRows = [] {
        std::string out;
        for (const auto& [id, row] : QuestMaster::getOrCreate()->getValue()) {
            out += std::to_string(id) + ":" + row->name() + ":" + std::to_string(row->actpt()) + ";";
        }
        return out;
    };
    engine::ValueMap questCopy = decoded;
    QuestMaster::getOrCreate()->initResponse(questCopy);
    const std::string viaMap = questRows();
    static_cast<BaseDataTable*>(QuestMaster::getOrCreate())->initResponse(document);
    if (questRows() != viaMap) std::abort();
    for (const auto* tables : {&datatest::masterTables(), &datatest::userTables(), &datatest::iniTables()}) {
        for (const datatest::TableEntry& entry : *tables) {
            engine::ValueMap copy = decoded;
            entry.instance()->initResponse(copy);
            entry.instance()->initResponse(document);
        }
    }
    datatest::destroyAllTables();
    engine::ReleasePool::shared().drain();
    return 0;
}
