// The screen tour: every screen of `--screen list`, opened by the game binary with the fixture
// account and arguments of its row in screens.json, its last frame kept under build/tour/ for a
// person to look at, and checked by what the frame shows of its texts (the binary's --labels
// report) and by what the run logged. A screen the table does not name fails the tour.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameBinaryFixture.h"
#include "lib/JSON.h"
#include "lib/StrUtils.h"
#include "support/TempPaths.h"

namespace {

constexpr int kDefaultFrames = 120;
constexpr const char* kDefaultAccount = "returning";
// Screens that draw by chance (the drifting area maps, the home's walkers) show the same frame on
// every run, so that a screenshot and its checks do not change between two CI runs.
constexpr const char* kSeed = "1";
// Rounding and outlines: a letter may reach this far past a box and still look inside it.
constexpr float kSlack = 1.0f;
// A label this much under something opaque is partly hidden (beyond it, hidden whole).
constexpr float kPartlyHidden = 0.1f;
// Letters that stand out less than this from what they are drawn on do not read (white on cream,
// brown on a dark plate); the game's white captions on coloured buttons stand well above it.
constexpr float kLeastContrast = 1.3f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return !(w > 0) || !(h > 0); }
    bool inside(const Rect& o) const {
        return x >= o.x - kSlack && y >= o.y - kSlack && x + w <= o.x + o.w + kSlack && y + h <= o.y + o.h + kSlack;
    }
    std::string text() const {
        std::ostringstream out;
        out << "(" << x << "," << y << " " << w << "x" << h << ")";
        return out.str();
    }
};

Rect rectOf(const engine::Value& value) {
    const engine::ValueVector& v = value.asValueVector();
    if (v.size() != 4) return {};
    return {v[0].asFloat(), v[1].asFloat(), v[2].asFloat(), v[3].asFloat()};
}

// Two texts meant to meet on a screen, and why.
struct IntendedOverlap {
    std::string first;
    std::string second;
    std::string why;
};

// One row of the table.
struct TourRow {
    std::string name;  // the screen's name in --screen list, and the shot's file name
    std::string screen;
    std::string account;
    std::string taps;
    int frames = kDefaultFrames;
    bool realtime = false;
    std::string showsNoText;  // why the screen has no words at all, for the few that have none
    std::vector<IntendedOverlap> overlaps;
    std::vector<std::string> partlyHidden;  // texts meant to be partly under a picture
};

// Test names carry the row's --screen text, not its bytes.
void PrintTo(const TourRow& row, std::ostream* out) { *out << row.screen << " (" << row.account << ")"; }

// The table and the checks every row shares.
struct Tour {
    std::vector<TourRow> rows;
    std::vector<std::regex> placeholderWords;
    std::vector<std::string> placeholderSources;
    std::vector<std::string> logFaults;
};

const Tour& tour() {
    static const Tour table = [] {
        Tour t;
        const engine::ValueMap file = qfn::JSON::decodeObjectFromFile(MIVY_TOUR_TABLE);
        auto list = [&](const char* key) {
            std::vector<std::string> out;
            if (auto it = file.find(key); it != file.end()) {
                for (const engine::Value& v : it->second.asValueVector()) out.push_back(v.asString());
            }
            return out;
        };
        t.placeholderSources = list("placeholderWords");
        for (const std::string& pattern : t.placeholderSources) t.placeholderWords.emplace_back(pattern);
        t.logFaults = list("logFaults");
        auto screens = file.find("screens");
        if (screens == file.end()) return t;
        for (const engine::Value& entry : screens->second.asValueVector()) {
            const engine::ValueMap& row = entry.asValueMap();
            auto read = [&](const char* key) {
                auto it = row.find(key);
                return it == row.end() ? std::string() : it->second.asString();
            };
            TourRow r;
            r.screen = read("screen");
            r.name = r.screen.substr(0, r.screen.find(':'));
            r.account = read("account").empty() ? kDefaultAccount : read("account");
            r.taps = read("taps");
            r.showsNoText = read("showsNoText");
            if (auto it = row.find("frames"); it != row.end()) r.frames = it->second.asInt();
            if (auto it = row.find("realtime"); it != row.end()) r.realtime = it->second.asBool();
            if (auto it = row.find("partlyHidden"); it != row.end()) {
                for (const engine::Value& o : it->second.asValueVector()) {
                    const engine::ValueMap& hidden = o.asValueMap();
                    if (hidden.count("text")) r.partlyHidden.push_back(hidden.at("text").asString());
                }
            }
            if (auto it = row.find("overlaps"); it != row.end()) {
                for (const engine::Value& o : it->second.asValueVector()) {
                    const engine::ValueMap& overlap = o.asValueMap();
                    const engine::ValueVector texts = overlap.count("texts") ? overlap.at("texts").asValueVector()
                                                                              : engine::ValueVector();
                    if (texts.size() != 2) continue;
                    r.overlaps.push_back({texts[0].asString(), texts[1].asString(),
                                          overlap.count("why") ? overlap.at("why").asString() : ""});
                }
            }
            t.rows.push_back(std::move(r));
        }
        return t;
    }();
    return table;
}

