/*
 * Holds one account's progress as a list of regular missions and a list of beginner ones, tied to
 * the catalogue by id, and converts them to and from JSON. A record comes from fresh or read and
 * then goes through follow, which adds absent rows and starts a new day; count needs that first,
 * as it changes existing rows and creates none. Reply rows join the catalogue's texts and clear
 * counts with the record's counts and flags.
 */
#include "MissionRecord.h"

#include <algorithm>

#include "RowJson.h"

namespace {

using RowJson::set;

// Clamps a stored step the catalogue does not reach: of 3 steps, step 5 gives index 2. The mission
// must have a step, which load ensures.
const MissionCatalogue::Step& stepOf(const MissionCatalogue::Mission& mission, int step) {
    return mission.steps[static_cast<size_t>(std::clamp(step, 0, static_cast<int>(mission.steps.size()) - 1))];
}

}  // namespace

MissionRecord MissionRecord::fresh(const MissionCatalogue& catalogue, bool beginner) {
    MissionRecord record;
    for (const MissionCatalogue::Mission& mission : catalogue.missions()) record.normal_.push_back({mission.id, 0, 0, false});
    for (const MissionCatalogue::Beginner& one : catalogue.beginners()) {
        // With beginner false the rows count as achieved and received, so beginnersReceived is
        // true at once and count passes them over.
        record.beginners_.push_back({one.id, beginner ? 0 : 1, !beginner});
    }
    return record;
}

// Refuses the whole record for a wrong shape or a row without a positive id, but mends values: a
// negative count or step becomes 0.
std::optional<MissionRecord> MissionRecord::read(const std::string& json) {
    const rapidjson::Document doc = RowJson::parsed(json);
    if (!doc.IsObject()) return std::nullopt;
    MissionRecord record;
    record.day_ = RowJson::textOf(doc, "day");
    for (const char* key : {"normal", "newbie1"}) {
        // A list left out stays empty and follow fills it, so without "newbie1" the beginner
        // missions come back open.
        if (!doc.HasMember(key)) continue;
        if (!doc[key].IsArray()) return std::nullopt;
        for (const rapidjson::Value& row : doc[key].GetArray()) {
            if (!row.IsObject() || RowJson::intOf(row, "mission_id") <= 0) return std::nullopt;
            const int id = RowJson::intOf(row, "mission_id");
            const long long now = std::max(0LL, RowJson::numberOf(row, "now_count"));
            // Compared as a std::string, since == on two const char* would compare addresses.
            if (key == std::string("normal")) {
                record.normal_.push_back({id, std::max(0, RowJson::intOf(row, "step")), now,
                                          RowJson::boolOf(row, "is_received", false)});
            } else {
                record.beginners_.push_back({id, now, RowJson::boolOf(row, "received", false)});
            }
        }
    }
    return record;
}

// read must find the same names again: the flag is "is_received" for a regular mission and
// "received" for a beginner one.
std::string MissionRecord::json() const {
    rapidjson::Document doc;
    doc.SetObject();
    auto& alloc = doc.GetAllocator();
    set(doc, doc, "day", rapidjson::Value(day_.c_str(), alloc));
    rapidjson::Value normal(rapidjson::kArrayType);
    for (const Normal& row : normal_) {
        rapidjson::Value out(rapidjson::kObjectType);
        out.AddMember("mission_id", row.id, alloc);
        out.AddMember("step", row.step, alloc);
        out.AddMember("now_count", static_cast<int64_t>(row.now), alloc);
        out.AddMember("is_received", row.received, alloc);
        normal.PushBack(out, alloc);
    }
    rapidjson::Value beginners(rapidjson::kArrayType);
    for (const Beginner& row : beginners_) {
        rapidjson::Value out(rapidjson::kObjectType);
        out.AddMember("mission_id", row.id, alloc);
        out.AddMember("now_count", static_cast<int64_t>(row.now), alloc);
        out.AddMember("received", row.received, alloc);
        beginners.PushBack(out, alloc);
    }
    set(doc, doc, "normal", std::move(normal));
    set(doc, doc, "newbie1", std::move(beginners));
    return RowJson::compact(doc);
}

