/*
 * Answers the three summon requests by changing the requesting account's rows in the store. A draw
 * first builds a Summon, the master row with its open campaign laid over it, then checks the
 * count, takes the price, draws from the line-up and writes the results. An ordinary draw gives
 * the characters at once; a retry draw only keeps them on the summon's "user_gacha" row, where the
 * deciding request reads them back and gives them. That row and the campaign's row carry the state
 * between requests, while the masters are read once, when a summon is first looked up.
 */
#include "GachaEndpoints.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "CharacterRules.h"
#include "Fixtures.h"
#include "GachaDraw.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "ServerClock.h"
#include "ServerRandom.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;
using RowJson::textOf;

// Campaign kinds, as the game applies them to a summon.
constexpr int kKindRates = 1;
// Both step-up kinds take their price from a plan; this one admits single draws only, the next
// only draws of more than one.
constexpr int kKindStepupSingle = 2;
constexpr int kKindStepupMulti = 3;
constexpr int kKindRetry = 4;
// The price changes once the account's counted draws pass a threshold.
constexpr int kKindPriceAfterCount = 5;
constexpr int kKindDrawList = 6;

// Summon categories: what pays for a draw.
constexpr int kCategoryStones = 1;
// Categories not named here fall through to stones in pay(); friend points also loosen which
// counts draw() accepts.
constexpr int kCategoryFriendPoints = 3;
constexpr int kCategoryFree = 4;

// Summon and campaign are tested separately, so a campaign outside its dates leaves an open summon
// running on its own values.
bool windowOpen(const rapidjson::Value& row) {
    return ServerClock::shared().within(ServerClock::dateOf(textOf(row, "start_date")),
                                        ServerClock::dateOf(textOf(row, "end_date")));
}

}  // namespace

// Reads no tables yet; that waits for the first summon(). The store, fixtures, rules and random
// source are held by reference and must outlive this object.
GachaEndpoints::GachaEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures,
                               CharacterRules& characters, ServerRandom& random)
    : dataDir_(std::move(dataDir)), accounts_(accounts), fixtures_(fixtures), characters_(characters), random_(random) {}

// Runs once, through the once_flag in summon(). pay() relies on the ticket list filled here, which
// holds because draw() calls summon() before it.
void GachaEndpoints::loadMasters() {
    const std::filesystem::path tables = std::filesystem::path(dataDir_) / "tables";
    auto rows = [&](const char* file, const char* key) {
        return RowJson::keyedRows(Fixtures::readFile((tables / "master" / file).string()), key);
    };
    summons_ = rows("gacha_master.json", "gacha_id");
    campaigns_ = rows("campaign_gacha_master.json", "campaign_id");
    stepups_ = rows("stepup_gacha_master.json", "stepup_id");
    rapidjson::Document tickets = parsed(Fixtures::readFile((tables / "ini" / "item" / "ticket" / "item_id.json").string()));
    for (const char* key : {"gacha_stone_id1", "gacha_stone_id2", "gacha_stone_id3"}) {
        // An id that is missing or 0 is left out, so the list holds only real item ids.
        if (numberOf(tickets, key) > 0) stoneTickets_.push_back(numberOf(tickets, key));
    }
}

// The handlers capture `this`, so the object must live as long as the routes can be called. Both
// draw paths share draw(), told apart by the flag.
void GachaEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kConfPath, [this](const ApiRequest& r) { return draw(r, false); });
    routes.changes(kRetryConfPath, [this](const ApiRequest& r) { return draw(r, true); });
    routes.changes(kRetryGetPath, [this](const ApiRequest& r) { return decide(r); });
}

