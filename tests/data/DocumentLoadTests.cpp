#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AvatarMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/RowReader.h"
#include "data/master/RowShape.h"
#include "data/master/TableDocument.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserQuest.h"
#include "lib/JSON.h"

namespace {

using engine::Value;
using engine::ValueMap;

using DocumentLoadTest = datatest::TableTest;

TableDocument& parsed(TableDocument& doc, const std::string& text) {
    EXPECT_TRUE(doc.parse(text)) << text;
    return doc;
}

// Replaces T's singleton with a fresh one loaded from a parsed document of the table JSON, as the
// loaders now load every table.
template <class T>
T* fillFromDocument(const std::string& tableJson) {
    T::destroyInstance();
    T::createInstance();
    TableDocument doc;
    parsed(doc, tableJson);
    static_cast<BaseDataTable*>(T::_instance)->initResponse(doc);
    return T::_instance;
}

// Every lenient read of a column, through a reader, as one text to compare.
std::string readsOf(const RowReader& read, const std::vector<const char*>& columns) {
    std::string out;
    for (const char* column : columns) {
        const engine::ValueMap* map = read.getMap(column);
        out += std::string(column) + "=" + std::to_string(read.getInt(column)) + "|" + read.getString(column) + "|" +
               std::to_string(read.getFloat(column)) + "|" + std::to_string(read.getBool(column)) + "|" +
               std::to_string(read.has(column)) + "|" + (map ? Value(*map).description() : "-") + ";";
    }
    return out;
}

// The values a reply decode and a table document give must be exactly the same, kind and value,
// and a row read from the document must read as the row's value map does.
TEST(DecodeExactness, RepliesAndTableDocumentsDecodeTheSame) {
    struct Case {
        const char* json;
        Value::Type type;
        std::function<void(const Value&)> check;
    };
    const Case cases[] = {
        {"2147483647", Value::Type::Int, [](const Value& v) { EXPECT_EQ(v.asInt(), INT_MAX); }},
        {"2147483648", Value::Type::Int,
         [](const Value& v) {
             EXPECT_EQ(v.asInt64(), 2147483648LL);
             EXPECT_EQ(v.asInt(), 0) << "beyond int reads as the lenient 0";
         }},
        {"-2147483648", Value::Type::Int, [](const Value& v) { EXPECT_EQ(v.asInt(), INT_MIN); }},
        {"-9223372036854775808", Value::Type::Int, [](const Value& v) { EXPECT_EQ(v.asInt64(), INT64_MIN); }},
        {"9223372036854775807", Value::Type::Int, [](const Value& v) { EXPECT_EQ(v.asInt64(), INT64_MAX); }},
        {"18446744073709551615", Value::Type::Double,
         [](const Value& v) { EXPECT_DOUBLE_EQ(v.asDouble(), 18446744073709551615.0); }},
        {"0.1", Value::Type::Double, [](const Value& v) { EXPECT_EQ(v.asDouble(), 0.1); }},
        {"1425672249.25", Value::Type::Double, [](const Value& v) { EXPECT_EQ(v.asDouble(), 1425672249.25); }},
        {"1.7976931348623157e308", Value::Type::Double,
         [](const Value& v) { EXPECT_EQ(v.asDouble(), 1.7976931348623157e308); }},
        {"0.30000000000000004", Value::Type::Double, [](const Value& v) { EXPECT_EQ(v.asDouble(), 0.1 + 0.2); }},
        // Beyond 64 bits an integer is a double; the parser's fast path may land a step off the
        // nearest one (as it always has), the same step for replies and tables.
        {"123456789012345678901234567890", Value::Type::Double,
         [](const Value& v) { EXPECT_NEAR(v.asDouble(), 1.2345678901234568e29, 1e14); }},
        {"1.0", Value::Type::Double, [](const Value& v) { EXPECT_EQ(v.asInt(), 1); }},
        {"1e2", Value::Type::Double, [](const Value& v) { EXPECT_EQ(v.asString(), "100"); }},
        {R"("\u00e9\n\t\"\\\/\ud83d\ude00")", Value::Type::String,
         [](const Value& v) { EXPECT_EQ(v.asString(), "\xc3\xa9\n\t\"\\/\xf0\x9f\x98\x80"); }},
        {R"("キャラクター二つ名")", Value::Type::String,
         [](const Value& v) { EXPECT_EQ(v.asString(), "キャラクター二つ名"); }},
        {R"("")", Value::Type::String, [](const Value& v) { EXPECT_EQ(v.size(), 0u); }},
        {"{}", Value::Type::Map, [](const Value& v) { EXPECT_EQ(v.size(), 0u); }},
        {"[]", Value::Type::Vector, [](const Value& v) { EXPECT_EQ(v.size(), 0u); }},
        {"[[], {}, [1, [2]]]", Value::Type::Vector, [](const Value& v) { EXPECT_EQ(v.at(2).at(1).at(0).asInt(), 2); }},
        {R"({"a": 1, "a": 2, "b": {"c": "first", "c": [3]}})", Value::Type::Map,
         [](const Value& v) {
             EXPECT_EQ(v["a"].asInt(), 1) << "the first of repeated keys stays";
             EXPECT_EQ(v["b"]["c"].asString(), "first");
             EXPECT_EQ(v.size(), 2u);
         }},
        {"true", Value::Type::Bool, [](const Value& v) { EXPECT_TRUE(v.asBool()); }},
        {"null", Value::Type::None, [](const Value&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string text = std::string(R"({"v": )") + c.json + "}";
        const ValueMap reply = qfn::JSON::decodeObjectFromString(text);
        const Value& decoded = engine::valueFor(reply, "v");
        EXPECT_EQ(decoded.type(), c.type);
        c.check(decoded);
        TableDocument doc;
        const ValueMap fromDocument = parsed(doc, text).toValueMap();
        EXPECT_EQ(fromDocument, reply);
        RowShape shape;
        EXPECT_EQ(readsOf(RowReader(doc.root(), shape), {"v", "w"}), readsOf(RowReader(reply), {"v", "w"}));
    }
}

// Rows of one shape are read by position, others teach the shape theirs, and a row with a
// repeated column is read by name: every read gives what the row's value map gives.
TEST(DecodeExactness, RowsOfAnyShapeReadAsTheirValueMaps) {
    const std::string text = R"({
        "1": {"a": 1, "b": "x", "c": 2.5},
        "2": {"a": 3, "b": "y", "c": 0.5},
        "3": {"b": "12abc", "a": " -7", "c": true},
        "4": {"a": 1, "a": 2, "b": 3, "b": "late"},
        "5": {},
        "6": {"a": {"m": 1, "m": 2}, "b": [1], "c": null},
        "7": {"a": 2147483648, "b": 1e300, "c": "9"},
        "8": {"a": 1, "b": "x", "c": 2.5}})";
    TableDocument doc;
    parsed(doc, text);
    const ValueMap table = qfn::JSON::decodeObjectFromString(text);
    RowShape shape;
    const std::vector<const char*> orders[] = {{"a", "b", "c", "d"}, {"c", "a"}, {"a", "b", "c", "d"}};
    for (auto it = doc.root().MemberBegin(); it != doc.root().MemberEnd(); ++it) {
        const std::string key = it->name.GetString();
        SCOPED_TRACE(key);
        const RowReader fromMap(engine::valueFor(table, key).asValueMap());
        const RowReader fromDocument(it->value, shape);
        for (const auto& columns : orders) EXPECT_EQ(readsOf(fromDocument, columns), readsOf(fromMap, columns));
        EXPECT_EQ(fromDocument.toValueMap(), engine::valueFor(table, key).asValueMap());
    }
}