// Rows the catalogue does not hold are kept, and count and normalRows pass over them. Adding rows
// may move the list, so do not hold a pointer from normal across this call.
bool MissionRecord::follow(const MissionCatalogue& catalogue, const std::string& day) {
    bool changed = false;
    for (const MissionCatalogue::Mission& mission : catalogue.missions()) {
        if (normal(mission.id)) continue;
        normal_.push_back({mission.id, 0, 0, false});
        changed = true;
    }
    for (const MissionCatalogue::Beginner& one : catalogue.beginners()) {
        const bool held = std::any_of(beginners_.begin(), beginners_.end(), [&one](const Beginner& b) { return b.id == one.id; });
        if (held) continue;
        beginners_.push_back({one.id, 0, false});
        changed = true;
    }
    // A record that names no day (a fixture's) counts for the day it is first read.
    if (day_.empty()) {
        day_ = day;
        changed = true;
    } else if (day_ != day) {
        // A different day resets, earlier or later, and several days missed reset once. A daily
        // mission reached but unclaimed goes back to 0, its reward lost with it.
        for (Normal& row : normal_) {
            const MissionCatalogue::Mission* mission = catalogue.mission(row.id);
            if (!mission || !mission->daily) continue;
            row = {row.id, 0, 0, false};
        }
        day_ = day;
        changed = true;
    }
    return changed;
}

bool MissionRecord::count(const MissionCatalogue& catalogue, const std::string& counter, long long amount) {
    if (amount <= 0) return false;
    bool changed = false;
    for (Normal& row : normal_) {
        const MissionCatalogue::Mission* mission = catalogue.mission(row.id);
        if (!mission || mission->counts != counter || row.received) continue;
        // Counting goes on past the clear count, so the surplus is there for the next step.
        row.now += amount;
        changed = true;
    }
    for (Beginner& row : beginners_) {
        const size_t at = static_cast<size_t>(row.id) - 1;
        // The first count settles a beginner mission: with now at 1 a later amount changes
        // nothing.
        if (at >= catalogue.beginners().size() || catalogue.beginners()[at].counts != counter || row.now > 0) continue;
        row.now = amount;
        changed = true;
    }
    return changed;
}

MissionRecord::Normal* MissionRecord::normal(int id) {
    for (Normal& row : normal_) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Looks at the regular missions alone, with the same test as claim: a count of 10 reaches a clear
// count of 10.
bool MissionRecord::anyReached(const MissionCatalogue& catalogue) const {
    return std::any_of(normal_.begin(), normal_.end(), [&catalogue](const Normal& row) {
        const MissionCatalogue::Mission* mission = catalogue.mission(row.id);
        return mission && !row.received && row.now >= stepOf(*mission, row.step).clearCount;
    });
}

bool MissionRecord::beginnersReceived() const {
    return std::all_of(beginners_.begin(), beginners_.end(), [](const Beginner& row) { return row.received; });
}

rapidjson::Value MissionRecord::normalRows(const MissionCatalogue& catalogue, rapidjson::Document::AllocatorType& alloc) const {
    rapidjson::Value rows(rapidjson::kArrayType);
    for (const MissionCatalogue::Mission& mission : catalogue.missions()) {
        // The list follows the catalogue's order, not the record's; a mission without a row is
        // shown at its starting values.
        auto held = std::find_if(normal_.begin(), normal_.end(), [&mission](const Normal& row) { return row.id == mission.id; });
        const Normal row = held == normal_.end() ? Normal{mission.id} : *held;
        rapidjson::Value out = stepRow(mission, row.step, row.now, alloc);
        out.AddMember("is_daily", mission.daily, alloc);
        out.AddMember("is_received", row.received, alloc);
        rows.PushBack(out, alloc);
    }
    return rows;
}

// Gives the list and claim's "next" the same row form; normalRows adds the two flags itself. Texts
// are copied into alloc, which must belong to the document that takes the row.
rapidjson::Value MissionRecord::stepRow(const MissionCatalogue::Mission& mission, int step, long long now,
                                        rapidjson::Document::AllocatorType& alloc) {
    const MissionCatalogue::Step& shown = stepOf(mission, step);
    rapidjson::Value out(rapidjson::kObjectType);
    out.AddMember("mission_id", mission.id, alloc);
    out.AddMember("category", mission.category, alloc);
    out.AddMember("name", rapidjson::Value(shown.name.c_str(), alloc), alloc);
    out.AddMember("rewards", rapidjson::Value(shown.rewards.c_str(), alloc), alloc);
    out.AddMember("now_count", static_cast<int64_t>(now), alloc);
    out.AddMember("clear_count", static_cast<int64_t>(shown.clearCount), alloc);
    return out;
}