// Starts from the summon's own values and lets an open campaign overwrite some of them. Nothing
// comes back when the summon is unknown or closed, or when its step-up plan has no step left to
// offer, and draw() then refuses.
std::optional<GachaEndpoints::Summon> GachaEndpoints::summon(int ownId, long long gachaId) {
    std::call_once(loaded_, [this] { loadMasters(); });
    auto found = summons_.find(gachaId);
    if (gachaId <= 0 || found == summons_.end() || !windowOpen(found->second)) return std::nullopt;
    const rapidjson::Value& row = found->second;
    Summon summon;
    summon.gachaId = gachaId;
    summon.category = RowJson::intOf(row, "category");
    summon.useValue = numberOf(row, "use_value");
    summon.rates = RowJson::numbers(textOf(row, "rarity_rate"), ':');
    summon.counts = RowJson::numbers(textOf(row, "exe_cnt"), ':');
    auto campaign = campaigns_.find(numberOf(row, "campaign_id"));
    // Campaign id 0 means no campaign. Returning here leaves campaignId at 0, which later tells
    // draw() to count nothing for a campaign.
    if (campaign == campaigns_.end() || campaign->first == 0 || !windowOpen(campaign->second)) return summon;
    const rapidjson::Value& applied = campaign->second;
    // Stays 0 for an account without a row for this summon and campaign, which makes its next draw
    // the first step.
    long long steps = 0;
    for (const std::string& text : accounts_.rows(ownId, "user_campaign_gacha")) {
        rapidjson::Document counted = parsed(text);
        if (numberOf(counted, "gacha_id") == gachaId && numberOf(counted, "campaign_id") == campaign->first) {
            steps = numberOf(counted, "step_cnt");
        }
    }
    switch (RowJson::intOf(applied, "kind")) {
        case kKindRates:
        case kKindDrawList:
            // A campaign without rates of its own keeps the summon's.
            if (!textOf(applied, "rarity_rate").empty()) summon.rates = RowJson::numbers(textOf(applied, "rarity_rate"), ':');
            break;
        case kKindStepupSingle:
        case kKindStepupMulti: {
            auto plan = stepups_.find(numberOf(applied, "stepup_id"));
            const long long max = plan == stepups_.end() ? 0 : numberOf(plan->second, "max");
            // An unknown plan, or one without a positive length, closes the summon instead of
            // falling back to its ordinary price. It also keeps the modulo below from dividing by
            // 0.
            if (max <= 0) return std::nullopt;
            long long step = steps;
            // A looping plan starts over: with a max of 5 and 7 draws counted, the step is 2,
            // which takes the third price. Without the loop, 5 counted draws already end the
            // summon.
            if (numberOf(plan->second, "loop_flg") != 0) {
                step = steps % max;
            } else if (steps >= max) {
                return std::nullopt;
            }
            const std::vector<long long> prices = RowJson::numbers(textOf(plan->second, "use_value"), ':');
            if (!prices.empty()) {
                // The price list may be shorter than the plan's max; a step without a price is not
                // offered. An empty list, by contrast, keeps the summon's own price.
                if (step >= static_cast<long long>(prices.size())) return std::nullopt;
                summon.useValue = prices[static_cast<size_t>(step)];
            }
            summon.singleOnly = RowJson::intOf(applied, "kind") == kKindStepupSingle;
            summon.multiOnly = !summon.singleOnly;
            break;
        }
        case kKindRetry:
            summon.retry = numberOf(applied, "retry_flg") > 0;
            break;
        case kKindPriceAfterCount: {
            const std::vector<long long> plan = RowJson::numbers(textOf(applied, "use_value"), ':');
            // The comparison is strict: with "3:50" the price becomes 50 once 4 draws are counted,
            // so from the fifth on. The count is of requests, not of characters, as draw() adds
            // one step per paid draw.
            if (plan.size() >= 2 && plan[0] < steps) summon.useValue = plan[1];
            break;
        }
        default:
            break;
    }
    summon.campaignId = campaign->first;
    return summon;
}

// Called after draw() has checked the count, so `count` is at least 1 here. The result decides
// whether the draw goes on.
bool GachaEndpoints::pay(int ownId, const Summon& summon, long long count, long long ticket) {
    if (ticket != 0) {
        // A gacha-stone ticket pays for one draw of a stone summon.
        if (summon.category != kCategoryStones || count != 1 ||
            std::find(stoneTickets_.begin(), stoneTickets_.end(), ticket) == stoneTickets_.end()) {
            return false;
        }
        // The edit reports whether a ticket was taken, so an account without that item cannot pay
        // with it.
        return accounts_.editRows(ownId, "user_item",
                                  [&](std::vector<std::string>& rows) { return RowJson::takeOne(rows, "item_id", ticket); });
    }
    // The price is per character: 5 stones at a count of 10 make 50.
    const long long price = summon.useValue * count;
    // A free summon takes nothing, and is refused if a price is set on it, whether by its own row
    // or by a campaign.
    if (summon.category == kCategoryFree) return price == 0;
    if (summon.category == kCategoryFriendPoints) {
        return accounts_.adjust(ownId, "user_data", "friend_point", -price).has_value();
    }
    return accounts_.payStones(ownId, price, false);
}