// The same text loads the same table through a document as through its value map: rows in key
// order (of two rows with one id the later key's stays), the first of repeated keys, entries
// that are not rows skipped, the stamp read.
TEST_F(DocumentLoadTest, ATableLoadsTheSameFromADocumentAsFromItsValueMap) {
    const std::string text = R"({"update_time": 1425672249, "x": 5, "list": [1],
        "2": {"quest_id": 20, "name": "second", "actpt": 3},
        "10": {"quest_id": 20, "name": "ten", "actpt": 4},
        "1": {"quest_id": 1, "name": "one", "next_quest_ids": "2:3", "continue_flg": "1"},
        "1": {"quest_id": 1, "name": "a repeated key"},
        "3": {"name": "no id"}})";
    QuestMaster* viaMap = datatest::fill<QuestMaster>(text);
    const int mapRows = viaMap->getValueMax();
    const std::string mapName20 = viaMap->getValueFromPrimaryKey(20)->name();
    const int mapStamp = viaMap->getUpdateTime();
    QuestMaster* viaDocument = fillFromDocument<QuestMaster>(text);
    EXPECT_EQ(viaDocument->getLoadState(), BaseDataTable::kStateLoaded);
    EXPECT_EQ(viaDocument->getValueMax(), mapRows);
    EXPECT_EQ(viaDocument->getValueMax(), 3);
    EXPECT_EQ(viaDocument->getValueFromPrimaryKey(20)->name(), mapName20);
    EXPECT_EQ(mapName20, "second");
    EXPECT_EQ(viaDocument->getValueFromPrimaryKey(1)->name(), "one");
    EXPECT_EQ(viaDocument->getValueFromPrimaryKey(1)->nextQuestIds(), (std::set<int>{2, 3}));
    EXPECT_TRUE(QuestMaster::isContinue(1));
    EXPECT_EQ(viaDocument->getValueFromPrimaryKey(0)->name(), "no id");
    EXPECT_EQ(viaDocument->getUpdateTime(), mapStamp);
    EXPECT_EQ(mapStamp, 1425672249);

    // "data_empty" loads no rows; an empty object leaves the table empty and says so.
    QuestMaster* none = fillFromDocument<QuestMaster>(R"({"update_time": 3, "data_empty": 1, "1": {"quest_id": 1}})");
    EXPECT_EQ(none->getLoadState(), BaseDataTable::kStateLoaded);
    EXPECT_EQ(none->getValueMax(), 0);
    EXPECT_EQ(none->getUpdateTime(), 3);
    QuestMaster* empty = fillFromDocument<QuestMaster>("{}");
    EXPECT_EQ(empty->getLoadState(), BaseDataTable::kStateEmpty);
    QuestMaster::destroyInstance();
}

