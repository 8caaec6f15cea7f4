/*
 * Flattens the JSON index of the help archive into list rows, each category followed by its pages,
 * and builds the file name that belongs to a page row's two numbers.
 */
#include "social/HelpIndex.h"

#include <cstdio>

#include "engine/JsonReader.h"
#include "engine/Value.h"

namespace {

std::string textOf(const rapidjson::Value& value) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

}  // namespace

bool HelpIndex::read(std::string_view text, std::deque<Row>& rows) {
    rows.clear();
    rapidjson::Document index;
    if (!engine::JsonReader::parse(text, index) || !index.IsObject()) return false;
    for (const auto& member : index.GetObject()) {
        Row category;
        category.category = engine::parseLeadingInt32(textOf(member.name));
        category.visible = true;
        if (member.value.IsObject() && member.value.HasMember("name")) category.title = textOf(member.value["name"]);
        rows.push_back(category);
        // A category without a "cate" array keeps its own row, and the loop goes on with the next
        // one.
        if (!member.value.IsObject() || !member.value.HasMember("cate") || !member.value["cate"].IsArray()) continue;
        int page = 0;
        for (const auto& title : member.value["cate"].GetArray()) {
            // Pages are numbered from 1 by position, because 0 marks the category row. A title
            // that is not a string becomes empty but still takes its number. The second title of
            // category 3 gives page 2, read from help/3/2.txt.
            rows.push_back({category.category, ++page, textOf(title), false, false});
        }
    }
    return true;
}

std::string HelpIndex::pageEntryName(int category, int page) {
    char name[64];
    std::snprintf(name, sizeof name, "help/%d/%d.txt", category, page);
    return name;
}