// Asks for the line-up under the same path the game lists it from, so the odds follow what the
// player is shown.
std::vector<long long> GachaEndpoints::drawCharacters(const Summon& summon, long long count) {
    // The line-up the game shows for the summon: its campaign's when it has one, and its rates.
    const std::string params = "{\"id\":" + std::to_string(summon.gachaId) + "}";
    // The "{}" default gives the member lookups below an object to work on when there is no
    // line-up; the rule then comes out empty.
    rapidjson::Document lineUp = parsed(fixtures_.result(kLineUpPath, params).value_or("{}"));
    const bool campaign = lineUp.HasMember("campaign_chara_list");
    std::vector<long long> rates = summon.rates;
    // Rates in the line-up reply win over those summon() settled on.
    if (!textOf(lineUp, "campaign_rarity_rate").empty()) rates = RowJson::numbers(textOf(lineUp, "campaign_rarity_rate"), ':');
    static const rapidjson::Value none(rapidjson::kObjectType);
    const char* key = campaign ? "campaign_chara_list" : "chara_list";
    // Binds to the line-up's own value, as rapidjson values cannot be copied; the static empty
    // object serves when the key is absent.
    const GachaDraw rule(rates, lineUp.HasMember(key) ? lineUp[key] : none);
    std::vector<long long> drawn;
    // Each draw is independent, so one character can come up several times. An empty rule leaves
    // the list empty, which draw() refuses.
    for (long long i = 0; i < count && !rule.empty(); ++i) drawn.push_back(rule.draw(random_));
    return drawn;
}

// Must run before the characters are stored: "new" is worked out from the account's present rows
// and book, and would be false for everything afterwards.
std::string GachaEndpoints::describe(int ownId, const std::vector<long long>& characterIds) {
    std::set<long long> known;
    for (const char* table : {"user_character", "user_character_book"}) {
        for (const std::string& text : accounts_.rows(ownId, table)) known.insert(numberOf(parsed(text), "character_id"));
    }
    rapidjson::Document list(rapidjson::kArrayType);
    for (long long id : characterIds) {
        // A throwaway row with u_id 0 and no date, built only to read the starting values from; it
        // is never stored.
        rapidjson::Document row = characters_.newRow(ownId, 0, id, "");
        rapidjson::Value entry(rapidjson::kObjectType);
        auto& alloc = list.GetAllocator();
        entry.AddMember("character_id", rapidjson::Value(static_cast<int64_t>(id)), alloc);
        // The insert also marks the id as known, so of two copies in one draw only the first is
        // "new".
        entry.AddMember("new", rapidjson::Value(known.insert(id).second), alloc);
        for (const char* column : {"lv", "element_lv", "total_hp", "total_speed", "total_attack", "total_defense",
                                   "limit_num", "skill_lv"}) {
            entry.AddMember(rapidjson::Value(column, alloc), rapidjson::Value(static_cast<int64_t>(numberOf(row, column))),
                            alloc);
        }
        list.PushBack(entry, alloc);
    }
    return compact(list);
}

// Describes first, then stores, because the entries' "new" marks depend on the state before the
// change. Both draw() and decide() hand characters over through here.
std::string GachaEndpoints::give(int ownId, const std::vector<long long>& characterIds) {
    const std::string entries = describe(ownId, characterIds);
    const std::string date = ServerClock::shared().nowText();
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        // Numbering continues from the highest u_id held: with 4 and 9 present, two new characters
        // get 10 and 11. Counting rows instead could reuse a number after a gap.
        long long uId = 0;
        for (const std::string& text : rows) uId = std::max(uId, numberOf(parsed(text), "u_id"));
        for (long long id : characterIds) rows.push_back(compact(characters_.newRow(ownId, ++uId, id, date)));
        return !characterIds.empty();
    }, true);
    accounts_.editRows(ownId, "user_character_book", [&](std::vector<std::string>& rows) {
        // The book keeps one entry per character with the date of its first arrival, so known ids
        // and repeats within the draw are passed over.
        std::set<long long> known;
        for (const std::string& text : rows) known.insert(numberOf(parsed(text), "character_id"));
        bool added = false;
        for (long long id : characterIds) {
            if (!known.insert(id).second) continue;
            rows.push_back("{\"character_id\":" + std::to_string(id) + ",\"first_insert_date\":\"" + date +
                           "\",\"own_id\":" + std::to_string(ownId) + "}");
            added = true;
        }
        return added;
    }, true);
    return entries;
}

