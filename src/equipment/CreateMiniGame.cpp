/*
 * Counts taps that fall within the smith's hammer windows and reports a long enough run to the
 * server. The animation's start and end events drive windowOpen_ and counted_, and the touch node
 * drives callBackBlacksmith. A stray tap, a missed window, the closing minutes and the end of the
 * game all settle the combo through comboConfRequest. While a reply is awaited requestBusy_ shuts
 * out taps; the reply then renews the craft record before the screen refreshes. The layer is
 * borrowed and must be alive whenever these methods run.
 */
#include "equipment/CreateMiniGame.h"

#include "data/user/UserEquipmentCreate.h"
#include "engine/Settings.h"
#include "equipment/BlackSmithCharaView.h"
#include "equipment/ComboNumberSprite.h"
#include "lib/Hash.h"
#include "ui/CSLoaderEx.h"
#include "ui/EquipIcon.h"
#include "ui/TouchUtils.h"
#include "ui/UISound.h"

namespace {

std::function<time_t()>& deviceClock() {
    static std::function<time_t()> now;
    return now;
}

}  // namespace

void CreateMiniGame::setClock(std::function<time_t()> now) { deviceClock() = std::move(now); }

// An empty override means the system time.
time_t CreateMiniGame::now() { return deviceClock() ? deviceClock()() : std::time(nullptr); }

std::string CreateMiniGame::comboHash(int count) {
    return qfn::Hash::hmacSha256(engine::Settings::shared().aesKey(kHashKeyRole), std::to_string(count));
}

std::unique_ptr<CreateMiniGame> CreateMiniGame::create(CSLoaderEx* layer, Refresh refresh) {
    // The constructor is protected, which rules out std::make_unique. If init fails, the pointer
    // destroys the half-built game.
    std::unique_ptr<CreateMiniGame> game(new CreateMiniGame());
    if (!game->init(layer, std::move(refresh))) return nullptr;
    return game;
}

CreateMiniGame::~CreateMiniGame() {
    *alive_ = false;
    // The touch object is shared and may outlive the game, while its callback holds a bare this.
    if (touch_) touch_->setEnabled(false);
}

bool CreateMiniGame::init(CSLoaderEx* layer, Refresh refresh) {
    if (!layer || !layer->searchChild("Blacksmith")) return false;
    layer_ = layer;
    refresh_ = std::move(refresh);
    touch_ = layer_->setTouchEventNode("Blacksmith", false);
    if (touch_) touch_->setTouchCallbackFunc(TouchBase::TouchBegan, [this](engine::Node*) { callBackBlacksmith(); });

    blacksmith_ = BlackSmithCharaView::create();
    if (!blacksmith_) return false;
    blacksmith_->setCommandEvent(BlackSmithCharaView::kEventTouchStart, [this](lwf::Movie*, lwf::Button*) { callbackTouchStart(); }, this);
    blacksmith_->setCommandEvent(BlackSmithCharaView::kEventTouchEnd, [this](lwf::Movie*, lwf::Button*) { callbackTouchEnd(); }, this);
    layer_->addChildCenter("Blacksmith.chara_node", blacksmith_);

    // The smith walks inside the area, half its width away from either edge.
    const engine::Node* chara = layer_->searchChild("Blacksmith.chara_node");
    const float x = chara ? chara->position().x : 0;
    const float w = layer_->searchChild("Blacksmith")->contentSize().width;
    const float c = BlackSmithCharaView::kCharaSize.width;
    // The limits are offsets from the position of chara_node. With an area 600 wide, the node at
    // 300 and a smith 100 wide, they are 50 - 300 = -250 and 600 - 300 - 50 = 250.
    blacksmith_->setWalking(static_cast<int>(c * 0.5f - x), static_cast<int>(w - x - c * 0.5f));

    star_ = LWFNodeEx::create(kStarFile);
    if (star_) {
        const engine::Size size = star_->getLwfOriginSize();
        star_->setLwfContentSize(engine::Size(size.width * 0.5f, size.height * 0.5f));
        if (star_->player()) star_->player()->gotoAndStopMovie(LWFNodeEx::kRoot, 0);
        layer_->addChildCenter("Blacksmith.star_node", star_);
    }

    comboNumber_ = ComboNumberSprite::create(0);
    if (comboNumber_) {
        // Anchored at its right edge, so the number grows to the left when it goes from 9 to 10.
        comboNumber_->setAnchor(engine::Vec2(1.0f, 0.5f));
        comboNumber_->setVisible(false);
        layer_->addChildCenter("Blacksmith.number_node", comboNumber_);
    }
    return true;
}

