/*
 * Builds the scrolling line-up of a summon from the server's reply and the summon's master row.
 * open parses the plain and the campaign lists, lets the campaign's characters and rates replace
 * the plain ones where the reply has them, and keeps the plain values to tell what was raised. One
 * pass over the rarities adds the icon rows and prepares the character rows, which need the
 * rarity's weight sum; these are added afterwards, followed by the rate table. Each open clears
 * the list first, so one popup can serve several summons.
 */
#include "shop/GachaListPopup.h"

#include <algorithm>
#include <cstdio>

#include "data/master/CharacterMaster.h"
#include "engine/Sprite.h"
#include "lib/StrUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CharaIconSprite.h"
#include "ui/ListViewEx.h"
#include "ui/ScrollBar.h"

namespace {

// Highest rarity first; the icons, the character rows and the rate table all follow this order.
constexpr int kDisplayOrder[] = {4, 3, 2, 1};
constexpr engine::Color4 kRaisedColor{255, 0, 0, 255};

int rateOf(const std::vector<int>& rates, int rarity) {
    // Rarity 1 sits at index 0; a rarity outside the table has a rate of 0.
    return rarity >= 1 && static_cast<size_t>(rarity) <= rates.size() ? rates[static_cast<size_t>(rarity - 1)] : 0;
}

}  // namespace

bool GachaListPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"PopupButton"})) return false;
    setCommonButtonCallbackShort("PopupButton", [this](engine::Node* sender) { callbackCloseButton(sender); });
    // The escape key closes like the button; the handler ignores its sender, so null is enough.
    _escapeKeyCallback = [this] { callbackCloseButton(nullptr); };
    list_ = ListViewEx::create(kListViewSize, ListViewEx::Vertical);
    if (!list_) return false;
    list_->setAnchor({0.5f, 0.5f});
    addChildCenter("PopupFrame.ScrollNode", list_);
    // The bar goes beside the list, not into it, so it is not one of the rows that open clears.
    if (engine::Node* holder = list_->parent()) {
        if (ScrollBar* bar = ScrollBar::create(list_, ScrollBar::kImagePathDefault, true, 10)) holder->addChild(bar);
    }
    return true;
}

std::string GachaListPopup::rarityName(int rarity) {
    switch (rarity) {
        case 4: return "Ultra Rare";
        case 3: return "Super Rare";
        case 2: return "Rare";
        case 1: return "Normal";
        default: return "";
    }
}

std::string GachaListPopup::rarityShortName(int rarity) {
    switch (rarity) {
        case 4: return "UR";
        case 3: return "SR";
        case 2: return "R";
        case 1: return "N";
        default: return "";
    }
}

std::string GachaListPopup::elementIconPath(int element) {
    static const char* const kIcons[] = {"image/chara/element/chara_other09.png", "image/chara/element/chara_other08.png",
                                         "image/chara/element/chara_other06.png", "image/chara/element/chara_other07.png",
                                         "image/chara/element/chara_other05.png", "image/chara/element/chara_other04.png"};
    // Elements 1 to 6 map to indexes 0 to 5. For any other, open gets an empty path and leaves the
    // layout's own icon in place.
    return element >= 1 && element <= 6 ? kIcons[element - 1] : "";
}

std::string GachaListPopup::rateText(float priority, float prioritySum, int rarityRate) {
    // The character's share of its rarity times the rarity's own chance. With weight 5 of 20 and a
    // rate of 30 (3 percent), 0.25 * 0.03 * 100 = 0.75, shown as "0.750%".
    const double rate = prioritySum > 0 ? priority / prioritySum * (rarityRate / 1000.0) * 100.0 : 0.0;
    char text[48];
    std::snprintf(text, sizeof text, "%.3f%%", rate);
    return text;
}

std::vector<int> GachaListPopup::rarityRates(const std::string& text) {
    std::vector<int> rates(4, 0);
    const std::vector<std::string> parts = qfn::StrUtils::split(text, ":");
    // Parts are taken in order from rarity 1: "820:150:30" gives 820, 150, 30 and 0. Parts after
    // the fourth are ignored.
    for (size_t i = 0; i < parts.size() && i < rates.size(); ++i) rates[i] = std::atoi(parts[i].c_str());
    return rates;
}