std::vector<TourRow> rowsWith(bool realtime) {
    std::vector<TourRow> out;
    for (const TourRow& row : tour().rows) {
        if (row.realtime == realtime) out.push_back(row);
    }
    return out;
}

// What the checks read of one label of the report.
struct Shown {
    std::string text;
    std::string path;
    Rect ink;
    Rect box;
    bool overflows = false;
    bool framed = false;
    Rect frame;
    float hidden = 0;
    float contrast = 21;
    bool covered = false;
    bool dimmed = false;
    bool greyed = false;
    std::vector<std::string> lines;
    std::vector<std::string> overButtons;

    std::string describe() const { return "\"" + text + "\" at " + path + " " + ink.text(); }
};

size_t letterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80 && c != ' ') ++n;
    }
    return n;
}

// Opens one row's screen and checks its last frame.
class ScreenTourTest : public GameBinaryTest {
protected:
    explicit ScreenTourTest(bool realtime = false) : GameBinaryTest(realtime) {}

    void check(const TourRow& row) {
        const std::string dir = MIVY_TOUR_DIR;
        std::filesystem::create_directories(dir);
        const std::string shot = dir + "/" + row.name + ".png";
        const std::string report = dir + "/" + row.name + ".json";
        std::filesystem::remove(report);
        run(std::string("--seed ") + kSeed + " --account " + row.account + " --screen " + row.screen + " " + row.taps +
            " --frames " + std::to_string(row.frames) + " --screenshot " + shot + " --labels " + report);
        ASSERT_EQ(exitCode, 0) << errors;
        for (const std::string& line : gameErrors()) ADD_FAILURE() << line;
        checkLog();

        const engine::ValueMap file = qfn::JSON::decodeObjectFromFile(report);
        ASSERT_FALSE(file.empty()) << "no label report at " << report;
        screen_ = rectOf(file.at("screen"));
        for (const engine::Value& v : file.at("labels").asValueVector()) shown_.push_back(read(v.asValueMap()));
        for (const engine::Value& v : file.at("placeholders").asValueVector()) {
            ADD_FAILURE() << "a missing image is drawn as a placeholder: " << v.asString();
        }
        if (row.showsNoText.empty()) EXPECT_FALSE(visible().empty()) << "the screen shows no text at all";
        for (const Shown* label : visible()) {
            checkPlace(row, *label);
            checkWords(*label);
        }
        checkOverlaps(row, file.at("overlaps").asValueVector());
    }

private:
    static Shown read(const engine::ValueMap& label) {
        Shown s;
        s.text = label.at("text").asString();
        s.path = label.at("path").asString();
        s.ink = rectOf(label.at("ink"));
        s.box = rectOf(label.at("box"));
        s.overflows = label.at("overflows").asBool();
        s.framed = !label.at("frame").isNull();
        if (s.framed) s.frame = rectOf(label.at("frame"));
        s.hidden = label.at("hidden").asFloat();
        s.contrast = label.at("contrast").asFloat();
        s.covered = label.at("covered").asBool();
        s.dimmed = label.at("dimmed").asBool();
        s.greyed = label.at("greyed").asBool();
        for (const engine::Value& line : label.at("lines").asValueVector()) s.lines.push_back(line.asString());
        for (const engine::Value& button : label.at("over").asValueVector()) s.overButtons.push_back(button.asString());
        return s;
    }

    // Labels a player reads: drawn, not clipped away, not under something opaque, not the
    // screen behind a popup's dim (whose own row shows it without the popup).
    std::vector<const Shown*> visible() const {
        std::vector<const Shown*> out;
        for (const Shown& s : shown_) {
            if (!s.covered && !s.dimmed && !s.ink.empty()) out.push_back(&s);
        }
        return out;
    }

    void checkLog() const {
        for (const std::string& line : qfn::StrUtils::split(errors, "\n")) {
            for (const std::string& fault : tour().logFaults) {
                if (line.find(fault) != std::string::npos) ADD_FAILURE() << "the run logged: " << line;
            }
        }
    }

