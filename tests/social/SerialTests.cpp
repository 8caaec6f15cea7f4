/*
 * Covers the serial code screen from the campaign list to the answer for an entered code. The list
 * is fetched as the screen opens, and a tap on a banner binds that campaign to the input popup,
 * whose execute button sends the code with the campaign's id. The answer decides which popup
 * opens, whether the input closes and whether the campaign stays listed. Without campaigns a label
 * stands in for the table. Some tests script the server's list or answer, which has to happen
 * before the request it is meant for.
 */
#include "MenuScreenTestSupport.h"
#include "core/ErrorMessagePopup.h"
#include "engine/Sprite.h"
#include "social/SerialScene.h"

namespace {

using menutest::MenuScreenTest;

class SerialTest : public MenuScreenTest {
protected:
    // The banner image of the table's cell at the index.
    static std::string bannerOf(SerialScene* serial, size_t index) {
        engine::ui::TableCell* cell = serial->table() ? serial->table()->cellAtIndex(index) : nullptr;
        auto* banner = cell ? dynamic_cast<engine::Sprite*>(cell->childByName("banner")) : nullptr;
        if (!banner || !banner->texture()) return "<none>";
        // The image's name below the assets folder.
        const std::string& path = banner->texture()->path();
        const size_t at = path.find("image/");
        // Keeps the path from "image/" on, as in "image/banner/serial/7601.png", so the checks do
        // not depend on where the assets lie. A path without that part is returned whole.
        return at == std::string::npos ? path : path.substr(at);
    }
    static std::vector<int> ids(SerialScene* serial) {
        std::vector<int> out;
        for (const SerialScene::Serial& entry : serial->serials()) out.push_back(entry.serialId);
        return out;
    }
    // Opens the input popup of the campaign shown at the top.
    void openTop(SerialScene* serial) {
        // Cells count from the bottom, so the first campaign is in the last cell: of three
        // entries, 7601 is in cell 2. An empty list has no such cell and must not get here.
        tapCell(serial->table(), serial->serials().size() - 1);
        settle();
        ASSERT_TRUE(isOpen(serial->inputPopup()));
    }
    void send(SerialScene* serial, const std::string& code) {
        serial->inputEditBox()->setText(code);
        tap(serial->inputPopup(), "exec_btn");
        // The reply comes before the popups it opens or closes, so both are awaited before a
        // caller looks.
        ASSERT_TRUE(waitForIdle());
        settle();
    }
    // Builds a scripted list reply. The result is an object with number strings as keys, not an
    // array, which lets a test leave a number out. Entry i goes under keys[i], so there must be at
    // least as many keys as entries.
    static std::string list(const std::vector<std::pair<int, const char*>>& entries, const std::vector<std::string>& keys) {
        engine::ValueMap reply;
        for (size_t i = 0; i < entries.size(); ++i) {
            reply[keys[i]] = engine::Value(engine::ValueMap{{"serial_id", engine::Value(entries[i].first)},
                                                            {"name", engine::Value(entries[i].second)}});
        }
        return "[{\"result\": " + qfn::JSON::encode(reply) + "}]";
    }
    // Looks for the general error popup, which is separate from the screen's own error and failure
    // popups. One that exists but is closed does not count.
    static bool errorMessageShown() {
        return !support::SceneQuery::findAll([](engine::Node* n) {
                    auto* popup = dynamic_cast<ErrorMessagePopup*>(n);
                    return popup && popup->isOpen();
                }).empty();
    }
};

TEST_F(SerialTest, WithoutCampaignsTheEmptyTextIsCentredOnThePanelAndNoTableExists) {
    play("menus-serial-done");
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->table(), nullptr);
    ASSERT_NE(serial->emptyLabel(), nullptr);
    auto* label = dynamic_cast<engine::Label*>(serial->emptyLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "現在入力できるシリアルコードはありません");
    engine::Node* panel = serial->layout()->searchChild("banner_panel");
    ASSERT_NE(panel, nullptr);
    // Half the panel's size is added to its position, so the position is taken as its lower left
    // corner. The label is compared without conversion, so both have to be placed in the same
    // coordinates.
    const engine::Vec2 centre = panel->position() + engine::Vec2(panel->contentSize().width / 2, panel->contentSize().height / 2);
    EXPECT_FLOAT_EQ(label->position().x, centre.x);
    EXPECT_FLOAT_EQ(label->position().y, centre.y);
    shoot("serial_empty");
}

TEST_F(SerialTest, TheListStopsAtTheFirstMissingNumberWithTheFirstEntryOnTop) {
    play("menus");
    ASSERT_TRUE(server->script(SerialScene::kListPath,
                               list({{7601, "一"}, {7602, "二"}, {7604, "四"}}, {"0", "1", "3"})));
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    // Key "2" is missing, so reading ends after "0" and "1", and 7604 under "3" is left out.
    EXPECT_EQ(ids(serial), (std::vector<int>{7601, 7602}));
    EXPECT_EQ(serial->numberOfCellsInTableView(serial->table()), 2u);
    // With two entries the first is in cell 2 - 1 = 1 and the second in cell 0.
    EXPECT_EQ(bannerOf(serial, 1), "image/banner/serial/7601.png");
    EXPECT_EQ(bannerOf(serial, 0), "image/banner/serial/7602.png");
    // The top cell is the higher one on screen.
    EXPECT_GT(serial->table()->cellAtIndex(1)->toWorldSpace({0, 0}).y, serial->table()->cellAtIndex(0)->toWorldSpace({0, 0}).y);
}