GachaListPopup::Lineup GachaListPopup::readLineup(const engine::Value& list) {
    Lineup lineup;
    // Anything but a map counts as an empty line-up, which leaves the popup without character
    // sections.
    if (list.type() != engine::Value::Type::Map) return lineup;
    for (const auto& [key, value] : list.asValueMap()) {
        if (value.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& entry = value.asValueMap();
        auto read = [&entry](const char* name) {
            auto it = entry.find(name);
            return it == entry.end() ? engine::Value() : it->second;
        };
        const int characterId = read("character_id").asInt();
        // ids and priority are filled together, so each id listed under a rarity also has a
        // weight. The at() lookups in open depend on this.
        lineup.ids[read("rarity").asInt()].push_back(characterId);
        lineup.priority[characterId] = read("priority").asFloat();
    }
    // Orders the characters by id, whatever keys the reply's entries came under.
    for (auto& [rarity, ids] : lineup.ids) std::sort(ids.begin(), ids.end());
    return lineup;
}

void GachaListPopup::open(const engine::ValueMap& reply, const GachaMasterValueEx& entry) {
    if (!list_) return;
    list_->removeNode();
    auto replyValue = [&reply](const char* name) {
        auto it = reply.find(name);
        return it == reply.end() ? engine::Value() : it->second;
    };
    const Lineup plain = readLineup(replyValue("chara_list"));
    const bool hasCampaign = reply.count("campaign_chara_list") > 0;
    const Lineup campaign = hasCampaign ? readLineup(replyValue("campaign_chara_list")) : Lineup();
    // A campaign list replaces the plain one as a whole; the plain one then serves only for
    // comparing weights.
    const Lineup& used = hasCampaign ? campaign : plain;

    const std::vector<int> masterRates = rarityRates(entry.rarity_rate());
    const bool hasCampaignRates = reply.count("campaign_rarity_rate") > 0;
    const std::vector<int> campaignRates =
        hasCampaignRates ? rarityRates(replyValue("campaign_rarity_rate").asString()) : std::vector<int>();
    const std::vector<int>& rates = hasCampaignRates ? campaignRates : masterRates;
    // Only a strictly higher rate counts: a rarity going from 30 to 60 is raised, one staying at
    // 30 is not.
    auto raised = [&](int rarity) { return hasCampaignRates && rateOf(masterRates, rarity) < rateOf(campaignRates, rarity); };
    auto marked = [&](int rarity, int characterId) {
        // A raised rarity marks all its characters, whatever their own weights.
        if (raised(rarity)) return true;
        if (!hasCampaign) return false;
        auto it = plain.priority.find(characterId);
        // A character missing from the plain list counts as weight 0 before, so one the campaign
        // adds is marked as soon as its weight is above 0.
        const float before = it == plain.priority.end() ? 0.0f : it->second;
        return campaign.priority.at(characterId) > before;
    };
    auto addTitle = [this](const std::string& text) {
        if (CSLoaderEx* title = CSLoaderEx::createNode(kTitleFile)) {
            title->setLabelString("Frame.Text", text);
            list_->addNode(title);
        }
    };

    std::map<int, int> counts;
    // Character rows wait here until the icon sections of all rarities are in the list.
    std::map<int, std::vector<engine::Handle<CSLoaderEx>>> heldRows;
    for (int rarity : kDisplayOrder) {
        auto found = used.ids.find(rarity);
        if (found == used.ids.end()) continue;
        const std::vector<int>& ids = found->second;
        addTitle(rarityName(rarity));
        counts[rarity] = 0;
        float sum = 0;
        for (size_t first = 0; first < ids.size(); first += kIconsPerRow) {
            // The last row may be shorter: 12 characters make rows of 5, 5 and 2. The number also
            // picks the layout file made for that many icons, and it is a long to match the
            // format's %ld.
            const long n = static_cast<long>(std::min<size_t>(kIconsPerRow, ids.size() - first));
            char file[64];
            std::snprintf(file, sizeof file, kIconFile, n);
            CSLoaderEx* row = CSLoaderEx::createNode(file);
            for (long i = 0; i < n; ++i) {
                const int characterId = ids[first + static_cast<size_t>(i)];
                // Counted and summed before the icon is made, so an icon or row that fails to load
                // does not change the chances or the totals shown.
                ++counts[rarity];
                sum += used.priority.at(characterId);
                CharaIconSprite* icon = row ? CharaIconSprite::create(characterId, false, 0) : nullptr;
                if (!icon) continue;
                icon->setAnchor({0.5f, 0.5f});
                char node[16];
                // Node names count from 01, while i counts from 0.
                std::snprintf(node, sizeof node, "IconNode%02ld", i + 1);
                row->addChildCenter(node, icon);
                if (marked(rarity, characterId)) {
                    if (engine::Sprite* mark = engine::Sprite::create(kMarkImage)) {
                        mark->setAnchor({0.5f, 1.0f});
                        mark->setPosition(icon->contentSize().width / 2, icon->contentSize().height);
                        icon->addChild(mark);
                    }
                }
            }
            if (row) list_->addNode(row);
        }
        // A second pass, because each chance divides by the sum, which is complete only after the
        // last icon row.
        for (int characterId : ids) {
            CSLoaderEx* row = CSLoaderEx::createNode(kCharaFile);
            if (!row) continue;
            const CharacterMasterValueEx* master = CharacterMaster::getOrCreate()->getValueFromPrimaryKey(characterId);
            row->setLabelString("name", master->name());
            // Weight and sum come from the same list, so the shares within a rarity add up to its
            // full rate.
            row->setLabelString("rate", rateText(used.priority.at(characterId), sum, rateOf(rates, rarity)));
            const std::string icon = elementIconPath(master->element());
            if (!icon.empty()) row->replaceSprite("element_icon", icon);
            const bool up = marked(rarity, characterId);
            row->setVisibleFromNameList({"up_arrow"}, up, false);
            if (up) row->setLabelColor("rate", kRaisedColor);
            heldRows[rarity].emplace_back(row);
        }
    }
    for (int rarity : kDisplayOrder) {
        auto rows = heldRows.find(rarity);
        // A rarity whose rows could not be made gets no title either.
        if (rows == heldRows.end() || rows->second.empty()) continue;
        addTitle(rarityName(rarity));
        for (const engine::Handle<CSLoaderEx>& row : rows->second) list_->addNode(row.get());
    }
    // Categories 3 and 4 get no table of rarity chances.
    if (entry.category() != 3 && entry.category() != 4) {
        addTitle(kRateTitle);
        if (CSLoaderEx* layout = CSLoaderEx::createNode(kRateFile)) {
            int k = 0;
            for (int rarity : kDisplayOrder) {
                // The layout has numbered rows up to kRateRows, filled from the highest rarity
                // down.
                if (k >= kRateRows) break;
                auto count = counts.find(rarity);
                if (count == counts.end() || count->second == 0) continue;
                // Moves on only for a rarity that has characters, so none leaves a gap: with
                // rarities 4, 2 and 1 present, "UR", "R" and "N" take rows 01, 02 and 03.
                ++k;
                char suffix[8];
                std::snprintf(suffix, sizeof suffix, "%02d", k);
                char rate[32];
                // Rates are tenths of a percent, so 150 is written as "15.00".
                std::snprintf(rate, sizeof rate, "%.2f", rateOf(rates, rarity) / 10.0);
                layout->setLabelString(std::string("Frame.RarityText") + suffix, rarityShortName(rarity));
                layout->setLabelString(std::string("Frame.NumText") + suffix, std::to_string(count->second));
                layout->setLabelString(std::string("Frame.RateText") + suffix, rate);
            }
            list_->addNode(layout);
        }
    }
    setLabelString("PopupFrame.TitleText", entry.name());
    CSPopup::open();
}

void GachaListPopup::callbackCloseButton(engine::Node*) { close(); }