    // Text stays inside its own box, its frame or button and the screen, off other buttons and out from
    // under other pictures, stands out from what it is drawn on, and never wraps a lone letter.
    void checkPlace(const TourRow& row, const Shown& label) const {
        const bool meant = std::find(row.partlyHidden.begin(), row.partlyHidden.end(), label.text) != row.partlyHidden.end();
        if (!meant) {
            EXPECT_LT(label.hidden, kPartlyHidden) << label.describe() << " is partly hidden under something drawn over it";
        }
        for (const std::string& button : label.overButtons) {
            ADD_FAILURE() << label.describe() << " lies on the button " << button;
        }
        EXPECT_FALSE(label.overflows) << label.describe() << " is cut off by its own box " << label.box.text();
        if (label.framed) {
            EXPECT_TRUE(label.ink.inside(label.frame))
                << label.describe() << " runs outside its frame or button " << label.frame.text();
        }
        EXPECT_TRUE(label.ink.inside(screen_)) << label.describe() << " runs outside the screen";
        // A row or button greyed as not usable is meant to recede.
        if (!label.greyed) {
            EXPECT_GE(label.contrast, kLeastContrast) << label.describe() << " does not stand out from what it is drawn on";
        }
        if (label.lines.size() >= 2) {
            EXPECT_GT(letterCount(label.lines.back()), 1u)
                << label.describe() << " wraps one letter onto a line of its own";
        }
    }

    void checkWords(const Shown& label) const {
        for (size_t i = 0; i < tour().placeholderWords.size(); ++i) {
            EXPECT_FALSE(std::regex_search(label.text, tour().placeholderWords[i]))
                << label.describe() << " reads like a placeholder or a raw id (" << tour().placeholderSources[i]
                << ")";
        }
    }

    void checkOverlaps(const TourRow& row, const engine::ValueVector& overlaps) const {
        for (const engine::Value& v : overlaps) {
            const engine::ValueMap& overlap = v.asValueMap();
            const size_t lower = static_cast<size_t>(overlap.at("lower").asInt());
            const size_t upper = static_cast<size_t>(overlap.at("upper").asInt());
            ASSERT_LT(std::max(lower, upper), shown_.size());
            const Shown& a = shown_[lower];
            const Shown& b = shown_[upper];
            const bool intended = std::any_of(row.overlaps.begin(), row.overlaps.end(), [&](const IntendedOverlap& o) {
                return (o.first == a.text && o.second == b.text) || (o.first == b.text && o.second == a.text);
            });
            EXPECT_TRUE(intended) << a.describe() << " and " << b.describe() << " overlap at "
                                  << rectOf(overlap.at("where")).text();
        }
    }

    Rect screen_;
    std::vector<Shown> shown_;
};

std::string rowName(const ::testing::TestParamInfo<TourRow>& info) {
    std::string name;
    for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class ScreenTour : public ScreenTourTest, public ::testing::WithParamInterface<TourRow> {};
// The screens that meet the local server's real-time peer.
class RealtimeScreenTour : public ScreenTourTest, public ::testing::WithParamInterface<TourRow> {
protected:
    RealtimeScreenTour() : ScreenTourTest(true) {}
};

TEST_P(ScreenTour, ShowsFinishedScreen) { check(GetParam()); }
TEST_P(RealtimeScreenTour, ShowsFinishedScreen) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTour, ::testing::ValuesIn(rowsWith(false)), rowName);
INSTANTIATE_TEST_SUITE_P(Screens, RealtimeScreenTour, ::testing::ValuesIn(rowsWith(true)), rowName);

class ScreenTourTable : public GameBinaryTest {};

// Every screen the binary lists has its row, and every row names a listed screen once.
TEST_F(ScreenTourTable, NamesEveryListedScreen) {
    std::vector<std::string> listed;
    for (const std::string& line : qfn::StrUtils::split(run("--screen list"), "\n")) {
        if (!line.empty()) listed.push_back(line.substr(0, line.find(' ')));
    }
    ASSERT_FALSE(listed.empty());
    std::vector<std::string> named;
    for (const TourRow& row : tour().rows) named.push_back(row.name);
    for (const std::string& screen : listed) {
        EXPECT_EQ(std::count(named.begin(), named.end(), screen), 1) << screen << " needs one row in screens.json";
    }
    for (const std::string& name : named) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name << " is no listed screen";
    }
}

}  // namespace
