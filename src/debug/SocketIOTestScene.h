#pragma once

#include <memory>

#include "core/QfnSocketIOClient.h"
#include "core/SceneBase.h"
#include "engine/RefCounted.h"

// The developers' check of the real-time connection: while it loads it makes sure the device is
// registered and its tables are loading, connects to the namespace "/test", listens for
// "emit_test" and sends "php_test" once. A touch then closes the connection and starts the game
// again at the logo screen. When the connection fails it waits for ever, as the loading
// animation shows.
class SocketIOTestScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "test-socket";
    static constexpr const char* kSocketPath = "/test";
    static constexpr const char* kSendEvent = "php_test";
    static constexpr const char* kReceiveEvent = "emit_test";

    static SocketIOTestScene* create();
    bool init() override;
    bool sceneLoadStateStart();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    QfnSocketIOClient* getClient() const { return client_.get(); }
    // How many times the screen has sent "php_test".
    int getSentCount() const { return sent_; }
    // How many "emit_test" frames have arrived.
    int getReceivedCount() const { return *received_; }

private:
    // The client of "/test", kept alive here even when the manager lets it go.
    engine::Handle<QfnSocketIOClient> client_;
    bool asked_ = false;
    int sent_ = 0;
    // Shared with the handler, which the client may keep after the screen has gone.
    std::shared_ptr<int> received_ = std::make_shared<int>(0);
};