// `change` gets either the existing row or a fresh one and can treat both alike.
void GachaEndpoints::editGachaRow(int ownId, long long gachaId, const std::function<void(rapidjson::Document&)>& change) {
    accounts_.editRows(ownId, "user_gacha", [&](std::vector<std::string>& rows) {
        if (RowJson::changeRow(rows, "gacha_id", gachaId, change)) return true;
        rapidjson::Document row(rapidjson::kObjectType);
        // The counters start at 0 so that `change` can add to them on a summon's first draw.
        for (const char* key : {"total_cnt", "ten_cnt", "retry_flg", "last_cnt"}) setNumber(row, key, 0);
        setNumber(row, "own_id", ownId);
        setNumber(row, "gacha_id", gachaId);
        for (const char* key : {"last_update_date", "last_character_list", "retry_data"}) RowJson::setText(row, key, "");
        change(row);
        rows.push_back(compact(row));
        return true;
    }, true);
}

bool GachaEndpoints::boxFull(int ownId) {
    const long long held = static_cast<long long>(accounts_.rows(ownId, "user_character").size());
    // Holding exactly the maximum counts as full. An account without a stored maximum gets 0 and
    // so is full as well.
    return held >= accounts_.balance(ownId, "user_data", "character_max").value_or(0);
}

// Reads everything back from the store, so it has to be built after the last edit to show the
// balances and rows as the draw left them.
std::string GachaEndpoints::drawReply(int ownId, long long gachaId, long long boost) {
    const auto balance = [&](const char* column) {
        return std::to_string(accounts_.balance(ownId, "user_data", column).value_or(0));
    };
    return "{\"character\":" + accounts_.numberedRows(ownId, "user_character") +
           ",\"item\":" + accounts_.numberedRows(ownId, "user_item") +
           ",\"gacha\":" + accounts_.numberedRows(ownId, "user_gacha") + ",\"point\":" + balance("real_money_point") +
           ",\"friend_point\":" + balance("friend_point") +
           ",\"campaign_gacha\":" + accounts_.numberedRows(ownId, "user_campaign_gacha") +
           ",\"gacha_id\":" + std::to_string(gachaId) + ",\"boost_cnt\":" + std::to_string(boost) + "}";
}

// The refusals that depend only on the request and the account's state come before pay(), so those
// take nothing. After payment the order is draw, store or describe, then record on the summon's
// row and the campaign's.
Answer GachaEndpoints::draw(const ApiRequest& request, bool retry) {
    const int ownId = request.ownId();
    const std::optional<long long> gachaId = request.number("id");
    const std::optional<long long> count = request.number("cnt");
    const std::optional<Summon> summon = gachaId ? this->summon(ownId, *gachaId) : std::nullopt;
    if (!summon) return Answer::refused("no such summon open now");
    if (retry && !summon->retry) return Answer::refused("the summon draws no retry");
    const long long largest = summon->counts.empty() ? 0 : *std::max_element(summon->counts.begin(), summon->counts.end());
    // With counts "1:10", 7 is accepted for a friend-point summon, as it is below the largest, and
    // refused for the others, which need an exact match. A missing count, or an empty list, offers
    // nothing.
    const bool offered = count && *count >= 1 &&
                         (summon->category == kCategoryFriendPoints
                              ? *count <= largest
                              : std::find(summon->counts.begin(), summon->counts.end(), *count) != summon->counts.end());
    if (!offered || (summon->singleOnly && *count != 1) || (summon->multiOnly && *count == 1)) {
        return Answer::refused("the summon offers no draw of that count");
    }
    // An undecided retry draw is drawn again for nothing; anything else is paid first.
    bool undecided = false;
    for (const std::string& text : accounts_.rows(ownId, "user_gacha")) {
        rapidjson::Document row = parsed(text);
        if (numberOf(row, "gacha_id") == *gachaId) undecided = numberOf(row, "retry_flg") != 0;
    }
    // An ordinary draw would clear the row's "retry_data" below and so lose the waiting
    // characters; it has to wait until decide() has given them.
    if (!retry && undecided) return Answer::refused("a retry draw of the summon waits for its decision");
    // A redraw skips both the box check and the payment, since the first draw of the series went
    // through them.
    if (!undecided && boxFull(ownId)) return Answer::refused("the character box is full");
    // "value" is read for ordinary draws only; a retry draw passes 0 and cannot be paid with a
    // ticket.
    if (!undecided && !pay(ownId, *summon, *count, retry ? 0 : request.number("value").value_or(0))) {
        return Answer::refused("too little to pay for the draw");
    }
    const std::vector<long long> drawn = drawCharacters(*summon, *count);
    if (drawn.empty()) return Answer::refused("the summon's line-up is empty");
    long long boost = 0;
    // The comparison adds 1 or 0, so this counts the characters at or above the boost rarity.
    for (long long id : drawn) boost += characters_.master(id).rarity >= kBoostRarity;

    // A retry draw only describes its characters, so nothing reaches the account's box or book
    // until decide().
    const std::string entries = retry ? describe(ownId, drawn) : give(ownId, drawn);
    const std::string date = ServerClock::shared().nowText();
    editGachaRow(ownId, *gachaId, [&](rapidjson::Document& row) {
        // Redraws leave the counters alone, so a series counts once however often it is repeated.
        // "total_cnt" grows by the characters asked for, "ten_cnt" by 1 for a draw of more than
        // one: a draw of 10 adds 10 and 1.
        if (!undecided) {
            setNumber(row, "total_cnt", numberOf(row, "total_cnt") + *count);
            if (*count > 1) setNumber(row, "ten_cnt", numberOf(row, "ten_cnt") + 1);
        }
        setNumber(row, "last_cnt", *count);
        RowJson::setText(row, "last_update_date", date);
        RowJson::setText(row, "last_character_list", entries);
        // The flag and the data go together: set, they make the next retry draw free and give
        // decide() its list; an ordinary draw leaves both cleared.
        setNumber(row, "retry_flg", retry ? 1 : 0);
        RowJson::setText(row, "retry_data", retry ? entries : "");
    });
    // Only a paid draw under an applied campaign moves the campaign on; a redraw must not use up a
    // step.
    if (summon->campaignId != 0 && !undecided) {
        accounts_.editRows(ownId, "user_campaign_gacha", [&](std::vector<std::string>& rows) {
            for (std::string& text : rows) {
                rapidjson::Document row = parsed(text);
                if (numberOf(row, "gacha_id") != *gachaId || numberOf(row, "campaign_id") != summon->campaignId) continue;
                // summon() reads this value next time to choose the step-up price or the changed
                // price. It grows by 1 per draw, while "total_cnt" grows by the number of
                // characters.
                setNumber(row, "step_cnt", numberOf(row, "step_cnt") + 1);
                setNumber(row, "total_cnt", numberOf(row, "total_cnt") + static_cast<long long>(drawn.size()));
                if (drawn.size() > 1) setNumber(row, "ten_cnt", numberOf(row, "ten_cnt") + 1);
                text = compact(row);
                return true;
            }
            // The first draw under the campaign makes the row, already counted: one step, and the
            // characters drawn as the total.
            rows.push_back("{\"campaign_id\":" + std::to_string(summon->campaignId) + ",\"gacha_id\":" +
                           std::to_string(*gachaId) + ",\"own_id\":" + std::to_string(ownId) + ",\"step_cnt\":1,\"ten_cnt\":" +
                           (drawn.size() > 1 ? "1" : "0") + ",\"total_cnt\":" + std::to_string(drawn.size()) + "}");
            return true;
        }, true);
    }
    return Answer::result(drawReply(ownId, *gachaId, boost));
}

