/*
 * Turns the mission file into tables looked up by mission id and by request path. Counters are
 * read before the missions so that a mission naming an unknown one can be refused. The first bad
 * entry ends the load with false and leaves the tables part filled, so they are for use after a
 * true return. The lookups hand out pointers and references into the tables, which hold until the
 * next load.
 */
#include "MissionCatalogue.h"

#include <set>

#include "Fixtures.h"
#include "RowJson.h"

namespace {

// The tests run in this order because RapidJSON asserts on a member lookup in a value that is not
// an object, or of a missing key.
bool isArray(const rapidjson::Value& object, const char* key) {
    return object.IsObject() && object.HasMember(key) && object[key].IsArray();
}

}  // namespace

bool MissionCatalogue::load(const std::string& file, std::string& error) {
    missions_.clear();
    beginners_.clear();
    byPath_.clear();
    const rapidjson::Document doc = RowJson::parsed(Fixtures::readFile(file));
    if (!doc.IsObject() || !doc.HasMember("counters") || !doc["counters"].IsObject() || !isArray(doc, "normal") ||
        !isArray(doc, "newbie1")) {
        error = "the mission catalogue " + file + " is missing or has no counters, normal and newbie1";
        return false;
    }
    std::set<std::string> counters;
    for (const auto& member : doc["counters"].GetObject()) {
        const std::string name = member.name.GetString();
        if (!isArray(member.value, "paths")) {
            error = "the mission counter " + name + " names no paths";
            return false;
        }
        const Counter counter{name, RowJson::textOf(member.value, "measure") == "gold",
                              RowJson::textOf(member.value, "when_reply_has")};
        for (const rapidjson::Value& path : member.value["paths"].GetArray()) {
            // Several counters may name one path, so each path keeps a list of them.
            if (path.IsString()) byPath_[path.GetString()].push_back(counter);
        }
        counters.insert(name);
    }
    std::set<int> ids;
    for (const rapidjson::Value& row : doc["normal"].GetArray()) {
        Mission mission;
        mission.id = RowJson::intOf(row, "mission_id");
        mission.category = RowJson::intOf(row, "category");
        mission.counts = RowJson::textOf(row, "counts");
        mission.daily = RowJson::boolOf(row, "is_daily", false);
        if (isArray(row, "steps")) {
            for (const rapidjson::Value& step : row["steps"].GetArray()) {
                mission.steps.push_back(
                    {RowJson::textOf(step, "name"), RowJson::textOf(step, "rewards"), RowJson::numberOf(step, "clear_count")});
            }
        }
        // insert both records the id and tells a repeat. A mission kept from here on has at least
        // one step, which stepOf and MissionBook::claim rely on when they take size - 1.
        if (mission.id <= 0 || !ids.insert(mission.id).second || mission.steps.empty() || !counters.count(mission.counts)) {
            error = "the mission " + std::to_string(mission.id) + " is a repeat, has no steps or counts nothing known";
            return false;
        }
        missions_.push_back(std::move(mission));
    }
    for (const rapidjson::Value& row : doc["newbie1"].GetArray()) {
        Beginner beginner{RowJson::intOf(row, "mission_id"), RowJson::textOf(row, "counts"), RowJson::textOf(row, "rewards")};
        // The id must match the place: after two rows the next must be 3. MissionBook and
        // MissionRecord index this list by id - 1.
        if (beginner.id != static_cast<int>(beginners_.size()) + 1 || !counters.count(beginner.counts)) {
            error = "the beginner missions are not 1 to 9 in order, each counting something known";
            return false;
        }
        beginners_.push_back(std::move(beginner));
    }
    // A tenth mission in order passes the loop and is refused here.
    if (beginners_.size() != kBeginnerCount) {
        error = "the mission catalogue holds " + std::to_string(beginners_.size()) + " beginner missions, not 9";
        return false;
    }
    return true;
}

const MissionCatalogue::Mission* MissionCatalogue::mission(int id) const {
    for (const Mission& mission : missions_) {
        if (mission.id == id) return &mission;
    }
    return nullptr;
}

const std::vector<MissionCatalogue::Counter>& MissionCatalogue::countersOf(const std::string& path) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<Counter> none;
    auto found = byPath_.find(path);
    return found == byPath_.end() ? none : found->second;
}