// A table stored by id takes the rows of a document in its order when their keys are numbers
// rising through it, and in key order otherwise; either way it holds what its value map gives:
// of two rows with one id the later key's, of a repeated key the first value, rows only.
TEST_F(DocumentLoadTest, RowsStoredByIdLoadAsTheirValueMapsInEitherOrder) {
    const char* texts[] = {
        R"({"update_time": 7, "x": "not a row", "1": {"quest_id": 1, "name": "one"}, "2": {"quest_id": 2},
            "10": {"quest_id": 10, "name": "ten"}, "11": [1]})",
        R"({"2": {"quest_id": 20, "name": "second"}, "10": {"quest_id": 20, "name": "ten"}, "11": {"quest_id": 11}})",
        R"({"1": 5, "1": {"quest_id": 1, "name": "a repeated key"}, "2": {"quest_id": 2}})",
        R"({"1": {"quest_id": 1, "name": "first"}, "1": {"quest_id": 1, "name": "second"}})",
        R"({"01": {"quest_id": 1, "name": "zero one"}, "1": {"quest_id": 1, "name": "one"}})",
        R"({"1": {"quest_id": 1}, "b": {"quest_id": 2, "name": "b"}, "a": {"quest_id": 2, "name": "a"}})",
        R"({"3": {"quest_id": 3}, "1": {"quest_id": 1}, "1234567890": {"quest_id": 9, "name": "long key"}})",
    };
    auto digest = [](QuestMaster* table) {
        std::string out = std::to_string(table->getLoadState()) + "/" + std::to_string(table->getUpdateTime()) + ":";
        for (const auto& [id, row] : table->getValue()) out += std::to_string(id) + "=" + row->name() + ";";
        return out;
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string viaMap = digest(datatest::fill<QuestMaster>(text));
        EXPECT_EQ(digest(fillFromDocument<QuestMaster>(text)), viaMap);
        // Loading again over a full table gives the same.
        TableDocument doc;
        static_cast<BaseDataTable*>(QuestMaster::_instance)->initResponse(parsed(doc, text));
        EXPECT_EQ(digest(QuestMaster::_instance), viaMap);
    }
    EXPECT_EQ(digest(fillFromDocument<QuestMaster>(texts[1])), "1/0:11=;20=second;");
    EXPECT_EQ(digest(fillFromDocument<QuestMaster>(texts[2])), "1/0:2=;");
    QuestMaster::destroyInstance();
}

