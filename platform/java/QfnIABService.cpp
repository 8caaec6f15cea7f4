/*
 * Simulates an in-app store behind the Java billing class. A launch is recorded and posted to the
 * Java thread, where finishFlow takes the next scripted outcome and a copy of the connection,
 * makes a receipt, has it verified over HTTP when a verification URL is set, and passes the result
 * to the native callback. Scripts, ownership, tokens and connection live in one process-wide
 * StoreState behind a mutex; only the started flag belongs to a service object. The mutex is
 * released before any HTTP request, so a slow server does not block the other calls.
 */
#include "java/QfnIABService.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/JsonReader.h"
#include "engine/Settings.h"
#include "java/ClassNames.h"
#include "java/Crypto.h"
#include "java/JavaThread.h"
#include "java/Recorder.h"
#include "java/Registry.h"

namespace java {
namespace {

// The mutex guards all the other fields and is not recursive, so a function that locks it must not
// be called with it held. Ownership and tokens change together: a purchase adds to both, and
// consuming or verifying removes from both.
struct StoreState {
    std::mutex mutex;
    std::deque<QfnIABService::Outcome> script;
    std::set<std::string> ownedProducts;          // bought and not consumed
    std::map<std::string, std::string> tokens;    // purchase token -> product id
    QfnIABService::Connection connection;
    int orders = 0;
};

StoreState& store() {
    static StoreState s;
    return s;
}

class IABServiceObject : public Object {
public:
    IABServiceObject() : Object(classes::kQfnIABService) {}
    // Atomic because startup, shutdown and launchPurchaseFlow touch it without taking the store's
    // mutex.
    std::atomic<bool> started{false};
};

// Writes a flat JSON object whose values are all strings, in the order given. The writer escapes
// them, so a payload {"a":1} ends up as the string "{\"a\":1}" and not as a nested object.
std::string resultText(std::initializer_list<std::pair<const char*, std::string>> members) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    for (const auto& m : members) {
        w.Key(m.first);
        w.String(m.second.c_str(), static_cast<rapidjson::SizeType>(m.second.size()));
    }
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

// libcurl may deliver one reply in several pieces, so each is appended. Returning any count other
// than the one received would make libcurl abort the transfer.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Posts a form body as the service does on the Java thread: the reply body when the server
// answered 200, else nothing.
std::optional<std::string> post(const std::string& url, const std::string& body, const std::string& userAgent) {
    CURL* curl = curl_easy_init();
    if (!curl) return std::nullopt;
    const auto& settings = engine::Settings::shared();
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run
    // outside the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, settings.httpConnectTimeoutSeconds());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, settings.httpTimeoutSeconds());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    // libcurl keeps only the pointer here and does not copy the text, so body has to live until
    // curl_easy_perform returns. The size set above lets it hold any bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    long status = 0;
    const bool sent = curl_easy_perform(curl) == CURLE_OK;
    if (sent) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Redirects are not followed by default, so a 302 counts as a failure just like a timeout or a
    // 500.
    if (!sent || status != 200) return std::nullopt;
    return reply;
}

std::string urlEncode(const std::string& text) {
    CURL* curl = curl_easy_init();
    if (!curl) return {};
    // Everything but letters, digits and - . _ ~ is percent-encoded. Base64 needs this: a bare +
    // in a form body would be read as a space.
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    curl_easy_cleanup(curl);
    return out;
}

// Whether the developer payload's reply lets the purchase go on: a reply that is no JSON object,
// or one whose "cancel" is set, stands for the player backing out of the store's dialog.
bool payloadAllows(const std::string& reply) {
    rapidjson::Document d;
    if (!engine::JsonReader::parse(reply, d) || !d.IsObject()) return false;
    auto cancel = d.FindMember("cancel");
    if (cancel == d.MemberEnd()) return true;
    // Only true or a non-zero integer cancels: {"cancel":1} stops the purchase, while
    // {"cancel":0}, {"cancel":false} and {"cancel":"1"} let it go on.
    return !(cancel->value.IsTrue() || (cancel->value.IsInt() && cancel->value.GetInt() != 0));
}

// The store's own receipt of a flow, or null for a failed flow.
Value storeReceipt(const std::string& productId, QfnIABService::Outcome outcome, const std::string& payload) {
    // Held to the end, so the ownership check and the insert are one step. The caller must not
    // hold the mutex already.
    std::lock_guard<std::mutex> lock(store().mutex);
    if (outcome == QfnIABService::Outcome::Fail) return {};
    if (outcome == QfnIABService::Outcome::Cancel) return Value(resultText({{"result", "cancelled"}, {"productId", productId}}));
    if (store().ownedProducts.count(productId)) {
        return Value(resultText({{"result", "alreadyOwned"}, {"productId", productId}}));
    }
    // The counter is raised first, so the first order of the process is GPA.0000-1.
    // resetSimulation leaves the counter alone, and order ids go on rising across resets.
    std::string order = "GPA.0000-" + std::to_string(++store().orders);
    std::string token = Crypto::hex(Crypto::randomBytes(16));
    store().ownedProducts.insert(productId);
    store().tokens[token] = productId;
    return Value(resultText({{"result", "purchased"}, {"productId", productId}, {"orderId", order},
                             {"purchaseToken", token}, {"developerPayload", payload}}));
}

// The purchase result, or null for a failed flow. With a verification URL the service asks the
// payload URL first, buys, posts the receipt to the verification URL and hands on what that
// answered (a bought product is consumed once it was verified); without one it hands on the
// store's own receipt.
Value finishFlow(const std::string& productId) {
    std::vector<std::string> known = QfnIABService::productIds();
    // An unknown product leaves before the script is read, so a scripted outcome stays queued for
    // the next flow with a known product.
    if (std::find(known.begin(), known.end(), productId) == known.end()) return {};
    auto outcome = QfnIABService::Outcome::Purchase;
    QfnIABService::Connection connection;
    {
        std::lock_guard<std::mutex> lock(store().mutex);
        if (!store().script.empty()) {
            outcome = store().script.front();
            store().script.pop_front();
        }
        // Works on a copy taken when the flow runs, not when it was launched: a
        // setConnectionProperty in between still counts, one during the posts does not.
        connection = store().connection;
    }
    if (connection.inAppUrl.empty()) return storeReceipt(productId, outcome, "");
    // Without a verification URL a cancel yields a "cancelled" receipt; with one, a cancel and a
    // failure both give null, before anything is posted.
    if (outcome != QfnIABService::Outcome::Purchase) return {};
    std::string payload;
    if (!connection.payloadUrl.empty()) {
        std::optional<std::string> reply = post(connection.payloadUrl, connection.postParameters, connection.userAgent);
        if (!reply || !payloadAllows(*reply)) return {};
        payload = *reply;
    }
    // The product is owned from here on. If the verification post then fails, it stays owned, and
    // the next flow posts an "alreadyOwned" receipt instead of a new purchase.
    Value receipt = storeReceipt(productId, outcome, payload);
    if (receipt.isNull()) return {};
    std::string body = connection.postParameters;
    // The post parameters come first and the & only when there are some: "a=1" gives
    // "a=1&receipt=...", an empty text gives "receipt=...".
    body += (body.empty() ? "" : "&") + std::string("receipt=") + urlEncode(receipt.asString());
    body += "&signature=" + urlEncode(QfnIABService::signReceipt(receipt.asString()));
    std::optional<std::string> verified = post(connection.inAppUrl, body, connection.userAgent);
    // Any 200 reply counts as verified, whatever its body says. Ownership and each token of the
    // product are then dropped, so it can be bought again and a later consume with such a token
    // returns false.
    if (verified) {
        std::lock_guard<std::mutex> lock(store().mutex);
        store().ownedProducts.erase(productId);
        for (auto it = store().tokens.begin(); it != store().tokens.end();) {
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = it->second == productId ? store().tokens.erase(it) : std::next(it);
        }
    }
    return verified ? Value(*verified) : Value();
}

}  // namespace

void QfnIABService::scriptOutcome(Outcome outcome) {
    std::lock_guard<std::mutex> lock(store().mutex);
    store().script.push_back(outcome);
}

void QfnIABService::resetSimulation() {
    std::lock_guard<std::mutex> lock(store().mutex);
    store().script.clear();
    store().ownedProducts.clear();
    store().tokens.clear();
    store().connection = {};
}

QfnIABService::Connection QfnIABService::lastConnection() {
    std::lock_guard<std::mutex> lock(store().mutex);
    return store().connection;
}

std::vector<std::string> QfnIABService::productIds() {
    std::vector<std::string> ids;
    rapidjson::Document d;
    if (!engine::JsonReader::parse(engine::Settings::shared().json("iab.products"), d) || !d.IsArray()) return ids;
    for (const auto& p : d.GetArray()) {
        // Entries without a text id are skipped. If the setting is missing or is no JSON array,
        // the list is empty and every purchase flow answers null.
        if (p.IsObject() && p.HasMember("id") && p["id"].IsString()) ids.emplace_back(p["id"].GetString());
    }
    return ids;
}

std::string QfnIABService::signReceipt(const std::string& receipt) {
    // The key file is read again on each call, so a replaced key counts from the next receipt on.
    FILE* file = std::fopen(engine::Settings::shared().storePrivateKeyFile().c_str(), "rb");
    if (!file) return {};
    EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!key) return {};
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_PKEY_CTX* pctx = nullptr;
    Bytes signature;
    size_t length = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(receipt.data());
    // The verifier has to use the same parameters: PSS padding, SHA-256 for the digest and for
    // MGF1, and a salt as long as the digest, 32 bytes. The last call passes no buffer and only
    // asks for the largest signature size.
    if (md && EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_DIGEST) == 1 &&
        EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
        EVP_DigestSign(md, nullptr, &length, data, receipt.size()) == 1) {
        signature.resize(length);
        if (EVP_DigestSign(md, signature.data(), &length, data, receipt.size()) == 1) {
            // The second call stores the number of bytes really written in length, which may be
            // below the size asked for first.
            signature.resize(length);
        } else {
            signature.clear();
        }
    }
    // This frees pctx as well, since the digest context owns it; freeing pctx separately would be
    // a double free.
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(key);
    return signature.empty() ? std::string() : Crypto::base64Encode(signature);
}

