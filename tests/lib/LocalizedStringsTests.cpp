#include <gtest/gtest.h>

#include <regex>

#include "engine/Application.h"
#include "lib/LocalizedStrings.h"
#include "support/TempPaths.h"

using qfn::LocalizedStrings;

namespace {

class LocalizedStringsTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizedStrings::destoryInstance(); }
    void TearDown() override {
        LocalizedStrings::destoryInstance();
        engine::Application::shared().reset();
    }
    LocalizedStrings& strings() { return *LocalizedStrings::getInstance(); }
};

TEST_F(LocalizedStringsTest, PlaceholdersBecomeConversions) {
    strings().attachStringsWithString(
        "HELLO\tText\tHi #[s]!#[n]\n"
        "PRICE\tText\t#[d]個で#[.2f]円\r\n"
        "BIG\tText\t#[ld] / #[u]\n"
        "ESCAPED\tText\tone\\ntwo\n"
        "PLAIN\tText\t#[x] stays\n");
    EXPECT_EQ(strings().getf("HELLO", "Bob"), "Hi Bob!\n");
    EXPECT_EQ(strings().get("HELLO"), "Hi %s!\n");
    EXPECT_EQ(strings().getf("PRICE", 3, 1.5), "3個で1.50円");
    EXPECT_EQ(strings().getf("BIG", int64_t(5000000000), 7u), "5000000000 / 7");
    EXPECT_EQ(strings().get("ESCAPED"), "one\ntwo");
    EXPECT_EQ(strings().get("PLAIN"), "#[x] stays");
    EXPECT_EQ(strings().getf("HELLO", std::string("Ann")), "Hi Ann!\n");
}

TEST_F(LocalizedStringsTest, FormatsThatDoNotFitTheArgumentsAreRefused) {
    strings().attachStringsWithString("HELLO\tText\tHi #[s]!\nTWO\tText\t#[s] and #[s]\n");
    // A decimal given for a text, or too few arguments, would read past the arguments in printf.
    EXPECT_EQ(strings().getf("HELLO", 42), "**NoStringID(HELLO)**");
    EXPECT_EQ(strings().getf("TWO", "a"), "**NoStringID(TWO)**");
    EXPECT_EQ(strings().getf("NOPE", "a"), "**NoStringID(NOPE)**");
}

TEST_F(LocalizedStringsTest, PlaceholdersAreRewrittenAsTheRegularExpressionDidInOnePass) {
    // The rule the file format states, as a regular expression: the scan must agree with it.
    const std::regex placeholder(R"(#\[([lh0-9\.]*[dsfu])\])");
    const std::string texts[] = {
        "#[d]", "#[.2f]円", "#[ld] / #[u]", "#[x]", "#[]", "#[d", "#[[d]]", "##[s]", "#[#[s]]", "#[lh.09s]",
        "#[1.5.d]", "#[ds]", "a#[s]b#[d]c", "#[s]#[s]", "#", "#[", "%d #[d]", "#[n]", "#[0d]x#[s",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LocalizedStrings::placeholdersToConversions(text), std::regex_replace(text, placeholder, "%$1"));
    }
}

TEST_F(LocalizedStringsTest, HugePlaceholdersAndWidthsLoadAndFormatWithinBounds) {
    // Tens of thousands of characters in one placeholder once overflowed the stack while the
    // file loaded.
    const std::string digits(50000, '1');
    strings().attachStringsWithString("LONG\tText\t#[" + digits + "d]\n"
                                      "WIDE\tText\t#[257d]\n"
                                      "EDGE\tText\t#[256d]|#[.64f]\n"
                                      "PRECISE\tText\t#[.65f]\n"
                                      "STAR\tText\t%*d\n"
                                      "POSITION\tText\t%1$s and %1$300s\n"
                                      "PERCENT\tText\t100%% #[d]\n"
                                      "PADDED\tText\t#[0000256d]\n");
    EXPECT_EQ(strings().get("LONG"), "%" + digits + "d");
    EXPECT_EQ(strings().getf("LONG", 5), "**NoStringID(LONG)**");
    EXPECT_EQ(strings().getf("WIDE", 5), "**NoStringID(WIDE)**");
    std::string edge = strings().getf("EDGE", 5, 0.5);
    EXPECT_EQ(edge.size(), 256u + 1 + 2 + 64);
    EXPECT_EQ(strings().getf("PRECISE", 0.5), "**NoStringID(PRECISE)**");
    EXPECT_EQ(strings().getf("STAR", 100000000, 1), "**NoStringID(STAR)**");
    EXPECT_EQ(strings().getf("POSITION", "a"), "**NoStringID(POSITION)**");
    EXPECT_EQ(strings().getf("PERCENT", 7), "100% 7");
    EXPECT_EQ(strings().getf("PADDED", 7).size(), 256u);
}

