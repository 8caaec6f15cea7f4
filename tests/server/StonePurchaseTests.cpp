#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "ServerApiTest.h"
#include "SignedClient.h"
#include "java/QfnIABService.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

constexpr const char* kApplyPoint = "/shop/stone/googleplay/apply_point.php";

// A receipt as the store stand-in writes it (stone_5000 is the 5,000-stone pack at 98,000).
std::string receiptOf(const std::string& order, const std::string& token, const std::string& product = "stone_5000") {
    return R"({"result":"purchased","productId":")" + product + R"(","orderId":")" + order + R"(","purchaseToken":")" +
           token + R"(","developerPayload":"{}"})";
}

// The billing bridge's receipt check: only what the store signed pays, and each purchase pays once.
class StonePurchaseApi : public ServerApiTest {
protected:
    void SetUp() override {
        ServerApiTest::SetUp();
        if (HasFatalFailure()) return;
        // The bridge's post parameters are made once a visit to the shop: one digest for all.
        visit = client->formBody(SignedClient::commonParametersOf(kReturning));
    }

    static std::string withReceipt(const std::string& form, const std::string& receipt, const std::string& signature) {
        return form + "&receipt=" + SignedClient::urlEncode(receipt) + "&signature=" + SignedClient::urlEncode(signature);
    }
    static std::string signedBy(const std::string& receipt) { return java::QfnIABService::signReceipt(receipt); }
    // The plain reply of the bridge: {"apply_point", "now_month_purchase", "point"}.
    rapidjson::Document apply(const std::string& body) const {
        SignedClient::Reply reply = client->post(kApplyPoint, body);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return SignedClient::json(reply.body);
    }
    long long stored(const char* column) const {
        auto reply = client->postJson("/user/get_user_data.php",
                                      SignedClient::commonParametersOf(kReturning, R"("name":"user_data")"));
        rapidjson::Document table = SignedClient::json(reply.result);
        return table.IsObject() && table.HasMember("1") ? table["1"][column].GetInt64() : -1;
    }

    std::string visit;
};

TEST_F(StonePurchaseApi, ASignedReceiptPaysItsPackOnceAndTheVisitsNextReceiptPaysToo) {
    ASSERT_FALSE(signedBy("x").empty()) << "the settings name the store key";
    const long long stones = stored("real_money_point");
    const long long month = stored("now_month_purchase");
    const std::string receipt = receiptOf("GPA.1-1", "token-1");
    const std::string body = withReceipt(visit, receipt, signedBy(receipt));
    rapidjson::Document first = apply(body);
    EXPECT_EQ(first["apply_point"].GetInt(), 5000);
    EXPECT_EQ(first["point"].GetInt64(), stones + 5000);
    EXPECT_EQ(first["now_month_purchase"].GetInt64(), month + 98000);
    EXPECT_EQ(stored("real_money_point"), stones + 5000);

    // The bridge's resend of the same post gets its first reply; the same receipt in a later
    // visit (another digest) pays nothing.
    EXPECT_EQ(apply(body)["apply_point"].GetInt(), 5000);
    const std::string later = client->formBody(SignedClient::commonParametersOf(kReturning));
    rapidjson::Document replayed = apply(withReceipt(later, receipt, signedBy(receipt)));
    EXPECT_EQ(replayed["apply_point"].GetInt(), 0);
    EXPECT_EQ(replayed["point"].GetInt64(), stones + 5000);
    EXPECT_EQ(stored("real_money_point"), stones + 5000);

    // A second purchase in the same visit goes with the same digest, and pays.
    const std::string next = receiptOf("GPA.1-2", "token-2", "stone_010");
    EXPECT_EQ(apply(withReceipt(visit, next, signedBy(next)))["apply_point"].GetInt(), 10);
    EXPECT_EQ(stored("real_money_point"), stones + 5010);
    EXPECT_EQ(stored("now_month_purchase"), month + 98000 + 1200);
}

TEST_F(StonePurchaseApi, AReceiptTheStoreDidNotSignOrThatWasPaidBeforePaysNothing) {
    const std::string paid = receiptOf("GPA.2-1", "token-paid");
    ASSERT_EQ(apply(withReceipt(visit, paid, signedBy(paid)))["apply_point"].GetInt(), 5000);
    const long long stones = stored("real_money_point");
    const long long month = stored("now_month_purchase");

    const std::string fresh = receiptOf("GPA.2-2", "token-2");
    const std::string cheap = receiptOf("GPA.2-2", "token-2", "stone_001");
    struct Case {
        const char* name;
        std::string receipt;
        std::string signature;
    };
    const Case cases[] = {
        {"no signature", R"({"result":"purchased","productId":"stone_5000"})", ""},
        {"unsigned receipt", fresh, ""},
        {"signature of another receipt", fresh, signedBy(cheap)},
        {"signature that is no Base64", fresh, "%%%"},
        {"signature cut short", fresh, signedBy(fresh).substr(0, 40)},
        {"the paid order with a new token", receiptOf("GPA.2-1", "token-new"), signedBy(receiptOf("GPA.2-1", "token-new"))},
        {"the paid token under a new order", receiptOf("GPA.2-9", "token-paid"), signedBy(receiptOf("GPA.2-9", "token-paid"))},
        {"a signed cancel", R"({"result":"cancelled","productId":"stone_5000"})",
         signedBy(R"({"result":"cancelled","productId":"stone_5000"})")},
        {"a signed receipt without order", R"({"result":"purchased","productId":"stone_5000","purchaseToken":"t"})",
         signedBy(R"({"result":"purchased","productId":"stone_5000","purchaseToken":"t"})")},
    };
    for (const Case& c : cases) {
        // Each from a new visit, so that no remembered reply answers it.
        const std::string form = client->formBody(SignedClient::commonParametersOf(kReturning));
        rapidjson::Document reply = apply(withReceipt(form, c.receipt, c.signature));
        ASSERT_TRUE(reply.IsObject()) << c.name;
        EXPECT_EQ(reply["apply_point"].GetInt(), 0) << c.name;
        EXPECT_EQ(reply["point"].GetInt64(), stones) << c.name;
    }
    EXPECT_EQ(stored("real_money_point"), stones);
    EXPECT_EQ(stored("now_month_purchase"), month);
}

TEST_F(StonePurchaseApi, TheSameReceiptSixteenTimesAtOncePaysOnce) {
    const long long stones = stored("real_money_point");
    const std::string receipt = receiptOf("GPA.3-1", "token-3");
    const std::string signature = signedBy(receipt);
    constexpr int kClients = 16;
    std::vector<long long> applied(kClients, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kClients; ++i) {
        threads.emplace_back([&, i] {
            SignedClient own(server->port());
            const std::string form = own.formBody(SignedClient::commonParametersOf(kReturning));
            SignedClient::Reply reply = own.post(kApplyPoint, withReceipt(form, receipt, signature));
            rapidjson::Document json = SignedClient::json(reply.body);
            if (json.IsObject() && json.HasMember("apply_point")) applied[i] = json["apply_point"].GetInt64();
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(std::count(applied.begin(), applied.end(), 5000), 1);
    EXPECT_EQ(std::count(applied.begin(), applied.end(), 0), kClients - 1);
    EXPECT_EQ(stored("real_money_point"), stones + 5000);
}

}  // namespace
