/*
 * Walks the profile screen through changing the name, changing the comment and registering a mail
 * address, with the server as the judge of each input. A test types into a popup, executes it,
 * waits for the reply, then compares the screen, the user data and the request sent. For mail
 * addresses it also opens the server's account database to see what arrived after decryption. The
 * server and its folder are shared by the whole suite, so they are set up before the first test
 * and taken down after the last.
 */
#include <sqlite3.h>

#include "MenuScreenTestSupport.h"
#include "core/ErrorMessagePopup.h"
#include "social/ProfileScene.h"
#include "support/TempPaths.h"

namespace {

using menutest::MenuScreenTest;

// The profile suite keeps the server's accounts in a folder of its own, so that a test can read
// what the server made of a registration.
class ProfileTest : public MenuScreenTest {
protected:
    // Hides the base class's suite setup, so that the server starts with this state folder. The
    // folder has to exist first, because the server's options point into it.
    static void SetUpTestSuite() {
        state = new support::TempPaths();
        support::LocalServer::Options options;
        options.stateDir = state->root() + "state";
        std::filesystem::create_directories(options.stateDir);
        server = new support::LocalServer(options);
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() {
        // The server goes first, as its database lies in the folder that state stands for.
        support::SuiteServer::stop(server);
        delete state;
        state = nullptr;
    }

    // The mail address the server keeps for the account, as it decrypted it; "" without one.
    static std::string storedAddress(int ownId) {
        sqlite3* db = nullptr;
        std::string address;
        const std::string path = state->root() + "state/accounts.sqlite";
        // Opened read-only, so a missing database counts as a failure and is not created. Every
        // failure on the way leaves the address empty.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT data FROM user_rows WHERE own_id = ?1 AND name = 'user_mail_address'", -1,
                                   &statement, nullptr) == SQLITE_OK) {
                // SQLite numbers its parameters from 1, matching the ?1 in the query.
                sqlite3_bind_int(statement, 1, ownId);
                if (sqlite3_step(statement) == SQLITE_ROW) {
                    // The column's text belongs to the statement and is gone once that is
                    // finalized, so it is decoded while the row is still current.
                    const engine::ValueMap row = qfn::JSON::decodeObjectFromString(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
                    auto it = row.find("addr");
                    if (it != row.end()) address = it->second.asString();
                }
            }
            // The statement is finalized before the connection closes, as an open one would keep
            // sqlite3_close from succeeding. Finalizing null does nothing, which covers a failed
            // prepare.
            sqlite3_finalize(statement);
        }
        // Runs after a failed open as well, because SQLite usually hands out a handle even then,
        // and it has to be released.
        sqlite3_close(db);
        return address;
    }
    // Takes the first error popup in the scene whether it is open or not, so callers check
    // isOpen() themselves. Null means there is none.
    static ErrorMessagePopup* errorPopup() {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<ErrorMessagePopup*>(n) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<ErrorMessagePopup*>(found.front());
    }
    // Sets the text straight into the box and presses the popup's execute button. It returns after
    // the reply and the animations that follow, so popups can be checked at once.
    void typeAndExecute(ProfileScene* profile, CSPopup* popup, engine::ui::EditBox* box, const std::string& typed) {
        ASSERT_NE(box, nullptr);
        box->setText(typed);
        tap(popup, "btn_exec");
        ASSERT_TRUE(waitForIdle());
        settle();
        (void)profile;
    }

    static inline support::TempPaths* state = nullptr;
};