TEST_F(LocalizedStringsTest, AResultBeyondTheLengthBoundIsRefused) {
    strings().attachStringsWithString("GREETING\tText\tHello #[s]\n");
    const std::string longName(LocalizedStrings::kMaxFormattedLength, 'a');
    EXPECT_EQ(strings().getf("GREETING", longName), "**NoStringID(GREETING)**");
    EXPECT_EQ(strings().getf("GREETING", std::string(100, 'a')), "Hello " + std::string(100, 'a'));
}

TEST_F(LocalizedStringsTest, FirstDefinitionWinsAndArraysCollect) {
    strings().attachStringsWithString(
        "HELLO\tText\tfirst\n"
        "HELLO\tText\tsecond\n"
        "COLORS\tArray\tred\n"
        "COLORS\tArray\tblue\n");
    strings().attachStringsWithString("HELLO\tText\tthird\nCOLORS\tArray\tgreen\n");
    EXPECT_EQ(strings().get("HELLO"), "first");
    const auto* colors = strings().getArray("COLORS");
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(*colors, (std::vector<std::string>{"red", "blue", "green"}));
    EXPECT_EQ(strings().getArray("HELLO"), nullptr);
    EXPECT_EQ(strings().get("COLORS"), "**NoStringID(COLORS)**");
}

TEST_F(LocalizedStringsTest, CommentsBlankAndMalformedLinesAreSkipped) {
    strings().attachStringsWithString(
        "; a comment\tText\tnot an entry\n"
        "\n"
        "   \r\n"
        "TWO\tText\n"
        "FOUR\tText\ta\tb\n"
        "  KEPT\tText\tyes  \r\n");
    EXPECT_EQ(strings().get("; a comment"), "**NoStringID(; a comment)**");
    EXPECT_EQ(strings().get("TWO"), "**NoStringID(TWO)**");
    EXPECT_EQ(strings().get("FOUR"), "**NoStringID(FOUR)**");
    EXPECT_EQ(strings().get("KEPT"), "yes");
}

TEST_F(LocalizedStringsTest, DetachEmptiesStringsButKeepsArrays) {
    strings().attachStringsWithString("A\tText\ta\nL\tArray\tx\n");
    strings().detachStrings();
    EXPECT_EQ(strings().get("A"), "**NoStringID(A)**");
    ASSERT_NE(strings().getArray("L"), nullptr);
}

TEST_F(LocalizedStringsTest, LanguageFileIsPreferredOverTheCommonOne) {
    support::TempPaths paths;
    paths.writeFile("writable/other/localized.strings", "K\tText\tcommon\nONLY\tText\tcommon only\n");
    paths.writeFile("writable/other/localized.ja.strings", "K\tText\tjapanese\n");

    engine::Application::shared().setLanguageCode("ja");
    EXPECT_EQ(strings().getSrcFilePath("other/"), paths.writable() + "other/localized.ja.strings");
    EXPECT_TRUE(strings().attachStringsWithFile("other"));
    EXPECT_EQ(strings().get("K"), "japanese");
    EXPECT_EQ(strings().get("ONLY"), "**NoStringID(ONLY)**");

    LocalizedStrings::destoryInstance();
    engine::Application::shared().setLanguageCode("fr");
    EXPECT_EQ(strings().getSrcFilePath("other/"), paths.writable() + "other/localized.strings");
    EXPECT_TRUE(strings().attachStringsWithFile("other/"));
    EXPECT_EQ(strings().get("K"), "common");

    EXPECT_EQ(strings().getSrcFilePath("missing/"), "");
    EXPECT_FALSE(strings().attachStringsWithFile("missing"));
    EXPECT_EQ(strings().get("K"), "common");
}

}  // namespace
