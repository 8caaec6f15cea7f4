/*
 * Checks what the summon line-up popup shows for a given server reply and summon entry: its
 * section titles, icon rows, character chances and rate table. The first test reaches the popup
 * through the summon screen's list button, while the others build a reply and an entry by hand and
 * pass them to openWith(). Either way the fixture's popup pointer is set first, and the reading
 * helpers then walk that popup's list afresh on each call. They tell rows apart by layout file
 * name, so renaming a layout changes what they find.
 */
#include <algorithm>
#include <array>
#include <tuple>

#include "ShopTestSupport.h"
#include "data/master/GachaMaster.h"
#include "shop/GachaListPopup.h"
#include "ui/CharaIconSprite.h"
#include "ui/ListViewEx.h"

namespace shoptest {
namespace {

// One list row as the helpers see it: the layout's file name without its directory, and a pointer
// that the row does not own. The pointer stays usable after the vector is gone, but only while the
// popup keeps that node.
struct Row {
    std::string file;
    CSLoaderEx* layout;
};

class GachaListTest : public GachaScreenTest {
protected:
    // The list's rows in order, each with its layout file.
    std::vector<Row> rows() const {
        std::vector<Row> out;
        ListViewEx* list = popup ? popup->listView() : nullptr;
        // With no popup or no list every helper built on this yields an empty result instead of
        // crashing.
        if (!list) return out;
        std::vector<engine::Node*> nodes(list->holder()->children().begin(), list->holder()->children().end());
        for (engine::Node* node : nodes) {
            // Children that are not layouts are skipped, so an index counts layouts and not nodes.
            // A path without a slash is kept whole, because npos + 1 wraps to 0.
            if (auto* layout = dynamic_cast<CSLoaderEx*>(node)) out.push_back({layout->file().substr(layout->file().rfind('/') + 1), layout});
        }
        return out;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const Row& row : rows()) out.push_back(row.file);
        return out;
    }
    // Headings in list order. The rate table's "Percent" heading uses the same layout as the
    // rarity headings, so it appears here too.
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const Row& row : rows()) {
            if (row.file == "GachaListPopupTitleLayer.csb") out.push_back(textOf(row.layout, "Frame.Text"));
        }
        return out;
    }
    // The character rows: name and rate.
    std::vector<std::pair<std::string, std::string>> rates() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const Row& row : rows()) {
            if (row.file == "GachaListPopupCharaLayer.csb") out.emplace_back(textOf(row.layout, "name"), textOf(row.layout, "rate"));
        }
        return out;
    }
    // Null when the list has no rate table, which the test of categories 3 and 4 relies on.
    CSLoaderEx* rateLayout() const {
        for (const Row& row : rows()) {
            if (row.file == "GachaListPopupRateLayer.csb") return row.layout;
        }
        return nullptr;
    }
    // A reply of (character id, rarity, priority) entries.
    static engine::Value lineup(const std::vector<std::tuple<int, int, int>>& entries) {
        engine::ValueMap list;
        int i = 0;
        for (const auto& [cid, rarity, priority] : entries) {
            // Keys count up from "1", so the same character could be listed twice without one
            // entry overwriting the other.
            list[std::to_string(++i)] = engine::Value(engine::ValueMap{
                {"character_id", engine::Value(cid)}, {"rarity", engine::Value(rarity)}, {"priority", engine::Value(priority)}});
        }
        return engine::Value(list);
    }
    // The rates are colon-separated tenths of a percent, rarity 1 first: in "500:350:120:30"
    // rarity 4 has 30, shown as 3.0 %.
    static GachaMasterValueEx summon(int category, const std::string& rates) {
        return GachaMasterValueEx(engine::ValueMap{{"gacha_id", engine::Value(9)}, {"name", engine::Value("テスト召喚")},
                                                   {"category", engine::Value(category)},
                                                   {"rarity_rate", engine::Value(rates)}, {"exe_cnt", engine::Value("1")}});
    }
    // Each call adds a new popup to the scene and points the helpers at it; an earlier one is not
    // removed. A failed ASSERT here leaves only this function, not the calling test.
    void openWith(const engine::ValueMap& reply, const GachaMasterValueEx& entry) {
        popup = GachaListPopup::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->open(reply, entry);
        settle();
    }

    GachaListPopup* popup = nullptr;
};

