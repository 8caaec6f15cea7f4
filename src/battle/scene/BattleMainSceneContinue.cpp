// BattleMainScene's continue after a loss: the offer (paid with a ticket, with stones, or through
// the in-battle stone store), its refusal, the purchase of stones and the party's resurrection.
#include <string>
#include <utility>

#include <rapidjson/document.h>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/Character.h"
#include "battle/view/PopupContinue.h"
#include "battle/view/PopupContinueDenial.h"
#include "battle/view/PopupStore.h"
#include "battle/view/PopupStoreCellNode.h"
#include "battle/view/PopupStoreEnd.h"
#include "battle/view/ResurrectionLWF.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "data/user/UserQuestEntry.h"
#include "engine/Application.h"
#include "engine/JsonReader.h"
#include "engine/Settings.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "lib/StoreService.h"

namespace {

// Looks a key up without asserting: a value that isn't an object, such as a stray number in the
// pack array, gives null just as a missing key does. The pointer refers into the document, so it
// is valid only while that document lives and is unchanged.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// Reads a number leniently, since a reply may carry it as a number or as text: 120, 120.7 and
// "120" all give 120. A missing key, a null or any other kind gives 0, so callers can't tell an
// absent field from a real zero.
int intOf(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* v = member(object, key);
    if (!v) return 0;
    if (v->IsInt()) return v->GetInt();
    if (v->IsNumber()) return static_cast<int>(v->GetDouble());
    if (v->IsString()) return std::atoi(v->GetString());
    return 0;
}

// Copies by the stored length, so a text holding a zero character isn't cut short. A missing key
// or a value that isn't a string gives an empty text; numbers aren't converted here.
std::string textOf(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* v = member(object, key);
    return v && v->IsString() ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

// The two characters backslash and n of a server text become a line break.
std::string breakLines(std::string text) {
    // The search resumes one past the break just written, because two characters shrank to one
    // there. "a\nb" with a literal backslash goes from four characters to three, and the search
    // continues at the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// Parses a text as JSON; a text that is not shows the parser's message under the title the
// store's readers share, and answers false.
bool parseOrTell(const std::string& text, rapidjson::Document& document) {
    std::string error;
    if (engine::JsonReader::parse(text, document, &error)) return true;
    engine::Application::shared().showMessageBox(error, BattleMainScene::kJsonErrorTitle);
    return false;
}

}  // namespace

// The ticket's item id comes from the ini table; a player without a row for that item simply holds
// 0 tickets.
int BattleMainScene::getContinueTicketNum() {
    const int itemId = TicketItemIdIni::getOrCreate()->getContinue();
    const auto* row = UserItem::getInstance()->getValueFromPrimaryKey(itemId);
    return row ? row->getNum() : 0;
}

int BattleMainScene::getRealMoneyPoint() {
    const auto* record = UserData::getInstance()->getValue();
    return record ? record->getRealMoneyPoint() : 0;
}

// Chooses how the continue is paid, tickets before stones and the store when there are neither.
// With 2 tickets and 50 stones the offer shows the ticket type with the number 2; with 0 and 50 it
// shows the stone type with 50; with 0 and 0 it stays on the store type with number 0.
void BattleMainScene::resultContinue() {
    // The state is cleared first, so the scene has no step to run while the popups wait for an
    // answer. The same opening is used by the purchase and resurrection steps, which also wait for
    // callbacks.
    setSceneState(nullptr);
    const int tickets = getContinueTicketNum();
    const int stones = getRealMoneyPoint();
    int type = PopupContinue::kTypeStore;
    int number = 0;
    if (tickets >= 1) {
        type = PopupContinue::kTypeTicket;
        number = tickets;
    } else if (stones >= 1) {
        type = PopupContinue::kTypeStone;
        number = stones;
    }
    // Ticket and stone share this callback: the continue request is sent without saying which of
    // the two was shown.
    PopupContinue::Callback decide = [this] { continueDecide(); };
    if (type == PopupContinue::kTypeStore) {
        // The store route sends no continue request here. It takes the popups down and moves to
        // the step that loads the packs, and the revival follows a finished purchase instead.
        decide = [this] {
            removeContinuePopups();
            setSceneState(&BattleMainScene::resultGetPurchaseData);
        };
    }
    PopupContinue* offer = PopupContinue::create(type, number, std::move(decide));
    PopupContinueDenial* denial = PopupContinueDenial::create([this] {
        removeContinuePopups();
        setSceneState(&BattleMainScene::resultGameOver);
    });
    if (!offer || !denial) {
        // Without its popups the offer cannot be answered: the loss stands.
        return setSceneState(&BattleMainScene::resultGameOver);
    }
    addChild(offer, kPopupZOrder, kPopupTag);
    addChild(denial, kPopupZOrder, kDenialPopupTag);
    // Each popup's close function opens the other, so the player can go back and forth between
    // offer and refusal. They hold plain pointers to each other, which is why removeContinuePopups
    // takes both down together.
    offer->setCloseFunc([denial] { denial->open(); });
    denial->setCloseFunc([offer] { offer->open(); });
    offer->open();
}

void BattleMainScene::continueDecide() {
    // The request layer's popups report a failure; a request given up takes the cover away and
    // offers the continue again, so the player is never left under it.
    HttpRequestCover::run(this, [this] {
        return UserQuestEntry::getOrCreate()->battleContinueRequest(
            whileAlive([this] {
                // The resurrection type has to be set before the state changes, because
                // resultResurrection reads it to pick the movie.
                removeContinuePopups();
                EnemyBattleManager::getOrCreate()->setResurrectionType(EnemyBattleManager::kResurrectionTypeContinue);
                setSceneState(&BattleMainScene::resultResurrection);
            }),
            whileAlive([this] {
                // The offer is looked up by its tag again instead of being captured, so nothing
                // happens if it has been removed by the time the request is given up.
                if (auto* offer = dynamic_cast<PopupContinue*>(childByTag(kPopupTag))) offer->open();
            }));
    });
}

// Wraps a callback so that it does nothing once the scene is gone. The weak pointer doesn't keep
// the flag alive: if it has expired, or the flag has been set to false, the call is dropped before
// the wrapped code can touch the scene. An empty callback is also accepted.
BattleMainScene::Callback BattleMainScene::whileAlive(Callback callback) const {
    return [alive = std::weak_ptr<bool>(alive_), callback = std::move(callback)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live && callback) callback();
    };
}

void BattleMainScene::removeContinuePopups() {
    removeChildByTag(kPopupTag);
    removeChildByTag(kDenialPopupTag);
}

std::string BattleMainScene::billingUrl(const char* path) {
    // The scheme and host of the API: a build that speaks TLS to its API bills over TLS too.
    return engine::Settings::shared().apiBaseUrl() + path;
}

void BattleMainScene::resultGetPurchaseData() {
    // The store service is configured and started before the packs are requested, so its URLs,
    // post parameters and finish callback are in place when a purchase can begin.
    setSceneState(nullptr);
    const std::string postParam =
        HTTPHelperEx::getOrCreate()->genRequestData(qfn::JSON::encode(HttpClientEx::buildRequireParams()), "digest", "data");
    qfn::StoreService* store = qfn::StoreService::getInstance();
    store->setInAppUrl(billingUrl(kApplyPointPath))
        ->setPayloadUrl(billingUrl(kDevPayloadPath))
        ->setPostParam(postParam)
        ->setUserAgent(HttpClientEx::getInstance()->getUserAgent())
        ->setPurchaseFlowFinishCallback([this](const std::string* result) { callbackPurchaseFlowFinish(result); });
    storeConfigured_ = true;
    store->startup();
    HttpRequestCover::run(this, [this] {
        return HttpClientEx::getInstance()->sendPost(
            kPurchaseConfigPath, [this](engine::ValueMap& reply) { openStore(readPurchaseData(reply)); });
    });
}


// Turns the server's reply into packs. A missing or false success flag, a missing purchase text,
// text that doesn't parse, or JSON that isn't an array each give an empty list, which goes to
// openStore like any other. The purchase field is itself JSON held as text, hence the second
// parse.
PopupStoreData::DataSetList BattleMainScene::readPurchaseData(const engine::ValueMap& reply) {
    PopupStoreData::DataSetList packs;
    auto success = reply.find("success");
    if (success == reply.end() || !success->second.asBool()) return packs;
    auto purchase = reply.find("purchase");
    rapidjson::Document document;
    if (purchase == reply.end() || !parseOrTell(purchase->second.asString(), document) || !document.IsArray()) return packs;
    for (const rapidjson::Value& pack : document.GetArray()) {
        // A pack with missing fields is still added, with 0 or empty text in their place; nothing
        // is filtered out here.
        PopupStoreData::DataSet data;
        data.id = intOf(pack, "id");
        data.message = breakLines(textOf(pack, "msg"));
        data.stones = intOf(pack, "point");
        data.price = intOf(pack, "price");
        data.productId = textOf(pack, "product");
        packs.push_back(std::move(data));
    }
    return packs;
}

// Shows the packs under the same tag as the continue offer, which the store route has already
// removed. Server order A, B, C is handed over as C, B, A.
void BattleMainScene::openStore(const PopupStoreData::DataSetList& packs) {
    // The store reads its list from the end: the server's first pack is its top row.
    const PopupStoreData::DataSetList reversed(packs.rbegin(), packs.rend());
    PopupStore* store = PopupStore::create(reversed, [this] {
        removeChildByTag(kPopupTag);
        setSceneState(&BattleMainScene::resultGameOver);
    }, this);
    if (!store) {
        // No pack to sell: as if the store had been closed.
        return setSceneState(&BattleMainScene::resultGameOver);
    }
    addChild(store, kPopupZOrder, kPopupTag);
    store->open();
}

// Credits a finished purchase and leads on to the revival. The cover goes first, so it is lifted
// on each path, including a null result, unreadable text or nothing applied; in those cases the
// points stay unchanged and an open store remains for another try.
void BattleMainScene::callbackPurchaseFlowFinish(const std::string* result) {
    removeChildByName(PopupStoreCellNode::kCoverName);
    if (!result) return;
    rapidjson::Document document;
    if (!parseOrTell(*result, document)) return;
    const int applied = intOf(document, "apply_point");
    UserDataValueEx* record = UserData::getInstance()->getValue();
    if (applied <= 0 || !record) return;
    record->setNowMonthPurchase(intOf(document, "now_month_purchase"));
    // The applied points are added to the local record: 30 held and 100 applied give 130. The
    // month's total, in contrast, is replaced by the server's figure.
    record->setRealMoneyPoint(record->getRealMoneyPoint() + applied);
    auto* store = dynamic_cast<PopupStore*>(childByTag(kPopupTag));
    auto showEnd = [this, applied] {
        // The store and the end popup share one tag, so the store must go before the end popup is
        // added, or a later lookup by tag could find the wrong one.
        removeChildByTag(kPopupTag);
        PopupStoreEnd* end = PopupStoreEnd::create(applied, [this] {
            removeChildByTag(kPopupTag);
            EnemyBattleManager::getOrCreate()->setResurrectionType(EnemyBattleManager::kResurrectionTypeShop);
            setSceneState(&BattleMainScene::resultResurrection);
        });
        if (!end) return;
        addChild(end, kPopupZOrder, kPopupTag);
        end->open();
    };
    // An open store is closed first and showEnd runs as its close callback; without an open store
    // there is nothing to wait for.
    if (store && store->isOpen()) {
        store->close(showEnd);
    } else {
        showEnd();
    }
}

// Revives the party in the rules, copies the outcome to the battle manager and starts the movie.
// The order matters: the revival and the new action order must exist in the rules before their
// statuses, order and turn limit are copied across.
void BattleMainScene::resultResurrection() {
    setSceneState(nullptr);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    rules->continueRessurection();
    rules->createActionOrder(false, false);
    // The qualified name calls the base class's version directly, bypassing any override.
    manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    manager->setActionOrderData(rules->getActionOrderData());
    manager->setActionOrderCurrentData();
    manager->setLimitTurn(rules->getLimitTurn());
    manager->deleteActionData();
    stopBGM();
    // Read into a local before the reset further down, as the choice of movie depends on it.
    const EnemyBattleManager::ResurrectionType type = rules->getResurrectionType();
    auto ended = [this] { resultResurrectionEnd(); };
    if (!resurrectionLWF_) {
        // Without a movie the end step still runs, through a delay of 0, so the battle goes on.
        runDelayTimeCallbackAction(0, ended);
    } else if (type == EnemyBattleManager::kResurrectionTypeShop) {
        resurrectionLWF_->startShop(ended);
    } else {
        resurrectionLWF_->startDefault(ended);
    }
    // The loss is wiped from both managers, so the result that led here isn't met again when the
    // turn goes on.
    rules->setResurrectionType(EnemyBattleManager::kResurrectionTypeNone);
    manager->setResultType(BattleBase::kResultTypeNone);
    manager->setTurnStartResultType(BattleBase::kResultTypeNone);
    rules->setTurnStartResultType(BattleBase::kResultTypeNone);
    if (getActionOrderNode()) getActionOrderNode()->setVisible(false);
}

// Runs when the movie ends: brings each party member's view in line with the revived status,
// restarts the music and hands over to the turn's end. Members without a status are skipped.
void BattleMainScene::resultResurrectionEnd() {
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) {
        const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
        if (!status) continue;
        const bool pose = isSkillPose(status);
        Character* member = node;
        // The pose is worked out beforehand and captured by value, so the wait that follows the
        // revival doesn't need the status.
        member->playRevival([member, pose] { member->playAttackWait(pose); });
        member->setHpLabel(status->getHp());
        const int maximum = status->getHpMax();
        // The multiplication by 100.0f comes before the division, which keeps it in floating
        // point: 50 of 200 gives 25. A maximum below 1 gives an empty gauge instead of a division
        // by zero.
        member->setHpGaugePercentage(maximum < 1 ? 0.0f : status->getHp() * 100.0f / maximum);
        member->hideRevivalFont();
    }
    playBGMDefault();
    setSceneState(&BattleMainScene::turnEndInit);
}