// Works from the summon's row alone and never calls summon(), so a waiting draw can still be
// decided after the summon has closed.
Answer GachaEndpoints::decide(const ApiRequest& request) {
    const int ownId = request.ownId();
    const std::optional<long long> gachaId = request.number("id");
    std::vector<long long> pending;
    bool undecided = false;
    for (const std::string& text : accounts_.rows(ownId, "user_gacha")) {
        rapidjson::Document row = parsed(text);
        // A request without an id skips every row and ends in the refusal below, which is why
        // *gachaId can be read after it.
        if (!gachaId || numberOf(row, "gacha_id") != *gachaId || numberOf(row, "retry_flg") == 0) continue;
        undecided = true;
        rapidjson::Document ids;
        ids.Parse(textOf(row, "retry_data").c_str());
        // The undecided draw's entries, as "last_character_list" lists them.
        if (ids.IsArray()) {
            for (const auto& entry : ids.GetArray()) {
                // Accepts entry objects as well as bare ids; anything that yields no positive id
                // is dropped.
                const long long id = entry.IsObject() ? numberOf(entry, "character_id") : RowJson::wholeNumber(entry).value_or(0);
                if (id > 0) pending.push_back(id);
            }
        }
    }
    if (!undecided) return Answer::refused("no retry draw of the summon waits for a decision");
    give(ownId, pending);
    // Clearing the flag ends the series: a second decision finds nothing waiting and is refused,
    // so the characters are not given again, and the next retry draw is paid for.
    editGachaRow(ownId, *gachaId, [&](rapidjson::Document& row) {
        setNumber(row, "retry_flg", 0);
        RowJson::setText(row, "retry_data", "");
    });
    return Answer::result("{\"character\":" + accounts_.numberedRows(ownId, "user_character") +
                          ",\"gacha\":" + accounts_.numberedRows(ownId, "user_gacha") + "}");
}