TEST_F(ProfileTest, TheScreenShowsTheRecordAndWhetherAnAddressIsRegistered) {
    const struct {
        const char* account;
        const char* name;
        const char* playerId;
        const char* address;
    } cases[] = {
        {"menus-registered", "トウロク", "76513087", "登録済み"},
        {"menus", "メニュー", "76503050", "未登録"},
    };
    // Both accounts run in one test. play() clears the server's records each time, so each visit
    // has to show exactly one question about the registration.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        play(c.account);
        ProfileScene* profile = open<ProfileScene>("profile");
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(sentCount(ProfileScene::kIsRegisteredPath), 1u);
        EXPECT_EQ(text(profile->layout(), "desc.name_frame.name"), c.name);
        EXPECT_EQ(text(profile->layout(), "desc.user_id_frame.user_id"), c.playerId);
        EXPECT_EQ(text(profile->layout(), "desc.addr_frame.address"), c.address);
        if (std::string(c.account) == "menus") {
            EXPECT_EQ(text(profile->layout(), "desc.comment_frame.comment"), "はじめまして");
            shoot("profile");
        }
    }
}

TEST_F(ProfileTest, ARefusedNameKeepsTheInputAndTheOldNameAndTheCommentPopupShowsItsOwnTexts) {
    play("menus");
    ProfileScene* profile = open<ProfileScene>("profile");
    ASSERT_NE(profile, nullptr);
    tap(profile->layout(), "btn_change_name");
    settle();
    CSPopup* input = profile->inputPopup();
    ASSERT_TRUE(isOpen(input));
    EXPECT_EQ(text(input, "popup.title"), "名前変更");
    EXPECT_EQ(text(input, "btn_exec.text"), "変更する");
    // The popup starts from the current name, not from an empty box.
    EXPECT_EQ(profile->inputEditBox()->text(), "メニュー");
    shoot("profile_input");

    // The server refuses a name of more than 32 letters with its message.
    const std::string tooLong(33, 'a');
    // 33 letters is one more than the server accepts, so this is the shortest name it refuses.
    typeAndExecute(profile, input, profile->inputEditBox(), tooLong);
    ErrorMessagePopup* error = errorPopup();
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isOpen());
    // Only a part of the server's message is required, the word for the name. The full text is
    // printed if the check fails.
    EXPECT_NE(text(error, "background.text").find("名前"), std::string::npos) << text(error, "background.text");
    EXPECT_TRUE(isOpen(input));
    EXPECT_EQ(profile->inputEditBox()->text(), tooLong);
    // The new name is taken over only when the server accepts it, so the user data and the label
    // both still hold the old one.
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "メニュー");
    EXPECT_EQ(text(profile->layout(), "desc.name_frame.name"), "メニュー");
    // The error lies over the input popup and has to be closed before the next name can be
    // executed.
    tap(error, "button_close");
    settle();

    typeAndExecute(profile, input, profile->inputEditBox(), "マスター");
    // Index 1, because the refused name was request 0.
    EXPECT_EQ(sent(ProfileScene::kSetNamePath, 1).at("name").asString(), "マスター");
    EXPECT_FALSE(input->isOpen());
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "マスター");
    EXPECT_EQ(text(profile->layout(), "desc.name_frame.name"), "マスター");

    // The same popup, with the comment's texts.
    tap(profile->layout(), "btn_comment");
    settle();
    // One popup serves both inputs, so its title, info text and box contents must be replaced on
    // every opening.
    EXPECT_EQ(profile->inputPopup(), input);
    ASSERT_TRUE(isOpen(input));
    EXPECT_EQ(text(input, "popup.title"), "ひとこと変更");
    EXPECT_EQ(text(input, "popup.info"), qfn::LocalizedStrings::getInstance()->get("WordChangeInfo"));
    EXPECT_EQ(profile->inputEditBox()->text(), "はじめまして");
    typeAndExecute(profile, input, profile->inputEditBox(), "よろしくお願いします");
    EXPECT_EQ(sent(ProfileScene::kSetWordPath).at("word").asString(), "よろしくお願いします");
    EXPECT_EQ(text(profile->layout(), "desc.comment_frame.comment"), "よろしくお願いします");
    EXPECT_EQ(UserData::getInstance()->getValue()->getWord(), "よろしくお願いします");
    // Changing the comment must leave the name changed earlier as it is.
    EXPECT_EQ(UserData::getInstance()->getValue()->getName(), "マスター");
}

