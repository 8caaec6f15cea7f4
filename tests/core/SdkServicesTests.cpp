/*
 * Calls the game's wrappers for sharing, offers, analytics and crash reports, and reads back what
 * arrived on the far side. Most of them go through Java classes in a shared registry, whose calls
 * end up in OfferWall, AnalyticsLog or Recorder; taking a class out of the registry must turn its
 * wrapper into a quiet no-op. The crash reporter goes through a native library instead, whose path
 * is a setting read on use, so those tests choose the library by changing that setting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AppsFlyerAPI.h"
#include "core/CrashlyticsInterface.h"
#include "core/LineUtils.h"
#include "core/NoahPass.h"
#include "core/PartytrackAPI.h"
#include "core/TapJoyAPI.h"
#include "core/TweetDialog.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/SharedLibrary.h"
#include "java/AppClasses.h"
#include "java/Recorder.h"
#include "java/Registry.h"
#include "java/SdkClasses.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/OfferWall.h"
#include "support/EngineFixture.h"

namespace {

using Report = sdk::AnalyticsLog::Report;

// The SDKs' Java classes are the platform's recorded stand-ins; a test that takes a class away
// puts it back.
class SdkServicesTest : public support::EngineFixture {
protected:
    // Registers the classes again whether or not the test removed one. The registry is shared, so
    // a missing class would silence the wrappers in later tests.
    void TearDown() override {
        java::AppClasses::registerMethods(java::Registry::shared());
        java::SdkClasses::registerMethods(java::Registry::shared());
        EngineFixture::TearDown();
    }
};

// The text is sent as percent-encoded UTF-8 with a plus for a space: the one kana becomes the
// three bytes E3 81 82, and " b" becomes "+b". The result is appended to the link from the
// settings.
TEST_F(SdkServicesTest, LineSharingOpensTheMessageLinkWithTheEncodedText) {
    const std::string link = engine::Settings::shared().string("share.lineMessageUrl");
    // A fixed link keeps the expected address independent of the configured one, which is put back
    // right after the call.
    engine::Settings::shared().setString("share.lineMessageUrl", "http://line.example/R/msg/text/?");
    LineUtils::sendTextToLine("あ b");
    engine::Settings::shared().setString("share.lineMessageUrl", link);
    EXPECT_EQ(engine::Application::shared().openedUrls(),
              (std::vector<std::string>{"http://line.example/R/msg/text/?%E3%81%82+b"}));
}

// The calls go in through NoahPass and are read from the wall, so each line checks the whole way
// across Java. getOfferFlag goes the other way and follows what the wall says at that moment.
TEST_F(SdkServicesTest, TheOfferWallHearsItsCalls) {
    sdk::OfferWall& wall = sdk::OfferWall::shared();
    NoahPass::setGUID("1042");
    EXPECT_EQ(wall.userId(), "1042");
    NoahPass::showBanner();
    EXPECT_TRUE(wall.bannerShown());
    NoahPass::closeBanner();
    EXPECT_FALSE(wall.bannerShown());
    wall.setOffersAvailable(false);
    EXPECT_FALSE(NoahPass::getOfferFlag());
    wall.setOffersAvailable(true);
    EXPECT_TRUE(NoahPass::getOfferFlag());
    NoahPass::showOffer("1042");
    EXPECT_EQ(wall.shownOffers(), (std::vector<std::string>{"1042"}));
}

TEST_F(SdkServicesTest, WithoutItsJavaClassTheOfferWallIsSilentAndHasNoOffers) {
    sdk::OfferWall& wall = sdk::OfferWall::shared();
    // Offers are available on the wall itself, so the false flag below can only come from the
    // missing class.
    wall.setOffersAvailable(true);
    java::Registry::shared().removeClass(java::SdkClasses::noahPassClass());
    NoahPass::setGUID("1042");
    NoahPass::showBanner();
    NoahPass::showOffer("1042");
    EXPECT_FALSE(NoahPass::getOfferFlag());
    EXPECT_EQ(wall.userId(), "");
    EXPECT_FALSE(wall.bannerShown());
    EXPECT_TRUE(wall.shownOffers().empty());
}

// Each service gets its own list, in the order of the calls. Event reports carry the event and
// leave the product empty; payment reports do the reverse. Only Partytrack names a currency for
// its payment.
TEST_F(SdkServicesTest, AnalyticsReachTheirServicesWithThePartsOfEachReport) {
    PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdTutorial1);
    AppsFlyerAPI::trackEvent("Tutorial1");
    TapJoyAPI::trackEvent("Tutorial1");
    // With the first event above, the four ids give the four numbers from 56930 to 56933 in the
    // list below.
    for (int id : {PartytrackAPI::kEventIdTutorial2, PartytrackAPI::kEventIdLevel1, PartytrackAPI::kEventIdMultiplay}) {
        PartytrackAPI::sendEventWithId(id);
    }
    PartytrackAPI::sendPayment(120.0f, "stone_001");
    AppsFlyerAPI::trackEventPurchase(120.0f, "stone_001");
    TapJoyAPI::trackPurchase(120.0f, "stone_001");

    EXPECT_EQ(sdk::AnalyticsLog::shared().reports("Partytrack"),
              (std::vector<Report>{{"Partytrack", "56930", "", 0, "", 0},
                                   {"Partytrack", "56931", "", 0, "", 0},
                                   {"Partytrack", "56932", "", 0, "", 0},
                                   {"Partytrack", "56933", "", 0, "", 0},
                                   {"Partytrack", "", "stone_001", 120.0, "JPY", 1}}));
    EXPECT_EQ(sdk::AnalyticsLog::shared().reports("AppsFlyer"),
              (std::vector<Report>{{"AppsFlyer", "Tutorial1", "", 0, "", 0},
                                   {"AppsFlyer", "", "stone_001", 120.0, "", 1}}));
    // Five Partytrack and two AppsFlyer reports make seven; the two Tapjoy calls above must add
    // none.
    EXPECT_EQ(sdk::AnalyticsLog::shared().reports().size(), 7u) << "Tapjoy reported nothing";
}

// The recorder is checked besides the report log, so a Java call that produced no report would be
// noticed too.
TEST_F(SdkServicesTest, TapjoyCallsNothing) {
    TapJoyAPI::initialize();
    TapJoyAPI::trackEvent("Multiplay");
    TapJoyAPI::trackPurchase(120.0f, "stone_001");
    EXPECT_TRUE(sdk::AnalyticsLog::shared().reports().empty());
    EXPECT_TRUE(java::Recorder::shared().entries().empty());
}

// AppsFlyer and the tweet dialog are silenced by the loss of the main activity's class, Partytrack
// by the loss of its own. The empty recorder shows that no call got through halfway.
TEST_F(SdkServicesTest, AnalyticsWithoutTheirJavaMethodsDoNothing) {
    java::Registry::shared().removeClass(java::SdkClasses::partytrackClass());
    java::Registry::shared().removeClass(java::AppClasses::mainActivityClass());
    PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdTutorial1);
    PartytrackAPI::sendPayment(120.0f, "stone_001");
    AppsFlyerAPI::trackEvent("Tutorial1");
    AppsFlyerAPI::trackEventPurchase(120.0f, "stone_001");
    TweetDialog::open("ハイスコア");
    EXPECT_TRUE(sdk::AnalyticsLog::shared().reports().empty());
    EXPECT_TRUE(java::Recorder::shared().entries().empty());
}

// The text crosses as it is, with its kana, spaces and hash sign; unlike the message link above,
// nothing is encoded here.
TEST_F(SdkServicesTest, TheTweetDialogOpensWithTheText) {
    TweetDialog::open("ハイスコア 120 #ミビィ");
    auto entries = java::Recorder::shared().entries("openTweetDialog");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].arguments, (std::vector<std::string>{"ハイスコア 120 #ミビィ"}));
}

// The crash reporter's library is the test's own (tests/core/crashreporter): it records its calls.
class CrashReporterTest : public ::testing::Test {
protected:
    using Calls = const char* (*)();
    using Reset = void (*)(int nullContext);

    void SetUp() override {
        setting = engine::Settings::shared().string("sdk.crashlyticsLibrary");
        // Held open by the test, so that what the game's use records stays readable.
        complete = engine::SharedLibrary::open(MIVY_CRASH_LIBRARY);
        // This library lacks one entry point, for the test of an incomplete reporter.
        partial = engine::SharedLibrary::open(MIVY_CRASH_LIBRARY_PARTIAL);
        ASSERT_NE(complete, nullptr);
        ASSERT_NE(partial, nullptr);
        // The record lives inside the library, not in the fixture, so calls noted by an earlier
        // test have to be cleared here.
        reset(*complete, false);
        reset(*partial, false);
    }
    void TearDown() override { engine::Settings::shared().setString("sdk.crashlyticsLibrary", setting); }

    static void use(const std::string& library) { engine::Settings::shared().setString("sdk.crashlyticsLibrary", library); }
    static void reset(const engine::SharedLibrary& library, bool nullContext) {
        // A symbol is a bare address, and the cast must match the library's C signature. The flag
        // crosses as an int because that is the declared parameter.
        reinterpret_cast<Reset>(library.symbol("crash_stub_reset"))(nullContext ? 1 : 0);
    }
    static std::string calls(const engine::SharedLibrary& library) {
        // The C string belongs to the library; returning a std::string copies it before a later
        // call can change it.
        return reinterpret_cast<Calls>(library.symbol("crash_stub_calls"))();
    }

    std::string setting;
    std::unique_ptr<engine::SharedLibrary> complete;
    std::unique_ptr<engine::SharedLibrary> partial;
};

// The record shows the order that matters: initialise, set the identifier in the context obtained,
// then dispose of that same context, so none is left behind for each identifier set.
TEST_F(CrashReporterTest, TheIdentifierIsSetInAContextThatIsThenDisposed) {
    use(MIVY_CRASH_LIBRARY);
    CrashlyticsInterface::setUserIdentifier("123");
    EXPECT_EQ(calls(*complete), "initialize;set_user_identifier(context,123);dispose(context);");
}

TEST_F(CrashReporterTest, WithoutTheLibraryNothingHappens) {
    // A path to no file. The complete library stays open in this test, but its empty record shows
    // that the interface goes by the setting and not by what is already loaded.
    use(std::string(MIVY_CRASH_LIBRARY) + ".missing");
    CrashlyticsInterface::setUserIdentifier("123");
    use("");  // the library's own name, which nothing on this machine answers to
    CrashlyticsInterface::setUserIdentifier("123");
    EXPECT_EQ(calls(*complete), "");
}

TEST_F(CrashReporterTest, ALibraryLackingAnEntryPointIsNotCalled) {
    // Establishes the case first: the entry point needed for an identifier is there, a different
    // one is missing. The interface must refuse the library as a whole, so not even the
    // initialising call is recorded.
    ASSERT_EQ(partial->symbol("external_api_set_user_email"), nullptr);
    ASSERT_NE(partial->symbol("external_api_set_user_identifier"), nullptr);
    use(MIVY_CRASH_LIBRARY_PARTIAL);
    CrashlyticsInterface::setUserIdentifier("123");
    EXPECT_EQ(calls(*partial), "");
}

// Without a context there is nothing to set or dispose of; passing null on to the library would
// show as further entries after "initialize".
TEST_F(CrashReporterTest, ANullContextStopsAfterInitialising) {
    reset(*complete, true);
    use(MIVY_CRASH_LIBRARY);
    CrashlyticsInterface::setUserIdentifier("123");
    EXPECT_EQ(calls(*complete), "initialize;");
}

}  // namespace
