/*
 * Fetches a conversation's script from the game server and lets a player child perform it.
 * createScene builds a host scene, starts the request through initWithScriptId and then stores the
 * end callback and the nodes carried over from the previous screen. Both wait in members until the
 * reply handler passes them to the player and starts it. A shared flag, cleared in the destructor,
 * tells a late reply that the screen is gone.
 */
#include "story/ConversationScene.h"

#include <new>

#include "core/HttpRequestCover.h"
#include "data/user/UserConversation.h"
#include "engine/TextureCache.h"
#include "story/ConversationPlayer.h"
#include "ui/CharaView.h"
#include "ui/FieldBackground.h"
#include "ui/FieldScaffold.h"

engine::Scene* ConversationScene::createScene(int number, EndCallback endCallback) {
    return createScene(number, std::move(endCallback), {}, nullptr, nullptr);
}

engine::Scene* ConversationScene::createScene(int number, EndCallback endCallback,
                                              const std::vector<CharaView*>& charas, Field::Background* background,
                                              Field::Scaffold* scaffold) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    auto* screen = new (std::nothrow) ConversationScene();
    // From here on a failure still returns the bare scene, not null, so a caller finds out by
    // looking for the child tagged kSceneTag.
    if (!screen) return scene;
    if (!screen->initWithScriptId(number)) {
        delete screen;
        return scene;
    }
    screen->autorelease();
    screen->setEndCallback(std::move(endCallback));
    screen->setPrevData(charas, background, scaffold);
    scene->addChild(screen, 0, kSceneTag);
    return scene;
}

ConversationScene::ConversationScene() {
    // The script chooses the conversation's music; until it does, what played goes on.
    setBGM(0, 0);
}

ConversationScene::~ConversationScene() {
    *alive_ = false;
    // The children go before the sweep, so that textures held only by them can count as unused.
    removeAllChildren();
    engine::TextureCache::shared().removeUnused();
}

bool ConversationScene::initWithScriptId(int number) {
    if (!SceneBase::init()) return false;
    number_ = number;
    engine::ValueMap params{{"no", engine::Value(number)}};
    HttpRequestCover* cover = HttpRequestCover::run(this, [this, params] {
        // The reply callback holds its own copy of the shared pointer, so the flag can still be
        // read after the screen and its member are destroyed.
        return HttpClientEx::getInstance()->sendPost(kGetScriptPath, params, [this, alive = alive_](engine::ValueMap& reply) {
            // A screen that went while the request ran hears nothing of it.
            if (*alive) onReceiveForGetScriptRequest(reply);
        });
    });
    if (!cover) return false;
    cover->setName(kCoverName);
    return true;
}


void ConversationScene::setPrevData(const std::vector<CharaView*>& charas, Field::Background* background,
                                    Field::Scaffold* scaffold) {
    prevCharas_.assign(charas.begin(), charas.end());
    prevBackground_ = background;
    prevScaffold_ = scaffold;
}

void ConversationScene::onReceiveForGetScriptRequest(engine::ValueMap& reply) {
    // Stored before the player is made, so the record is kept even when creating the player fails
    // below.
    UserConversation::getOrCreate()->setValue(reply, "user_conversation");
    const std::string script = reply["script"].asString();
    player_ = ConversationPlayer::create();
    if (!player_) return;
    player_->setName(kPlayerName);
    addChild(player_, 0);
    std::vector<CharaView*> charas;
    for (const engine::Handle<CharaView>& view : prevCharas_) charas.push_back(view.get());
    player_->setPrevData(charas, prevBackground_.get(), prevScaffold_.get());
    // The player was handed raw pointers, so the handles may be dropped only after its
    // setPrevData; earlier, the nodes could be freed before it takes them.
    prevCharas_.clear();
    prevBackground_.reset();
    prevScaffold_.reset();
    // Must be set before start, so that the player has it however soon the script ends.
    player_->_endCallback = endCallback_;
    player_->start(script);
}