void CreateMiniGame::startMiniGame(int equipmentId) {
    // Without a craft record the end date is 0, which callbackTouchStart treats as already over,
    // so no window opens.
    endDate_ = UserEquipmentCreate::getOrCreate()->getValue() ? UserEquipmentCreate::getOrCreate()->getValue()->end_date() : 0;
    blacksmith_->setBlackSmith();
    comboCount_ = 0;
    running_ = true;
    layer_->setVisibleFromNameList({"Blacksmith.font_image"}, true, false);
    // Starting again without endMiniGame in between must not stack a second icon on the first.
    if (icon_) icon_->removeFromParent();
    icon_ = EquipIcon::create(equipmentId, false, 0);
    if (icon_) {
        icon_->setScale(0.8f);
        layer_->addChildCenter("Blacksmith.icon_node", icon_);
    }
}

void CreateMiniGame::endMiniGame() {
    blacksmith_->setWalking(blacksmith_->getWalkMin(), blacksmith_->getWalkMax());
    windowOpen_ = false;
    running_ = false;
    // A combo of ten or more still counts.
    comboConfRequest();
    layer_->setVisibleFromNameList({"Blacksmith.font_image"}, false, false);
    if (icon_) icon_->removeFromParent();
    icon_ = nullptr;
}

long CreateMiniGame::updateDate() {
    const UserEquipmentCreateValue* craft = UserEquipmentCreate::getOrCreate()->getValue();
    endDate_ = craft ? craft->end_date() : 0;
    return endDate_;
}

void CreateMiniGame::hideCombo() {
    if (comboNumber_) comboNumber_->setVisible(false);
    layer_->setVisibleFromNameList({"Blacksmith.combo_image"}, false, false);
}

void CreateMiniGame::callBackBlacksmith() {
    // Taps are ignored while a request runs, so the count stays 0 and no second request can
    // overlap the first.
    if (requestBusy_) return;
    if (!windowOpen_) {
        comboConfRequest();
        return;
    }
    // Only the first tap in a window counts; further ones neither add to the combo nor break it.
    if (!counted_) {
        ++comboCount_;
        if (comboNumber_) comboNumber_->setNumber(comboCount_);
        if (comboCount_ == 1) {
            if (comboNumber_) comboNumber_->setVisible(true);
            layer_->setVisibleFromNameList({"Blacksmith.combo_image"}, true, false);
        }
        if (star_ && star_->player()) star_->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, 0);
        UISound::play(kTapSoundType, kTapSoundCue);
    }
    counted_ = true;
}

void CreateMiniGame::callbackTouchStart() {
    // With 180 seconds left the window stays shut and the combo is settled; with 181 it still
    // opens.
    if (endDate_ - now() <= kEndTime) {
        comboConfRequest();
        windowOpen_ = false;
    } else {
        windowOpen_ = true;
    }
    counted_ = false;
}

void CreateMiniGame::callbackTouchEnd() {
    // A window that closes without a tap ends the combo.
    if (!counted_) comboConfRequest();
    windowOpen_ = false;
}

void CreateMiniGame::comboConfRequest() {
    // A combo of 9 is dropped here; 10 is the first that is sent.
    if (comboCount_ < kComboMin) {
        comboCount_ = 0;
        hideCombo();
        return;
    }
    if (!layer_->parent()) {
        comboCount_ = 0;
        hideCombo();
        return;
    }
    requestBusy_ = true;
    // The count and its hash are fixed in params before comboCount_ is cleared below; the two must
    // come from the same number.
    const engine::ValueMap params{{"combo_cnt", engine::Value(comboCount_)}, {"hash", engine::Value(comboHash(comboCount_))}};
    // The lambdas hold their own share of the flag, so they can test it after the game is
    // destroyed and before they touch this.
    std::shared_ptr<bool> alive = alive_;
    comboCount_ = 0;
    // A request given up leaves the craft as it was; the game goes on.
    HttpRequestCover::run(
        layer_,
        [this, alive, params] {
            return HttpClientEx::getInstance()->sendPost(kComboConfPath, params, [this, alive](engine::ValueMap& reply) {
                if (*alive) callbackComboConf(reply);
            });
        },
        [this, alive](HttpRequestCover::Outcome outcome) {
            // Success is left to callbackComboConf, which clears the busy flag itself.
            if (!*alive || outcome == HttpRequestCover::Outcome::Success) return;
            requestBusy_ = false;
            hideCombo();
        });
}


void CreateMiniGame::callbackComboConf(const engine::ValueMap& reply) {
    auto found = reply.find("equipment_create");
    if (found != reply.end() && found->second.type() == engine::Value::Type::Map) {
        // The record is renewed before refresh_ and updateDate, so both work from the new end
        // date. A reply without a craft map leaves the record as it was but still frees the game
        // for taps.
        UserEquipmentCreate::getOrCreate()->setValue(found->second.asValueMap());
    }
    comboCount_ = 0;
    requestBusy_ = false;
    if (refresh_) refresh_();
    updateDate();
    hideCombo();
}