// A row class that reads only value maps, and a user table, load from a document through the
// rows' value maps, with the same result.
TEST_F(DocumentLoadTest, TablesOfValueMapRowsLoadFromADocumentToo) {
    const std::string avatars = R"({"update_time": 2, "5": {"avatar_id": 5, "name": "帽子"}, "6": {"avatar_id": 6}})";
    AvatarMaster* master = fillFromDocument<AvatarMaster>(avatars);
    EXPECT_EQ(master->getValueMax(), 2);
    EXPECT_EQ(master->getValueFromPrimaryKey(5)->name(), "帽子");
    AvatarMaster::destroyInstance();

    UserQuest* quests = fillFromDocument<UserQuest>(R"({"7": {"quest_id": 7, "clear_flg": 1}, "8": {"quest_id": 8}})");
    EXPECT_EQ(quests->getLoadState(), BaseDataTable::kStateLoaded);
    ASSERT_NE(quests->findQuest(7), nullptr);
    EXPECT_NE(quests->findQuest(8), nullptr);
    EXPECT_EQ(quests->findQuest(9), nullptr);
    UserQuest::destroyInstance();

    // A user table whose rows read a document's row directly holds what its value map gives.
    const std::string awakened = R"({"3": {"own_id": 9, "character_root_id": 3, "awake_date": "2015-03-07 05:00:00"},
        "4": {"character_root_id": 4, "own_id": "10"}, "4": {"character_root_id": 4, "own_id": 11}})";
    auto digest = [](UserCharacterAwake* table) {
        std::string out;
        for (const auto& [id, row] : table->getValue()) {
            out += std::to_string(id) + ":" + std::to_string(row->own_id()) + ":" + std::to_string(row->awake_date()) + ";";
        }
        return out;
    };
    const std::string viaMap = digest(datatest::fill<UserCharacterAwake>(awakened));
    EXPECT_EQ(digest(fillFromDocument<UserCharacterAwake>(awakened)), viaMap);
    EXPECT_EQ(viaMap, "3:9:" + std::to_string(datatest::at("2015-03-07 05:00:00")) + ";4:10:-1;");
    UserCharacterAwake::destroyInstance();
}

// Text that is not one JSON object within the reader's limits is refused, and nothing of it
// stays.
TEST(TableDocumentTest, BrokenTablesAreRefusedWhole) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text : {std::string(""), std::string("[]"), std::string("{\"a\": 1"), std::string("{} x"),
                                    std::string("{\"a\": 1}\0{}", 10), std::string("{\"a\": ") + deep + "}",
                                    std::string("{\"a\": 1e999}")}) {
        TableDocument doc;
        EXPECT_FALSE(doc.parse(text)) << text;
        EXPECT_FALSE(doc.isObject());
        EXPECT_TRUE(doc.toValueMap().empty());
    }
}

}  // namespace