TEST_F(GachaListTest, TheLineUpComesFromTheServerWithTheCampaignsMarks) {
    GachaMainScene* screen = openGacha();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "ListButton");
    popup = screen->listPopup();
    // The popup must be open before its rows are read, so the test steps until it is and then lets
    // it settle.
    ASSERT_TRUE(stepUntil([this] { return popup->isOpen(); }));
    settle();
    EXPECT_EQ(params(GachaMainScene::kListPath), (engine::ValueMap{{"id", engine::Value(6501)}}));
    EXPECT_EQ(textOf(popup, "PopupFrame.TitleText"), "プレミアム召喚");
    // Each rarity is headed twice, highest first: once above its icons and once above its
    // characters' names and chances.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Ultra Rare", "Super Rare", "Rare", "Normal", "Ultra Rare", "Super Rare",
                                                  "Rare", "Normal", "Percent"}));
    // The campaign raised rarity 4's rate from 3.0 to 5.0 and Raika's weight to 3: every
    // rarity-4 character is marked.
    size_t marks = 0;
    for (engine::Node* node : support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n); },
                                                           popup)) {
        // The search predicate has already accepted only sprites, so the static cast is sound.
        auto* sprite = static_cast<engine::Sprite*>(node);
        if (sprite->texture() && sprite->texture()->path().find("summons_font01.png") != std::string::npos) {
            ++marks;
            EXPECT_NE(dynamic_cast<CharaIconSprite*>(sprite->parent()), nullptr);
        }
    }
    // Two rarity-4 characters, one mark on each icon.
    EXPECT_EQ(marks, 2u);
    const auto shownRates = rates();
    ASSERT_EQ(shownRates.size(), 9u);
    // Mizuha 1 and Raika 3 of 4 at 5.0 %.
    EXPECT_EQ(shownRates[0].second, "1.250%");
    EXPECT_EQ(shownRates[1].second, "3.750%");
    // Finds the row of the first character by name, since rates() returns text without the layout
    // that holds the arrow.
    for (const Row& row : rows()) {
        if (row.file == "GachaListPopupCharaLayer.csb" && textOf(row.layout, "name") == shownRates[0].first) {
            EXPECT_TRUE(shown(row.layout, "up_arrow"));
        }
    }
    CSLoaderEx* rate = rateLayout();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(textOf(rate, "Frame.RarityText01"), "UR");
    EXPECT_EQ(textOf(rate, "Frame.RateText01"), "5.00");
    shoot("line-up");
    // Scrolled to its end: the character rows and the rarities' rates.
    popup->listView()->setContentOffset({0, 0});
    settle(0.2f);
    shoot("line-up-rates");
    tapAndSettle(popup, "PopupButton");
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(GachaListTest, ACampaignLineUpReplacesThePlainOneForEveryRarity) {
    engine::ValueMap reply{{"chara_list", lineup({{11, 4, 1}, {3, 3, 1}, {13, 1, 1}})},
                           {"campaign_chara_list", lineup({{12, 4, 1}, {14, 3, 2}})}};
    openWith(reply, summon(1, "500:350:120:30"));
    // Rarity 1 is absent from the campaign's list: it is not shown at all.
    EXPECT_EQ(titles(), (std::vector<std::string>{"Ultra Rare", "Super Rare", "Ultra Rare", "Super Rare", "Percent"}));
    const auto shownRates = rates();
    ASSERT_EQ(shownRates.size(), 2u);
    // A character alone in its rarity gets the full rate whatever its weight: 1/1 of 3.0 %, and
    // below 2/2 of 12.0 %.
    EXPECT_EQ(shownRates[0].second, "3.000%");
    EXPECT_EQ(shownRates[1].second, "12.000%");
}

TEST_F(GachaListTest, SevenOfARarityFillARowOfFiveAndOneOfTwo) {
    std::vector<std::tuple<int, int, int>> seven;
    for (int cid : {1, 2, 3, 11, 12, 13, 14}) seven.emplace_back(cid, 2, 1);
    openWith({{"chara_list", lineup(seven)}}, summon(2, "500:350:120:30"));
    const std::vector<std::string> all = files();
    ASSERT_GE(all.size(), 3u);
    // Row 0 is the rarity's title, so the icons start at row 1. Seven split into 5 and 2, and the
    // layout's suffix matches the number of icons.
    EXPECT_EQ(all[1], "GachaListPopupIconLayer05.csb");
    EXPECT_EQ(all[2], "GachaListPopupIconLayer02.csb");
    // The second row holds the last two, in id order.
    CSLoaderEx* second = rows()[2].layout;
    EXPECT_EQ(support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<CharaIconSprite*>(n); }, second).size(),
              2u);
    EXPECT_EQ(rates().back().first, rates()[6].first);
    EXPECT_EQ(rates().size(), 7u);
}

