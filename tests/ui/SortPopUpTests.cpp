/*
 * Runs a sort popup through simulated taps and looks at the sorts it asks for, the buttons it
 * shows and the file it leaves behind. A recording subclass notes the applied choice at each sort
 * request, and a counter in the fixture adds up the sort-end calls of the popups in a test.
 * Tapping a key changes only the working choice; the add button makes it the applied one, saves it
 * encrypted and sorts. Creating a second popup with the same save name then shows what is read
 * back from that file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "lib/CryptAES.h"
#include "support/TempPaths.h"
#include "ui/CSSortPopUp.h"
#include "UiFixture.h"

namespace {

constexpr const char* kLayout = "csb/debug/TestSortPopUp.csb";
const std::vector<std::string> kKeys = {"rarity_button", "level_button", "hp_button"};

// A list's sort popup that records every sort it was asked for.
class RecordingSortPopUp : public CSSortPopUp {
public:
    // `sortEnds` counts the sort-end calls from the start, the one at creation included.
    static RecordingSortPopUp* create(const std::string& saveName, int* sortEnds) {
        return engine::createObject<RecordingSortPopUp>(saveName, sortEnds);
    }
    // The callback has to be set before the base init, because init already applies a stored
    // choice and then calls it. The counter is held by address and must outlive the popup's last
    // sort; here it is a fixture member.
    bool init(const std::string& saveName, int* sortEnds) {
        setCallbackSortEnd([sortEnds](engine::Node*) { ++*sortEnds; });
        return CSSortPopUp::init(kLayout, kKeys, "background", saveName);
    }
    using CSSortPopUp::init;
    // By the time this runs the tapped key is already the applied choice, so that is what gets
    // recorded. A null sender is stored as an empty name, which keeps both vectors the same
    // length.
    void callbackAddButton(engine::Node* sender) override {
        sorts.push_back(getAppliedChoice());
        senders.push_back(sender ? sender->name() : "");
    }
    std::vector<std::string> sorts;
    std::vector<std::string> senders;
};

class SortPopUpTest : public uitest::UiFixture {
protected:
    // Uses EXPECT with an early return because a gtest ASSERT can only be used in a function that
    // returns void.
    RecordingSortPopUp* make(const std::string& saveName) {
        RecordingSortPopUp* popup = RecordingSortPopUp::create(saveName, &sortEnds);
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        scene->addChild(popup);
        return popup;
    }
    void openAndWait(CSSortPopUp* popup) {
        popup->open();
        frames.stepSeconds(0.6f);
    }
    // A failed ASSERT leaves only this helper, and the calling test runs on. Visibility is
    // required because a key and its selected twin take turns being shown, and a tap is meant for
    // the one on screen.
    void tap(CSSortPopUp* popup, const std::string& path) {
        engine::Node* node = popup->searchChild(path);
        ASSERT_NE(node, nullptr) << path;
        ASSERT_TRUE(node->isVisible()) << path;
        touches.tapNode(node);
    }
    // The key must exist under the background node, as the result of the search is used unchecked.
    // The selected twin is asked for by adding `_selected` to the key.
    bool shown(CSSortPopUp* popup, const std::string& key) const {
        return popup->searchChild("background." + key)->isVisible();
    }
    std::string saveFile(const std::string& name) const { return paths.writable() + "sort/" + name; }

    int sortEnds = 0;
};

TEST_F(SortPopUpTest, ApplyingAKeyStoresItSealedSortsAndClosesAndTheNextPopupAppliesIt) {
    ASSERT_FALSE(CSSortPopUp::kCryptAESKey().empty()) << "the settings carry the sort key";
    RecordingSortPopUp* popup = make("chara_list");
    EXPECT_TRUE(popup->sorts.empty()) << "nothing stored: nothing applied at creation";
    EXPECT_FALSE(popup->isVisible());
    openAndWait(popup);
    tap(popup, "background.hp_button");
    EXPECT_FALSE(shown(popup, "hp_button"));
    EXPECT_TRUE(shown(popup, "hp_button_selected"));
    EXPECT_EQ(popup->getNowSelectedButtonViewName(), "HP");
    tap(popup, "add_button");
    EXPECT_EQ(popup->sorts, std::vector<std::string>{"hp_button"});
    EXPECT_EQ(popup->senders, std::vector<std::string>{"add_button"});
    EXPECT_EQ(sortEnds, 1);
    EXPECT_FALSE(popup->isOpen());

    const std::string stored = support::TempPaths::readFile(saveFile("chara_list"));
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("hp_button"), std::string::npos) << "the save is not the plain key";
    EXPECT_EQ(qfn::decAES128AndBase64(CSSortPopUp::kCryptAESKey(), stored), "hp_button");

    RecordingSortPopUp* next = make("chara_list");
    EXPECT_EQ(next->sorts, std::vector<std::string>{"hp_button"}) << "applied at creation";
    // The stored choice goes through the same callback as a tap, with the add button as its
    // sender.
    EXPECT_EQ(next->senders, std::vector<std::string>{"add_button"});
    // One call comes from the tap on the first popup and one from the creation of the second,
    // since both add to the same counter.
    EXPECT_EQ(sortEnds, 2);
    EXPECT_FALSE(next->isVisible()) << "and it stays closed";
    EXPECT_EQ(next->getAppliedChoice(), "hp_button");
}

TEST_F(SortPopUpTest, CancelDiscardsTheWorkingChoiceAndResetBringsBackTheApplied) {
    RecordingSortPopUp* popup = make("equip_list");
    openAndWait(popup);
    tap(popup, "background.level_button");
    tap(popup, "add_button");
    // Gives the popup time to finish closing before it is opened again.
    frames.stepSeconds(0.6f);
    openAndWait(popup);
    EXPECT_TRUE(shown(popup, "level_button_selected"));
    tap(popup, "background.rarity_button");
    EXPECT_TRUE(shown(popup, "rarity_button_selected"));
    EXPECT_FALSE(shown(popup, "level_button_selected"));
    tap(popup, "reset_button");
    EXPECT_TRUE(popup->isOpen()) << "reset keeps the popup open";
    EXPECT_TRUE(shown(popup, "level_button_selected"));
    tap(popup, "background.rarity_button");
    tap(popup, "cancel_button");
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(popup->isOpen());
    // The single entry is the earlier apply of level_button.
    EXPECT_EQ(popup->sorts.size(), 1u) << "cancel sorts nothing";
    openAndWait(popup);
    EXPECT_TRUE(shown(popup, "level_button_selected")) << "reopened on the applied key";
    EXPECT_FALSE(shown(popup, "rarity_button_selected"));
    EXPECT_EQ(popup->getNowChoice(), "level_button");
}

TEST_F(SortPopUpTest, TappingTheSelectedTwinClearsAndApplyingStoresTheEmptyChoice) {
    RecordingSortPopUp* popup = make("avatar_list");
    openAndWait(popup);
    tap(popup, "background.hp_button");
    tap(popup, "background.hp_button_selected");
    EXPECT_EQ(popup->getNowChoice(), "");
    EXPECT_EQ(popup->getNowSelectedButtonViewName(), "");
    for (const std::string& key : kKeys) {
        EXPECT_TRUE(shown(popup, key)) << key;
        EXPECT_FALSE(shown(popup, key + "_selected")) << key;
    }
    tap(popup, "add_button");
    EXPECT_EQ(popup->sorts, std::vector<std::string>{""});
    const std::string stored = support::TempPaths::readFile(saveFile("avatar_list"));
    ASSERT_FALSE(stored.empty()) << "the empty choice is written too";
    EXPECT_EQ(qfn::decAES128AndBase64(CSSortPopUp::kCryptAESKey(), stored), "");

    RecordingSortPopUp* next = make("avatar_list");
    EXPECT_TRUE(next->sorts.empty());
    // The one call belongs to the first popup's apply; reading back an empty choice starts no
    // sort.
    EXPECT_EQ(sortEnds, 1);
}

TEST_F(SortPopUpTest, WithoutASaveNameNoFileIsWrittenOrRead) {
    RecordingSortPopUp* popup = make("");
    EXPECT_EQ(popup->getSaveFilePath(), "");
    openAndWait(popup);
    tap(popup, "background.rarity_button");
    tap(popup, "add_button");
    EXPECT_EQ(popup->sorts, std::vector<std::string>{"rarity_button"});
    // Not even the folder may appear, so the check is on `sort` itself and not on a file in it.
    EXPECT_FALSE(std::filesystem::exists(paths.writable() + "sort"));
    RecordingSortPopUp* next = make("");
    EXPECT_TRUE(next->sorts.empty());
}

TEST_F(SortPopUpTest, AFileThatDoesNotDecryptAppliesNothing) {
    const std::string key = CSSortPopUp::kCryptAESKey();
    std::string sealed = qfn::encAES128AndBase64(key, "hp_button");
    ASSERT_FALSE(sealed.empty());
    // One changed letter of the Base64 text changes the sealed bytes.
    sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
    paths.writeFile("writable/sort/tampered", sealed);
    // This one is properly encrypted, but under a different 16-character key, so the key alone
    // makes it unusable.
    paths.writeFile("writable/sort/foreign", qfn::encAES128AndBase64("0123456789abcdef", "hp_button"));
    paths.writeFile("writable/sort/garbage", "not base64 at all");
    for (const char* name : {"tampered", "foreign", "garbage"}) {
        RecordingSortPopUp* popup = make(name);
        EXPECT_TRUE(popup->sorts.empty()) << name;
        EXPECT_EQ(popup->getAppliedChoice(), "") << name;
    }
    EXPECT_EQ(sortEnds, 0);
}

TEST_F(SortPopUpTest, AStoredChoiceNamingNoKeyShowsEveryKeyUnselected) {
    paths.writeFile("writable/sort/old", qfn::encAES128AndBase64(CSSortPopUp::kCryptAESKey(), "speed_button"));
    RecordingSortPopUp* popup = make("old");
    // A stored choice is not compared with the key list before it is applied: an unknown one still
    // reaches the sort, yet selects no button and gives an empty view name.
    EXPECT_EQ(popup->sorts, std::vector<std::string>{"speed_button"}) << "the list decides what it sorts by";
    openAndWait(popup);
    for (const std::string& key : kKeys) {
        EXPECT_TRUE(shown(popup, key)) << key;
        EXPECT_FALSE(shown(popup, key + "_selected")) << key;
    }
    EXPECT_EQ(popup->getNowSelectedButtonViewName(), "");
}

}  // namespace