TEST_F(SerialTest, AWrongCodeOpensItsPopupOverTheStillOpenInputAndTheCampaignStays) {
    play("menus");
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(ids(serial), (std::vector<int>{7601, 7602, 7604}));
    shoot("serial");
    openTop(serial);
    EXPECT_EQ(text(serial->inputPopup(), "popup.title"), "春の魔法石キャンペーン");
    // The popup remembers the tapped campaign, and this id goes out with the code.
    EXPECT_EQ(serial->boundSerialId(), 7601);
    shoot("serial_input");

    send(serial, "WRONG-CODE");
    EXPECT_EQ(sent(SerialScene::kInputPath).at("serial_id").asInt(), 7601);
    EXPECT_EQ(sent(SerialScene::kInputPath).at("serial_code").asString(), "WRONG-CODE");
    EXPECT_TRUE(isOpen(serial->errorPopup()));
    EXPECT_TRUE(isOpen(serial->inputPopup()));
    // A wrong code is an ordinary answer that the screen shows in its own popup, so the general
    // error must stay away.
    EXPECT_FALSE(errorMessageShown());
    EXPECT_EQ(ids(serial), (std::vector<int>{7601, 7602, 7604}));
    tap(serial->errorPopup(), "button_2");
    settle();

    // A campaign the server calls used up while the player may still try ("enable" true).
    ASSERT_TRUE(server->script(SerialScene::kInputPath, R"([{"result": {"result": 3, "enable": true}}])"));
    send(serial, "AGAIN");
    EXPECT_TRUE(isOpen(serial->failurePopup()));
    EXPECT_TRUE(isOpen(serial->inputPopup()));
    // "enable" decides whether the campaign stays, not the result code: with true it remains
    // listed and the input remains open for another try.
    EXPECT_EQ(ids(serial), (std::vector<int>{7601, 7602, 7604}));
}

TEST_F(SerialTest, AnEmptyCodeOpensTheServersMessageAndTheErrorPopupBoth) {
    play("menus");
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    openTop(serial);
    // The empty code is not held back by the screen. The refusal shows twice, as the server's
    // message and as the screen's own popup.
    send(serial, "");
    EXPECT_TRUE(errorMessageShown());
    EXPECT_TRUE(isOpen(serial->errorPopup()));
    EXPECT_TRUE(isOpen(serial->inputPopup()));
}

TEST_F(SerialTest, ARedeemedCodeClosesTheInputOffersThePresentBoxAndRemovesTheBanner) {
    play("menus");
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    openTop(serial);
    // Letter case and the spaces around the code aside.
    send(serial, " spring-7601 ");
    EXPECT_FALSE(serial->inputPopup()->isOpen());
    ASSERT_TRUE(isOpen(serial->successPopup()));
    EXPECT_EQ(ids(serial), (std::vector<int>{7602, 7604}));
    // With 7601 gone, the two remaining campaigns fill cells 1 and 0, so 7602 moves to the top.
    EXPECT_EQ(bannerOf(serial, 1), "image/banner/serial/7602.png");
    shoot("serial_success");
    tap(serial->successPopup(), "button_1");
    settle();
    // Going to the present box only calls the double, which makes no scene, so the serial screen
    // can be opened again below.
    EXPECT_EQ(makers.count("present"), 1);

    // The server keeps the campaign redeemed: it is not listed again.
    SerialScene* again = open<SerialScene>("serial");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ids(again), (std::vector<int>{7602, 7604}));
}

TEST_F(SerialTest, TheLastCampaignGoingLeavesTheEmptyText) {
    play("menus");
    ASSERT_TRUE(server->script(SerialScene::kListPath, list({{7604, "雑誌掲載記念"}}, {"0"})));
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    openTop(serial);
    send(serial, "GIFT-7604");
    EXPECT_TRUE(isOpen(serial->successPopup()));
    EXPECT_TRUE(serial->serials().empty());
    // The table is removed with its last entry, and the label takes its place as a child of the
    // scene itself.
    EXPECT_EQ(serial->table(), nullptr);
    ASSERT_NE(serial->emptyLabel(), nullptr);
    EXPECT_TRUE(serial->emptyLabel()->parent() == serial);
}

TEST_F(SerialTest, AnInputLeftWithoutItsCampaignClosesAndSendsNothing) {
    play("menus");
    SerialScene* serial = open<SerialScene>("serial");
    ASSERT_NE(serial, nullptr);
    openTop(serial);
    // Scripted after the popup is open and before the code is sent. With "enable" false the
    // campaign leaves the list even though the code was merely wrong.
    ASSERT_TRUE(server->script(SerialScene::kInputPath, R"([{"result": {"result": 2, "enable": false}}])"));
    send(serial, "WRONG");
    EXPECT_TRUE(isOpen(serial->errorPopup()));
    EXPECT_TRUE(isOpen(serial->inputPopup()));
    EXPECT_EQ(ids(serial), (std::vector<int>{7602, 7604}));
    // The input popup is still open, but its campaign is gone, and 0 marks that nothing is bound.
    EXPECT_EQ(serial->boundSerialId(), 0);
    tap(serial->errorPopup(), "button_2");
    settle();
    tap(serial->inputPopup(), "exec_btn");
    settle();
    // The count stays at the one request from before: executing without a bound campaign only
    // closes the popup.
    EXPECT_EQ(sentCount(SerialScene::kInputPath), 1u);
    EXPECT_FALSE(serial->inputPopup()->isOpen());
}

}  // namespace