TEST_F(GachaListTest, ACharactersChanceIsItsShareOfItsRaritysRate) {
    openWith({{"chara_list", lineup({{1, 3, 1}, {2, 3, 1}, {3, 3, 2}})}}, summon(2, "0:0:30:0"));
    const auto shownRates = rates();
    ASSERT_EQ(shownRates.size(), 3u);
    // Only rarity 3 has a rate, 30 or 3.0 %. The weights sum to 1 + 1 + 2 = 4, giving 1/4 (0.75 %)
    // twice and 2/4 (1.5 %).
    EXPECT_EQ(shownRates[0].second, "0.750%");
    EXPECT_EQ(shownRates[1].second, "0.750%");
    EXPECT_EQ(shownRates[2].second, "1.500%");

    // Weights that sum to nothing read 0, and so does a rate the list is too short to hold.
    EXPECT_EQ(GachaListPopup::rateText(0, 0, 30), "0.000%");
    // Missing trailing entries are filled with 0, so there are four rates even for an empty
    // string.
    EXPECT_EQ(GachaListPopup::rarityRates("500:350"), (std::vector<int>{500, 350, 0, 0}));
    EXPECT_EQ(GachaListPopup::rarityRates(""), (std::vector<int>{0, 0, 0, 0}));
    openWith({{"chara_list", lineup({{11, 4, 0}, {12, 4, 0}, {3, 3, 1}})}}, summon(2, "500:350"));
    const auto nothing = rates();
    ASSERT_EQ(nothing.size(), 3u);
    EXPECT_EQ(nothing[0].second, "0.000%");
    // Here the weight is valid, 1 of 1, but "500:350" stops at rarity 2, so rarity 3's rate is 0.
    EXPECT_EQ(nothing[2].second, "0.000%");
}

TEST_F(GachaListTest, FourRaritiesFillTheThreeRateRowsAndFreeSummonsShowNone) {
    const engine::ValueMap reply{{"chara_list", lineup({{11, 4, 1}, {3, 3, 1}, {2, 2, 1}, {13, 1, 1}})}};
    openWith(reply, summon(1, "500:350:120:30"));
    CSLoaderEx* rate = rateLayout();
    ASSERT_NE(rate, nullptr);
    // The three highest rarities take the rows; rarity 1, at 500, gets none. Rates here have two
    // decimals, against three in the character rows.
    const std::vector<std::array<std::string, 3>> expected{{"UR", "1", "3.00"}, {"SR", "1", "12.00"}, {"R", "1", "35.00"}};
    for (size_t k = 0; k < expected.size(); ++k) {
        const std::string suffix = "0" + std::to_string(k + 1);
        EXPECT_EQ(textOf(rate, "Frame.RarityText" + suffix), expected[k][0]);
        EXPECT_EQ(textOf(rate, "Frame.NumText" + suffix), expected[k][1]);
        EXPECT_EQ(textOf(rate, "Frame.RateText" + suffix), expected[k][2]);
    }
    // The same reply and rates as above, so only the category can account for the missing table
    // and heading.
    for (int category : {3, 4}) {
        openWith(reply, summon(category, "500:350:120:30"));
        EXPECT_EQ(rateLayout(), nullptr) << category;
        const std::vector<std::string> shownTitles = titles();
        EXPECT_EQ(std::count(shownTitles.begin(), shownTitles.end(), "Percent"), 0) << category;
    }
}

TEST_F(GachaListTest, ACampaignRateNoHigherThanTheStoredOneMarksNothing) {
    // Rarity 3 stays at 120 and rarity 4 drops from 30 to 20, covering both an equal and a lower
    // rate.
    const engine::ValueMap reply{{"chara_list", lineup({{11, 4, 1}, {3, 3, 1}})}, {"campaign_rarity_rate", engine::Value("0:0:120:20")}};
    openWith(reply, summon(1, "0:0:120:30"));
    for (const Row& row : rows()) {
        if (row.file == "GachaListPopupCharaLayer.csb") EXPECT_FALSE(shown(row.layout, "up_arrow")) << textOf(row.layout, "name");
    }
    // The campaign's rates are the ones in use.
    EXPECT_EQ(rates()[0].second, "2.000%");
}

}  // namespace
}  // namespace shoptest