TEST_F(ProfileTest, EachRegistrationSendsAFreshKeyAndTheServerReadsTheTypedAddress) {
    play("menus");
    ProfileScene* profile = open<ProfileScene>("profile");
    ASSERT_NE(profile, nullptr);
    const std::string addresses[] = {"first@example.org", "second.player@example.net"};
    for (size_t i = 0; i < 2; ++i) {
        tap(profile->layout(), "btn_register_addr");
        settle();
        ASSERT_TRUE(isOpen(profile->mailPopup()));
        EXPECT_EQ(profile->mailEditBox()->text(), "") << "every press clears the address";
        EXPECT_EQ(profile->mailEditBox()->inputMode(), engine::ui::EditBoxInputMode::EmailAddress);
        if (i == 0) shoot("profile_mail");
        typeAndExecute(profile, profile->mailPopup(), profile->mailEditBox(), addresses[i]);
        EXPECT_FALSE(profile->mailPopup()->isOpen());
        EXPECT_EQ(openPopups(profile, ProfileScene::kRegistSuccessFile).size(), 1u);
        // Compares the typed address with the one the server decrypted and stored under own id
        // 7650, which covers the whole way from the box to the database.
        EXPECT_EQ(storedAddress(7650), addresses[i]);
        // The success popup is closed before the next round, which again expects exactly one of
        // them to be open.
        for (CSPopup* done : openPopups(profile, ProfileScene::kRegistSuccessFile)) tap(done, "button_2");
        settle();
    }
    const engine::ValueMap first = sent(ProfileScene::kRegisterPath, 0);
    const engine::ValueMap second = sent(ProfileScene::kRegisterPath, 1);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // The two requests must not share a key: each press makes its own.
    EXPECT_NE(first.at("key").asString(), second.at("key").asString());
    EXPECT_NE(first.at("addr").asString(), second.at("addr").asString());
    // The address never travels in the clear.
    EXPECT_EQ(server->received(ProfileScene::kRegisterPath)[0].data.find("first@example.org"), std::string::npos);
    // The label keeps its text until the next visit, which shows the new state.
    EXPECT_EQ(text(profile->layout(), "desc.addr_frame.address"), "未登録");
    tap(profile->layout(), "btn_return");
    settle();
    ASSERT_EQ(makers.count("home"), 1);
    EXPECT_EQ(makers.calls[0].args.at("view").asInt(), 3);
    // No play() in between: the second visit runs on the same login and asks the server anew,
    // which now reports the address.
    ProfileScene* again = open<ProfileScene>("profile");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(text(again->layout(), "desc.addr_frame.address"), "登録済み");
}

TEST_F(ProfileTest, ARefusedRegistrationLeavesTheMailPopupUnderTheFailure) {
    play("menus");
    ProfileScene* profile = open<ProfileScene>("profile");
    ASSERT_NE(profile, nullptr);
    tap(profile->layout(), "btn_register_addr");
    settle();
    // Not an address: the server refuses it.
    typeAndExecute(profile, profile->mailPopup(), profile->mailEditBox(), "no address here");
    ASSERT_EQ(sentCount(ProfileScene::kRegisterPath), 1u);
    EXPECT_TRUE(isOpen(profile->mailPopup()));
    const std::vector<CSPopup*> failures = openPopups(profile, ProfileScene::kRegistFailureFile);
    // Also guards the index below. The list holds the open popups only, so one that merely exists
    // would not count.
    ASSERT_EQ(failures.size(), 1u);
    // The greater z order puts the failure above the mail popup, which stays open beneath it.
    EXPECT_GT(failures[0]->localZ(), profile->mailPopup()->localZ());
    EXPECT_EQ(storedAddress(7650), "");
    shoot("profile_mail_refused");
    tap(failures[0], "button_2");
    settle();
    // The popups are looked up again, as the earlier list still names the closed one. Closing the
    // failure returns the player to the mail popup, not to the profile.
    EXPECT_TRUE(openPopups(profile, ProfileScene::kRegistFailureFile).empty());
    EXPECT_TRUE(isOpen(profile->mailPopup()));
}

}  // namespace