void QfnIABService::registerMethods(Registry& r) {
    const char* cls = classes::kQfnIABService;
    r.addConstructor(cls, "()V", [](const Arguments&) { return std::make_shared<IABServiceObject>(); });
    r.addMethod(cls, "setConnectionProperty",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                [](const ObjectRef&, const Arguments& a) {
                    std::lock_guard<std::mutex> lock(store().mutex);
                    // The values follow the order of Connection's fields: user agent, post
                    // parameters, verification URL, payload URL. They replace the connection of
                    // the whole store, whichever object the call came through.
                    store().connection = {a[0].asString(), a[1].asString(), a[2].asString(), a[3].asString()};
                    return Value();
                });
    r.addMethod(cls, "startup", "()V", [cls](const ObjectRef& self, const Arguments&) {
        static_cast<IABServiceObject*>(self.get())->started = true;
        Recorder::shared().record(cls, "startup", {});
        return Value();
    });
    r.addMethod(cls, "shutdown", "()V", [cls](const ObjectRef& self, const Arguments&) {
        static_cast<IABServiceObject*>(self.get())->started = false;
        Recorder::shared().record(cls, "shutdown", {});
        return Value();
    });
    r.addMethod(cls, "launchPurchaseFlow", "(Ljava/lang/String;)V", [cls](const ObjectRef& self, const Arguments& a) {
        std::string productId = a[0].asString();
        Recorder::shared().record(cls, "launchPurchaseFlow", {productId});
        // Read at launch and captured by value: a shutdown after this point does not stop the
        // flow, and a startup after it does not rescue one launched too early.
        bool started = static_cast<IABServiceObject*>(self.get())->started;
        // The flow runs on the Java side and answers later, from its own thread.
        JavaThread::shared().post([productId, started, cls] {
            Value result = started ? finishFlow(productId) : Value();
            Registry::shared().callNative(cls, "onPurchaseFlowFinishNative", "(Ljava/lang/String;)V", {result});
        });
        return Value();
    });
    r.addMethod(cls, "consume", "(Ljava/lang/String;)Z", [](const ObjectRef&, const Arguments& a) {
        std::lock_guard<std::mutex> lock(store().mutex);
        auto it = store().tokens.find(a[0].asString());
        if (it == store().tokens.end()) return Value(false);
        // Ownership goes first because it->second names the product, and erasing the token makes
        // the iterator invalid.
        store().ownedProducts.erase(it->second);
        store().tokens.erase(it);
        return Value(true);
    });
    r.addMethod(cls, "getProducts", "()Ljava/lang/String;", [](const ObjectRef&, const Arguments&) {
        std::string products = engine::Settings::shared().json("iab.products");
        return Value(products.empty() ? std::string("[]") : products);
    });
}

}  // namespace java
