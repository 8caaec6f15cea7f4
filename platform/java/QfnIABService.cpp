#include "java/QfnIABService.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>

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
    std::atomic<bool> started{false};
};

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

// The purchase result, or null for a failed flow.
Value finishFlow(const std::string& productId) {
    std::vector<std::string> known = QfnIABService::productIds();
    if (std::find(known.begin(), known.end(), productId) == known.end()) return {};
    std::lock_guard<std::mutex> lock(store().mutex);
    auto outcome = QfnIABService::Outcome::Purchase;
    if (!store().script.empty()) {
        outcome = store().script.front();
        store().script.pop_front();
    }
    if (outcome == QfnIABService::Outcome::Fail) return {};
    if (outcome == QfnIABService::Outcome::Cancel) return Value(resultText({{"result", "cancelled"}, {"productId", productId}}));
    if (store().ownedProducts.count(productId)) {
        return Value(resultText({{"result", "alreadyOwned"}, {"productId", productId}}));
    }
    std::string order = "GPA.0000-" + std::to_string(++store().orders);
    std::string token = Crypto::hex(Crypto::randomBytes(16));
    store().ownedProducts.insert(productId);
    store().tokens[token] = productId;
    return Value(resultText({{"result", "purchased"}, {"productId", productId}, {"orderId", order}, {"purchaseToken", token}}));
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
        if (p.IsObject() && p.HasMember("id") && p["id"].IsString()) ids.emplace_back(p["id"].GetString());
    }
    return ids;
}

void QfnIABService::registerMethods(Registry& r) {
    const char* cls = classes::kQfnIABService;
    r.addConstructor(cls, "()V", [](const Arguments&) { return std::make_shared<IABServiceObject>(); });
    r.addMethod(cls, "setConnectionProperty",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                [](const ObjectRef&, const Arguments& a) {
                    std::lock_guard<std::mutex> lock(store().mutex);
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
