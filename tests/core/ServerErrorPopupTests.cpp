/*
 * Scripts failing replies on a local server and checks how HttpClientEx, its popups and
 * HttpRequestCover deal with them. A failed request stays at the head of the client's queue and
 * holds back those behind it, while a popup on the current screen asks the player. Retrying sends
 * the same request again; the title button or the popup's removal gives it up and lets the queue
 * go on. The cover blocks the screen meanwhile and ends with Success or GivenUp. A test scripts
 * the server before it sends, then waits for the reply and steps frames for the popup's animation.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/BanPopup.h"
#include "core/ErrorMessagePopup.h"
#include "core/HttpClientEx.h"
#include "core/HttpConnectErrorPopUp.h"
#include "core/HttpRequestCover.h"
#include "core/HttpRequestRetryPopup.h"
#include "core/LogoScene.h"
#include "core/MaintenancePopup.h"
#include "core/SceneBase.h"
#include "core/UnexpectedErrorPopup.h"
#include "core/UpdatePopup.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lib/Notifications.h"
#include "support/EngineFixture.h"
#include "support/ServerFixture.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"
#include "ui/EngineUtils.h"
#include "ui/SystemErrorLayer.h"

namespace {

// The tests script failures for this path and leave the other one unscripted, so a reply to the
// second shows that the queue has moved on.
constexpr const char* kPush = "/minigame/reg_push_id.php";
constexpr const char* kMainte = "/mainte/get_mainte_last_date.php";

// A plain screen for the popups to appear on.
class PlainScreen : public SceneBase {
public:
    static PlainScreen* create() { return engine::createObject<PlainScreen>(); }
};

// Puts a plain screen on stage and gives each test a new client. The error layer adds its popups
// to that screen, so they are looked for among the screen's children.
class ServerErrorPopupTest : public support::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        SceneBase::_sceneReplaceScene = true;
        // The tests count the opened pages from zero.
        engine::Application::shared().reset();
        qfn::Notifications::getInstance()->onRemoteRegistrationSuccess("");
        engine::Scene* scene = SceneBase::makeScene<PlainScreen>();
        screen = static_cast<PlainScreen*>(scene->childByTag(1));
        engine::Director::shared().runWithScene(scene);
        frames.step();
        // Replaced after the screen has entered, so that the test starts with an empty queue and
        // its own request is the one to take the scripted reply.
        HttpClientEx::destroyInstance();
        client = HttpClientEx::getInstance();
    }
    void TearDown() override {
        // The client goes first, since destroying it also takes its retry popup off the screen,
        // which has to exist for that.
        HttpClientEx::destroyInstance();
        SystemErrorLayer::destroyInstance();
        EngineFixture::TearDown();
    }

    // The popup of that class on the error layer, or null.
    template <class T>
    T* popupOnScreen() const {
        // Looks at direct children only and answers the first match, so a closed popup still
        // attached would be found before a newer one of the same class.
        for (engine::Node* child : screen->children()) {
            if (auto* popup = dynamic_cast<T*>(child)) return popup;
        }
        return nullptr;
    }
    size_t popupCount() const {
        size_t count = 0;
        // The comparison counts as 0 or 1, so children that are not popups, such as the margin
        // band, add nothing.
        for (engine::Node* child : screen->children()) count += dynamic_cast<CSPopup*>(child) != nullptr;
        return count;
    }
    // Waits for the buttons to arrive, then taps one.
    void tapButton(CSPopup* popup, const std::string& name) {
        frames.stepSeconds(0.4f);
        engine::Node* button = popup->searchChild(name);
        // A failed assertion here leaves only this helper; the calling test goes on and fails at
        // its next check.
        ASSERT_NE(button, nullptr) << name;
        support::TouchInjector().tapNode(button);
    }
    // Answers a Node rather than a SceneBase, leaving the caller to ask by cast which screen it
    // is. Null when no scene runs.
    static engine::Node* runningScreen() {
        engine::Node* scene = engine::Director::shared().runningScene();
        return scene ? scene->childByTag(1) : nullptr;
    }

    support::TempPaths paths;
    // Owned by its scene. Once the title button has led to the logo this may point to a screen
    // that is gone, so the tests then ask runningScreen() instead.
    PlainScreen* screen = nullptr;
    // Borrowed from the singleton; a test that destroys the client and goes on has to fetch the
    // new one.
    HttpClientEx* client = nullptr;
};

// Codes 5, 6 and 8 have popups of their own; code 3 and a reply with a bad signature both end in
// the unexpected-error popup. In each case the success callback stays uncalled and the request
// stays queued.
TEST_F(ServerErrorPopupTest, EachServerCodeOpensItsPopupOnTheCurrentScreen) {
    EXPECT_EQ(SystemErrorLayer::_instance->getLayer(), screen) << "the error layer follows the screen";
    struct Case {
        const char* script;
        const char* popup;
    };
    const Case cases[] = {
        {R"([{"code": 5}])", "UpdatePopup"},
        {R"([{"code": 6, "message": "m"}])", "MaintenancePopup"},
        {R"([{"code": 8}])", "BanPopup"},
        {R"([{"code": 3}])", "UnexpectedErrorPopup"},
        {R"([{"badSignature": true}])", "UnexpectedErrorPopup"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(server->script(kPush, c.script));
        bool succeeded = false;
        client->sendPost(kPush, [&](engine::ValueMap&) { succeeded = true; });
        ASSERT_TRUE(coretest::nextReply()) << c.script;
        EXPECT_FALSE(succeeded);
        // The popup is found by its node name, which equals its class name, so the table can hold
        // plain strings.
        auto* popup = dynamic_cast<CSPopup*>(screen->childByName(c.popup));
        ASSERT_NE(popup, nullptr) << c.script;
        EXPECT_TRUE(popup->isOpen());
        EXPECT_GE(popup->localZ(), SystemErrorLayer::kZOrderRaise);
        EXPECT_EQ(popupCount(), 1u) << c.script;
        EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateFailed);
        EXPECT_EQ(client->queuedCount(), 1u) << "held until the player answers";
        // Clears the popup and the held request, otherwise the next case would count two popups
        // and its request would wait behind this one.
        popup->removeFromParent();
        HttpClientEx::destroyInstance();
        client = HttpClientEx::getInstance();
    }
}

// The server sends "#n" where a line should break, and the popup turns it into a real newline. The
// comparison also shows that the message was taken out of its JSON.
TEST_F(ServerErrorPopupTest, TheMaintenanceMessageBreaksItsLinesAtTheMarker) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 6, "message": "本日#nメンテナンス"}])"));
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<MaintenancePopup>();
    ASSERT_NE(popup, nullptr);
    auto* text = popup->searchChild<engine::ui::Text>("Popup.Msg");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "本日\nメンテナンス") << "the server's text, not JSON";
}

// These buttons lead out of the game to a page and don't count as an answer, so the popup has to
// be there still when the player comes back.
TEST_F(ServerErrorPopupTest, StoreAndInquiryButtonsOpenTheirPagesAndStayOpen) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 5}])"));
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    ASSERT_TRUE(coretest::nextReply());
    auto* update = popupOnScreen<UpdatePopup>();
    ASSERT_NE(update, nullptr);
    tapButton(update, "button_update");
    ASSERT_EQ(engine::Application::shared().openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::shared().openedUrls()[0], EngineUtils::getStoreUrl(2));
    EXPECT_TRUE(update->isOpen());

    // Made by hand, without a failed request behind it: the inquiry button needs no reply to open
    // its page.
    BanPopup* ban = BanPopup::create();
    ASSERT_NE(ban, nullptr);
    screen->addChild(ban, 999);
    ban->open();
    tapButton(ban, "button_inquiry");
    ASSERT_EQ(engine::Application::shared().openedUrls().size(), 2u);
    EXPECT_FALSE(engine::Application::shared().openedUrls()[1].empty());
    EXPECT_TRUE(ban->isOpen());
}

// Two requests are queued and the first fails. The title button gives up that one alone, so the
// second goes out although the screen is being left.
TEST_F(ServerErrorPopupTest, TheTitleButtonLeadsToTheLogoAndLetsTheQueueGo) {
    ASSERT_TRUE(server->script(kPush, R"([{"badSignature": true}])"));
    std::vector<std::string> done;
    client->sendPost(kPush, [&](engine::ValueMap&) { done.push_back("push"); });
    client->sendPost(kMainte, [&](engine::ValueMap&) { done.push_back("mainte"); });
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<UnexpectedErrorPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(server->received(kMainte).size(), 0u) << "waits while the popup asks";
    tapButton(popup, "button_title");
    ASSERT_NE(popup->findChild("popup_darken"), nullptr) << "the screen darkens while the popup leaves";
    // Gives the darkening and the change to the logo time to end.
    frames.stepSeconds(0.6f);
    EXPECT_NE(dynamic_cast<LogoScene*>(runningScreen()), nullptr) << "back to the start, without the switch";
    // The next request went out with the tap; its reply may have landed during those frames.
    ASSERT_TRUE(coretest::stepUntil([&] { return !done.empty(); }));
    EXPECT_EQ(done, std::vector<std::string>{"mainte"}) << "the failed request was let go";
}

// Removal without a tap counts as an answer. If the popup left silently, the failed request would
// hold the queue and later requests would never be sent.
TEST_F(ServerErrorPopupTest, APopupThatGoesAwayUnansweredLetsTheQueueGo) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 5}])"));
    bool mainte = false;
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    client->sendPost(kMainte, [&](engine::ValueMap&) { mainte = true; });
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<UpdatePopup>();
    ASSERT_NE(popup, nullptr);
    popup->removeFromParent();
    // The next request goes out on this frame; its reply may land within it or any frame after.
    frames.step();
    EXPECT_TRUE(coretest::stepUntil([&] { return mainte; }));
}

// An HTTP error and an empty reply are treated alike: both are failures of the connection, which
// may pass, so the popup offers a retry that the server-code popups don't need.
TEST_F(ServerErrorPopupTest, ATransportFailureOpensTheRetryPopupWhoseRetrySendsTheSameRequest) {
    for (const char* failure : {R"([{"http": 500}])", R"([{"empty": true}])"}) {
        // Forgets the requests of the previous round, so that the count of two below means one
        // failed push and its retry.
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(server->script(kPush, failure));
        std::vector<std::string> done;
        client->sendPost(kPush, engine::ValueMap{{"push_id", engine::Value("r1")}},
                         [&](engine::ValueMap&) { done.push_back("push"); });
        client->sendPost(kMainte, [&](engine::ValueMap&) { done.push_back("mainte"); });
        ASSERT_TRUE(coretest::nextReply()) << failure;
        auto* popup = popupOnScreen<HttpConnectErrorPopUp>();
        ASSERT_NE(popup, nullptr) << failure;
        EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateFailed);
        EXPECT_EQ(client->queuedCount(), 2u) << "the failed request keeps its place";
        tapButton(popup, "button_retry");
        // Checked before any frame is stepped: the tap itself sends the request again.
        EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateBusy);
        // The script held one failure, so the repeated push now succeeds; the second reply is that
        // of the request waiting behind it.
        ASSERT_TRUE(coretest::nextReply());
        ASSERT_TRUE(coretest::nextReply());
        EXPECT_EQ(done, (std::vector<std::string>{"push", "mainte"})) << failure;
        auto pushes = server->received(kPush);
        ASSERT_EQ(pushes.size(), 2u);
        // The body must be identical, so that the server sees one request repeated and not a new
        // one.
        EXPECT_EQ(pushes[0].data, pushes[1].data) << "the same request went again";
        EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateIdle);
        frames.stepSeconds(0.6f);
        EXPECT_FALSE(popup->isOpen());
        // The popup has closed but is still a child. Left there, popupOnScreen would find it in
        // the next round in place of the new one.
        popup->removeFromParent();
    }
}

// Two failures are scripted, one for the first attempt and one for the retry. The request stays
// the only one in the queue throughout.
TEST_F(ServerErrorPopupTest, ARetryWhileTheNetworkIsStillDownOpensANewPopup) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 503}, {"http": 503}])"));
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    ASSERT_TRUE(coretest::nextReply());
    auto* first = popupOnScreen<HttpConnectErrorPopUp>();
    ASSERT_NE(first, nullptr);
    tapButton(first, "button_retry");
    ASSERT_TRUE(coretest::nextReply());
    // Counts the open popups, because the first one may still be attached while it closes.
    size_t open = 0;
    for (engine::Node* child : screen->children()) {
        if (auto* popup = dynamic_cast<HttpConnectErrorPopUp*>(child)) open += popup->isOpen();
    }
    EXPECT_EQ(open, 1u);
    EXPECT_EQ(client->queuedCount(), 1u);
}

TEST_F(ServerErrorPopupTest, DestroyingTheClientClosesItsRetryPopup) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 500}])"));
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    ASSERT_TRUE(coretest::nextReply());
    // The handle keeps the popup alive after it has been taken off the screen, so its state can
    // still be read.
    engine::Handle<HttpConnectErrorPopUp> popup(popupOnScreen<HttpConnectErrorPopUp>());
    ASSERT_TRUE(popup);
    HttpClientEx::destroyInstance();
    EXPECT_EQ(popup->parent(), nullptr);
    // The request goes with the client, so a popup that outlives it must not keep a pointer to it.
    EXPECT_EQ(popup->request(), nullptr);
    EXPECT_EQ(popupCount(), 0u);
}

// Leaving for the title gives up the failed push as the server-code popups do, so the reply
// awaited below is that of the second request.
TEST_F(ServerErrorPopupTest, TheRetryPopupsTitleButtonLetsTheQueueGoToo) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 500}])"));
    bool mainte = false;
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    client->sendPost(kMainte, [&](engine::ValueMap&) { mainte = true; });
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<HttpConnectErrorPopUp>();
    ASSERT_NE(popup, nullptr);
    tapButton(popup, "button_title");
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_TRUE(mainte);
    frames.stepSeconds(0.6f);
    EXPECT_NE(dynamic_cast<LogoScene*>(runningScreen()), nullptr);
}

// The message wins when both are present; without it the code is shown, as in "ErrorCode:7", and
// an empty reply gives "ErrorCode:unknown", so the popup is never blank.
TEST_F(ServerErrorPopupTest, ErrorMessagePopupShowsTheMessageOrTheCode) {
    engine::Handle<ErrorMessagePopup> popup(ErrorMessagePopup::create());
    ASSERT_TRUE(popup);
    auto* text = popup->searchChild<engine::ui::Text>("background.text");
    ASSERT_NE(text, nullptr);
    struct Case {
        engine::ValueMap reply;
        std::string shown;
    };
    const Case cases[] = {
        {{{"message", engine::Value("残念")}, {"code", engine::Value(7)}}, "残念"},
        {{{"code", engine::Value(7)}}, "ErrorCode:7"},
        {{}, "ErrorCode:unknown"},
    };
    for (const Case& c : cases) {
        popup->setMessage(c.reply);
        EXPECT_EQ(text->string(), c.shown);
    }
    // The handle above keeps a reference of its own, so parent() can still be read after the popup
    // has removed itself.
    screen->addChild(popup.get(), 999);
    popup->open();
    tapButton(popup.get(), "button_close");
    frames.stepSeconds(0.6f);
    EXPECT_EQ(popup->parent(), nullptr) << "closed and removed";
}

// The cover looks at the client once a frame. Even with an idle client the continuation waits for
// the next frame and is not run inside setWaitHttpRequest, so the caller can finish its own setup
// first.
TEST_F(ServerErrorPopupTest, TheCoverRunsItsContinuationOnceTheClientIsIdle) {
    engine::Handle<HttpRequestCover> cover(HttpRequestCover::create());
    ASSERT_TRUE(cover);
    screen->addChild(cover.get());
    int ran = 0;
    cover->setWaitHttpRequest([&](HttpRequestCover::Outcome outcome) {
        ++ran;
        EXPECT_EQ(outcome, HttpRequestCover::Outcome::Success);
    });
    EXPECT_EQ(ran, 0);
    frames.step();
    EXPECT_EQ(ran, 1) << "idle already: the next frame";
    EXPECT_EQ(cover->parent(), nullptr);

    cover = HttpRequestCover::create();
    screen->addChild(cover.get());
    bool replied = false;
    // The first request goes through the cover and the second straight to the client. The cover
    // waits for the whole client, so it stays after its own reply and goes only when the other has
    // finished as well.
    cover->sendPost(kMainte, [&](engine::ValueMap&) { replied = true; });
    client->sendPost(kPush, HttpClientEx::callbackEmpty);
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_TRUE(replied);
    EXPECT_EQ(cover->parent(), screen) << "another request still runs";
    ASSERT_TRUE(coretest::nextReply());
    frames.step();
    EXPECT_EQ(cover->parent(), nullptr);
}

// A failed request leaves the client neither busy nor idle. The cover must not take that for the
// end of the work, or the caller would go on as if the data had arrived.
TEST_F(ServerErrorPopupTest, TheCoverNeverContinuesWithSuccessAfterAFailedRequest) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 8}])"));
    engine::Handle<HttpRequestCover> cover(HttpRequestCover::create());
    screen->addChild(cover.get());
    std::vector<HttpRequestCover::Outcome> outcomes;
    cover->sendPost(kPush);
    ASSERT_TRUE(coretest::nextReply());
    // Several frames, so that the cover has had its chance to look at the client and wrongly
    // leave.
    frames.step(3);
    EXPECT_EQ(cover->parent(), screen) << "the cover stays while the popup asks";
    auto* popup = popupOnScreen<BanPopup>();
    ASSERT_NE(popup, nullptr);
    // Set after the failure: a continuation that arrives late has to wait for the answer just the
    // same.
    cover->setWaitHttpRequest([&](HttpRequestCover::Outcome outcome) { outcomes.push_back(outcome); });
    frames.step(3);
    EXPECT_TRUE(outcomes.empty()) << "not before the player answers";
    tapButton(popup, "button_title");
    frames.stepSeconds(0.6f);
    EXPECT_NE(dynamic_cast<LogoScene*>(runningScreen()), nullptr) << "the popup is answered over the cover";
    // The answer leads to the start, which may take the screen before the cover looks again.
    for (HttpRequestCover::Outcome outcome : outcomes) EXPECT_EQ(outcome, HttpRequestCover::Outcome::GivenUp);
}

// A caller that handles the code itself keeps its screen: the cover then tells it the request
// was given up, after the request's failure notice has run.
TEST_F(ServerErrorPopupTest, TheCoverContinuesWithGivenUpAfterTheFailureNotice) {
    ASSERT_TRUE(server->script(kPush, R"([{"code": 3}])"));
    engine::Handle<HttpRequestCover> cover(HttpRequestCover::create());
    screen->addChild(cover.get());
    std::vector<std::string> events;
    // The error callback handles the code, so no popup asks and the request is given up straight
    // away. The order is then "error 3", "notice", "given up", and the caller hears of the outcome
    // last, when its own handlers have run.
    client->sendPost(
        kPush, engine::ValueMap(), [&](engine::ValueMap&) { events.push_back("success"); },
        [&](PHPDefine::ServerReturnCode code) { events.push_back("error " + std::to_string(code)); }, false, "",
        [&] { events.push_back("notice"); });
    cover->setWaitHttpRequest([&](HttpRequestCover::Outcome outcome) {
        events.push_back(outcome == HttpRequestCover::Outcome::GivenUp ? "given up" : "success outcome");
    });
    ASSERT_TRUE(coretest::nextReply());
    frames.step();
    EXPECT_EQ(events, (std::vector<std::string>{"error 3", "notice", "given up"}));
    EXPECT_EQ(cover->parent(), nullptr);
}


// One cover z: the cover stands over every popup of the screen's own (even one raised high) and
// under every error popup, so that a failure's popup is answered through the cover while the
// screen's popup is not reached until the request is over.
TEST_F(ServerErrorPopupTest, TheCoverStandsOverTheScreensPopupsAndUnderTheErrorPopups) {
    // Borrows the retry popup's layout merely to have a popup with a button; no request stands
    // behind it.
    CSPopup* own = CSPopup::create(HttpRequestRetryPopup::kLayoutFile, "background", {"button_retry", "button_title"});
    ASSERT_NE(own, nullptr);
    int ownTaps = 0;
    own->setCommonButtonCallbackShort("button_retry", [&](engine::Node*) { ++ownTaps; });
    // One step below the cover, the highest place a popup of the screen can take and still be
    // covered.
    screen->addChild(own, HttpRequestCover::kZOrder - 1);
    own->open();
    // The button has to have arrived before it is tapped, otherwise the missed tap below would
    // prove nothing about the cover.
    frames.stepSeconds(0.4f);

    ASSERT_TRUE(server->script(kPush, R"([{"http": 500}])"));
    std::vector<HttpRequestCover::Outcome> outcomes;
    // The send answers whether a request went out, and the cover is kept only if one did. It is
    // given the popup as its place but attaches itself to the screen, since inside the popup it
    // could not cover the popup's neighbours.
    HttpRequestCover* cover = HttpRequestCover::run(
        own, [this] { return client->sendPost(kPush, HttpClientEx::callbackEmpty); },
        [&](HttpRequestCover::Outcome outcome) { outcomes.push_back(outcome); });
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->parent(), screen) << "over the screen, not inside the popup it covers";
    support::TouchInjector().tapNode(own->searchChild("button_retry"));
    EXPECT_EQ(ownTaps, 0) << "the screen's popup is covered";

    ASSERT_TRUE(coretest::nextReply());
    auto* failure = popupOnScreen<HttpConnectErrorPopUp>();
    ASSERT_NE(failure, nullptr);
    EXPECT_GT(failure->localZ(), cover->localZ());
    tapButton(failure, "button_retry");
    ASSERT_TRUE(coretest::nextReply());
    frames.step(2);
    // A failure that was retried with success counts as Success; the caller learns nothing of the
    // first attempt.
    EXPECT_EQ(outcomes, std::vector<HttpRequestCover::Outcome>{HttpRequestCover::Outcome::Success});
    EXPECT_EQ(screen->childByName("HttpRequestCover"), nullptr);
    support::TouchInjector().tapNode(own->searchChild("button_retry"));
    EXPECT_EQ(ownTaps, 1) << "the screen's popup answers once the cover is gone";
}

// A send that sends nothing leaves no cover behind and is given up at once.
TEST_F(ServerErrorPopupTest, ACoverWhoseSendSendsNothingIsGoneAtOnce) {
    // No frame is stepped in this test: run() itself answers null and reports GivenUp before it
    // returns, so a caller waiting for its continuation is not left hanging.
    std::vector<HttpRequestCover::Outcome> outcomes;
    EXPECT_EQ(HttpRequestCover::run(screen, [] { return false; },
                                    [&](HttpRequestCover::Outcome outcome) { outcomes.push_back(outcome); }),
              nullptr);
    EXPECT_EQ(outcomes, std::vector<HttpRequestCover::Outcome>{HttpRequestCover::Outcome::GivenUp});
    EXPECT_EQ(screen->childByName("HttpRequestCover"), nullptr);
}

TEST_F(ServerErrorPopupTest, TheCoversRetryQuestionCanBeAnsweredOverTheCover) {
    engine::Handle<HttpRequestCover> cover(HttpRequestCover::create());
    screen->addChild(cover.get());
    int retried = 0;
    cover->retry([&] { ++retried; });
    // The question is a child of the cover and not of the screen, so the touches that the cover
    // keeps from everything below still reach it.
    auto* popup = cover->childByName<CSPopup>("HttpRequestRetryPopup");
    ASSERT_NE(popup, nullptr);
    tapButton(popup, "button_retry");
    frames.stepSeconds(0.6f);
    EXPECT_EQ(retried, 1);
}

// ---- the failure notice ----

TEST_F(ServerErrorPopupTest, TheFailureNoticeRunsOnceWhenTheServerCodePopupIsAnswered) {
    // No error callback is passed, so code 3 opens its popup, and the notice is put off until the
    // player has answered.
    ASSERT_TRUE(server->script(kPush, R"([{"code": 3}])"));
    int succeeded = 0, noticed = 0;
    client->sendPost(kPush, engine::ValueMap(), [&](engine::ValueMap&) { ++succeeded; }, nullptr, false, "",
                     [&] { ++noticed; });
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<UnexpectedErrorPopup>();
    ASSERT_NE(popup, nullptr);
    frames.step(3);
    EXPECT_EQ(noticed, 0) << "not while the popup asks";
    tapButton(popup, "button_title");
    frames.stepSeconds(0.6f);
    EXPECT_EQ(noticed, 1);
    EXPECT_EQ(succeeded, 0);
    // A few more frames would show a second run, for instance one from the tap and another from
    // the popup's removal.
    frames.step(3);
    EXPECT_EQ(noticed, 1);
}

// The notice means that the request was given up. A retry keeps the request alive, so the first
// popup's answer leaves the count at 0 and the title button on the second raises it to 1.
TEST_F(ServerErrorPopupTest, AConnectionFailureRunsTheNoticeOnlyWhenLeftForTheStart) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 503}, {"http": 503}])"));
    int succeeded = 0, noticed = 0;
    client->sendPost(kPush, engine::ValueMap(), [&](engine::ValueMap&) { ++succeeded; }, nullptr, false, "",
                     [&] { ++noticed; });
    ASSERT_TRUE(coretest::nextReply());
    auto* first = popupOnScreen<HttpConnectErrorPopUp>();
    ASSERT_NE(first, nullptr);
    tapButton(first, "button_retry");
    ASSERT_TRUE(coretest::nextReply());
    EXPECT_EQ(noticed, 0) << "a retry is not giving up";
    HttpConnectErrorPopUp* second = nullptr;
    // The first popup may still be attached while it closes, so the new one is told apart by its
    // address.
    for (engine::Node* child : screen->children()) {
        if (auto* popup = dynamic_cast<HttpConnectErrorPopUp*>(child); popup && popup != first) second = popup;
    }
    ASSERT_NE(second, nullptr);
    tapButton(second, "button_title");
    // Already run by the tap, before the change to the logo has had a frame; a caller can still
    // tidy up while its screen stands.
    EXPECT_EQ(noticed, 1);
    frames.stepSeconds(0.6f);
    EXPECT_EQ(noticed, 1);
    EXPECT_EQ(succeeded, 0);
}

// Success and notice exclude each other: the failure in between leaves no trace once the retry has
// succeeded, so a caller may release the same thing in either callback without doing it twice.
TEST_F(ServerErrorPopupTest, ARetryThatSucceedsRunsOnlyTheSuccessCallback) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 500}])"));
    int succeeded = 0, noticed = 0;
    client->sendPost(kPush, engine::ValueMap(), [&](engine::ValueMap&) { ++succeeded; }, nullptr, false, "",
                     [&] { ++noticed; });
    ASSERT_TRUE(coretest::nextReply());
    auto* popup = popupOnScreen<HttpConnectErrorPopUp>();
    ASSERT_NE(popup, nullptr);
    tapButton(popup, "button_retry");
    ASSERT_TRUE(coretest::nextReply());
    frames.stepSeconds(0.6f);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(noticed, 0);
    EXPECT_EQ(client->getRequestState(), HttpClientEx::kStateIdle);
}

// Destroying the client is no answer by the player. The notice is dropped uncalled, since what it
// captured may already be gone along with its owner.
TEST_F(ServerErrorPopupTest, AClientThatGoesAwayDropsItsNoticesUnrun) {
    ASSERT_TRUE(server->script(kPush, R"([{"http": 500}])"));
    int noticed = 0;
    client->sendPost(kPush, engine::ValueMap(), HttpClientEx::callbackEmpty, nullptr, false, "", [&] { ++noticed; });
    ASSERT_TRUE(coretest::nextReply());
    HttpClientEx::destroyInstance();
    // Frames enough for a notice that had merely been put off to show itself.
    frames.step(3);
    EXPECT_EQ(noticed, 0);
}

}  // namespace
