#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/SceneBase.h"
#include "engine/Value.h"

class CharaView;
class ConversationPlayer;
namespace Field {
class Background;
class Scaffold;
}  // namespace Field

// The screen that plays one story conversation by its number: it asks the game server for the
// script under the request cover, records the reply's seen conversations in UserConversation
// (before anything plays, so that the replay lists show this one), and hands the script to a
// ConversationPlayer with the characters and strips the previous screen carried over. Its
// callers decide what follows: the end callback runs once, when the script is over. A request
// that is given up leaves the client's popup and no player; the end callback then never runs.
class ConversationScene : public SceneBase {
public:
    using EndCallback = std::function<void()>;

    static constexpr const char* kGetScriptPath = "/conversation/get_adv_data.php";
    static constexpr const char* kCoverName = "cover";
    static constexpr const char* kPlayerName = "ConversationPlayer";

    // creation: a plain scene holding the screen as child tag 1 (without it when the request
    // cannot be sent)
    static engine::Scene* createScene(int number, EndCallback endCallback);
    static engine::Scene* createScene(int number, EndCallback endCallback, const std::vector<CharaView*>& charas,
                                      Field::Background* background, Field::Scaffold* scaffold);
    bool initWithScriptId(int number);
    ConversationScene();
    ~ConversationScene() override;

    void setEndCallback(EndCallback endCallback) { endCallback_ = std::move(endCallback); }
    // Kept alive until the player takes them.
    void setPrevData(const std::vector<CharaView*>& charas, Field::Background* background, Field::Scaffold* scaffold);

    // callbacks
    void onReceiveForGetScriptRequest(engine::ValueMap& reply);
    // Every touch belongs to the conversation.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }

    // the player, null until the reply came
    ConversationPlayer* getPlayer() const { return player_; }
    int getNumber() const { return number_; }

private:
    EndCallback endCallback_;
    std::vector<engine::Handle<CharaView>> prevCharas_;
    engine::Handle<Field::Background> prevBackground_;
    engine::Handle<Field::Scaffold> prevScaffold_;
    int number_ = 0;
    ConversationPlayer* player_ = nullptr;  // a child
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
