/*
 * Turns the JSON text of a cue sheet into a checked list of cues and finds cues in it. `parse`
 * stops at the first bad field and names its place in the error text. The lookups are linear scans
 * that rely on the unique ids and names that `parse` enforces.
 */
#include "audio/CueSheet.h"

#include <set>

#include <rapidjson/document.h>

#include "engine/JsonReader.h"

namespace audio {

namespace {

// Accepts a single id or a list, so 3 and [3] both give one entry. Ids read before a bad item stay
// in `out`, which does no harm because the caller then discards the whole cue.
bool readCategories(const rapidjson::Value& value, std::vector<int>& out) {
    if (value.IsInt()) {
        out.push_back(value.GetInt());
        return true;
    }
    if (!value.IsArray()) return false;
    for (const auto& item : value.GetArray()) {
        if (!item.IsInt()) return false;
        out.push_back(item.GetInt());
    }
    return true;
}

}  // namespace

bool CueSheet::parse(const std::string& text, std::string& error) {
    rapidjson::Document doc;
    if (!engine::JsonReader::parse(text, doc) || !doc.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    if (doc.HasMember("encrypted")) {
        if (!doc["encrypted"].IsBool()) {
            error = "\"encrypted\" is not true or false";
            return false;
        }
        encrypted_ = doc["encrypted"].GetBool();
    }
    if (!doc.HasMember("cues") || !doc["cues"].IsArray()) {
        error = "\"cues\" is missing or not a list";
        return false;
    }
    // Cues gather in a local list and replace `cues_` only after the last one passes, so a failed
    // parse leaves the earlier cue list in place.
    std::vector<Cue> cues;
    std::set<int> ids;
    std::set<std::string> names;
    size_t index = 0;
    for (const auto& item : doc["cues"].GetArray()) {
        // The index counts from 0, so a bad id in the third entry is reported as "cues[2].id".
        const std::string where = "cues[" + std::to_string(index++) + "]";
        if (!item.IsObject()) {
            error = where + " is not an object";
            return false;
        }
        Cue cue;
        // `HasMember` and the type test must come before the value is read, since rapidjson
        // asserts on a missing member or a wrong type.
        if (!item.HasMember("id") || !item["id"].IsInt() || item["id"].GetInt() < 0) {
            error = where + ".id is missing or not a whole number of 0 or more";
            return false;
        }
        cue.id = item["id"].GetInt();
        if (!item.HasMember("name") || !item["name"].IsString() || item["name"].GetStringLength() == 0) {
            error = where + ".name is missing or empty";
            return false;
        }
        cue.name = item["name"].GetString();
        if (!item.HasMember("length") || !item["length"].IsNumber() || item["length"].GetDouble() < 0) {
            error = where + ".length is missing or not a number of 0 or more";
            return false;
        }
        cue.length = item["length"].GetDouble();
        if (item.HasMember("priority")) {
            if (!item["priority"].IsInt()) {
                error = where + ".priority is not a whole number";
                return false;
            }
            cue.priority = item["priority"].GetInt();
        }
        if (item.HasMember("loop")) {
            if (!item["loop"].IsBool()) {
                error = where + ".loop is not true or false";
                return false;
            }
            cue.loop = item["loop"].GetBool();
        }
        if (item.HasMember("category") && !readCategories(item["category"], cue.categories)) {
            error = where + ".category is not a category id or a list of them";
            return false;
        }
        if (item.HasMember("wav")) {
            if (!item["wav"].IsString()) {
                error = where + ".wav is not a text";
                return false;
            }
            cue.wav = item["wav"].GetString();
        }
        // `insert` reports false for a value already in the set. A repeated id would otherwise
        // leave the later cue out of reach of `cueById`, which returns the first match.
        if (!ids.insert(cue.id).second) {
            error = where + ".id repeats an earlier cue's id";
            return false;
        }
        if (!names.insert(cue.name).second) {
            error = where + ".name repeats an earlier cue's name";
            return false;
        }
        cues.push_back(std::move(cue));
    }
    cues_ = std::move(cues);
    return true;
}

// The pointer leads into `cues_`, so it holds only until the sheet is parsed again or destroyed.
const Cue* CueSheet::cueById(int id) const {
    for (const auto& cue : cues_)
        if (cue.id == id) return &cue;
    return nullptr;
}

const Cue* CueSheet::cueByName(const std::string& name) const {
    for (const auto& cue : cues_)
        if (cue.name == name) return &cue;
    return nullptr;
}

int CueSheet::priorityOf(int id) const {
    const Cue* cue = cueById(id);
    return cue ? cue->priority : -1;
}

}  // namespace audio
