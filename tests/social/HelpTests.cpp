#include <fstream>

#include "MenuScreenTestSupport.h"
#include "engine/Label.h"
#include "engine/ui/ScrollLayer.h"
#include "lib/FileUtils.h"
#include "social/HelpScene.h"
#include "social/UIHelp.h"

namespace {

using menutest::MenuScreenTest;

class HelpTest : public MenuScreenTest {
protected:
    // The local server's archive of our own help texts (or another), where the download puts it.
    void installArchive(const std::string& source = "/server/data/resources/files/help.zip") {
        const std::string target = UIHelp::getHelpArchivePath();
        std::filesystem::create_directories(std::filesystem::path(target).parent_path());
        std::filesystem::copy_file(std::string(MIVY_SOURCE_DIR) + source, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static std::vector<std::string> visibleTitles(UIHelp* help) {
        std::vector<std::string> out;
        for (const UIHelp::CateData& row : help->rows()) {
            if (row.visible) out.push_back(row.title);
        }
        return out;
    }
    // Taps the row (index in the list's order, 0 at the top).
    void tapRow(UIHelp* help, size_t row) {
        tapCell(help->table(), help->rows().size() - 1 - row);
        settle(0.2f);
    }
    static size_t rowOf(UIHelp* help, const std::string& title) {
        for (size_t i = 0; i < help->rows().size(); ++i) {
            if (help->rows()[i].title == title) return i;
        }
        return help->rows().size();
    }
    // Where the row's cell is on screen.
    static float screenY(UIHelp* help, size_t row) {
        engine::ui::TableCell* cell = help->table()->cellAtIndex(help->rows().size() - 1 - row);
        return cell ? cell->toWorldSpace({0, 0}).y : -1;
    }
};

TEST_F(HelpTest, TappingACategoryOpensItAloneAndTappingItAgainClosesItInPlace) {
    installArchive();
    HelpScene* screen = open<HelpScene>("help");
    ASSERT_NE(screen, nullptr);
    UIHelp* help = screen->help();
    ASSERT_NE(help, nullptr);
    const std::vector<std::string> categories{"はじめに", "バトル", "キャラクター", "お問い合わせ", "ショップ", "フレンド",
                                              "アリーナ", "ちょっとしたコツ"};
    EXPECT_EQ(visibleTitles(help), categories);
    EXPECT_EQ(help->textLabel()->text(), qfn::LocalizedStrings::getInstance()->get("HelpInfo"));

    tapRow(help, rowOf(help, "はじめに"));
    std::vector<std::string> first = categories;
    first.insert(first.begin() + 1, {"ゲームの流れ", "画面の見かた"});
    EXPECT_EQ(visibleTitles(help), first);
    tapRow(help, rowOf(help, "バトル"));
    std::vector<std::string> second = categories;
    second.insert(second.begin() + 2, {"攻撃のしかた", "オート", "コンティニュー"});
    EXPECT_EQ(visibleTitles(help), second);
    // The opened category sits near the top; closing it keeps it and the rows above in place.
    const float before = screenY(help, rowOf(help, "バトル"));
    ASSERT_GT(before, 0);
    tapRow(help, rowOf(help, "バトル"));
    EXPECT_EQ(visibleTitles(help), categories);
    EXPECT_FLOAT_EQ(screenY(help, rowOf(help, "バトル")), before) << "the rows above stay in place";

    // A category without pages opens with none.
    tapRow(help, rowOf(help, "お問い合わせ"));
    EXPECT_EQ(visibleTitles(help), categories);
    EXPECT_TRUE(help->rows()[rowOf(help, "お問い合わせ")].expanded);
    EXPECT_EQ(help->textLabel()->text(), qfn::LocalizedStrings::getInstance()->get("HelpInfo"));
}

TEST_F(HelpTest, APageShowsItsOwnTextFromTheFirstLineEvenInCategory256) {
    installArchive();
    HelpScene* screen = open<HelpScene>("help");
    ASSERT_NE(screen, nullptr);
    UIHelp* help = screen->help();
    tapRow(help, rowOf(help, "バトル"));
    tapRow(help, rowOf(help, "オート"));
    EXPECT_EQ(help->textLabel()->text(), "オートボタンを押すと、自動で攻撃します。");
    shoot("help_page");

    // Category 256 reads "help/256/1.txt", not the page of category 0 its low byte would name.
    EXPECT_EQ(UIHelp::pageEntryName(256, 1), "help/256/1.txt");
    tapRow(help, rowOf(help, "ちょっとしたコツ"));
    tapRow(help, rowOf(help, "ログイン"));
    const std::string& page = help->textLabel()->text();
    EXPECT_EQ(page.rfind("毎日ログインすると", 0), 0u) << page.substr(0, 60);
    // A text taller than the area starts at its top line.
    engine::ui::ScrollLayer* view = help->textView();
    const float labelHeight = help->textLabel()->contentSize().height;
    ASSERT_GT(labelHeight, view->viewSize().height);
    EXPECT_FLOAT_EQ(view->contentOffset().y, view->viewSize().height - labelHeight);
    EXPECT_EQ(help->selectedIndex(), static_cast<long>(help->rows().size() - 1 - rowOf(help, "ログイン")));
    shoot("help_long_page");

    tap(screen->layout(), "Button_4");
    settle();
    EXPECT_EQ(makers.count("home"), 1);
}

TEST_F(HelpTest, WithoutTheArchiveTheListIsEmptyUnderTheWelcomeText) {
    HelpScene* screen = open<HelpScene>("help");
    ASSERT_NE(screen, nullptr);
    UIHelp* help = screen->help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->rows().empty());
    ASSERT_EQ(engine::Application::shared().messageBoxes().size(), 1u);
    EXPECT_EQ(engine::Application::shared().messageBoxes()[0].text, "JSON parse error");
    EXPECT_EQ(engine::Application::shared().messageBoxes()[0].title, "ERROR");
    EXPECT_EQ(help->textLabel()->text(), qfn::LocalizedStrings::getInstance()->get("HelpInfo"));
    shoot("help_no_archive");
}

// A 1,114-byte archive whose index opens a million arrays (and others that nest objects or the
// page titles as deep) is refused like a broken one, however deep it goes.
TEST_F(HelpTest, AnArchiveWhoseIndexNestsDeeplyShowsTheParseErrorAndNoRows) {
    for (const char* archive : {"deep-arrays.zip", "deep-objects.zip", "deep-page-titles.zip"}) {
        SCOPED_TRACE(archive);
        installArchive(std::string("/fuzz/help/corpus/") + archive);
        const size_t boxes = engine::Application::shared().messageBoxes().size();
        HelpScene* screen = open<HelpScene>("help");
        ASSERT_NE(screen, nullptr);
        UIHelp* help = screen->help();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->rows().empty());
        ASSERT_EQ(engine::Application::shared().messageBoxes().size(), boxes + 1);
        EXPECT_EQ(engine::Application::shared().messageBoxes().back().text, "JSON parse error");
        EXPECT_EQ(help->textLabel()->text(), qfn::LocalizedStrings::getInstance()->get("HelpInfo"));
    }
}

}  // namespace
