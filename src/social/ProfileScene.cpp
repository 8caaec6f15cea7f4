/*
 * Runs the player's profile screen: it asks the server whether a mail address is registered, fills
 * the labels from the cached user data, and sends edits of the name, the comment and the address.
 * The registration reply sets answered_, which wait polls, and onEnter then builds the layout from
 * what arrived. Name and comment share one popup and one request path, told apart by the key
 * "name" or "word" that travels from the button to the reply. The address has its own popup and is
 * encrypted before it is sent. Popups are built on first use, and their pointers double as the
 * "already built" flag.
 */
#include "social/ProfileScene.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserData.h"
#include "engine/ui/EditBox.h"
#include "lib/Base64.h"
#include "lib/CryptAES.h"
#include "lib/CryptRSA.h"
#include "lib/SecureRandom.h"
#include "social/FriendSceneUtils.h"
#include "social/MenuSceneUtils.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

// The Base64 text without the NULs a fixed-size buffer leaves at its end.
std::string withoutTrailingNul(std::string text) {
    while (!text.empty() && text.back() == '\0') text.pop_back();
    // Only NULs at the end go: "QUI=" followed by two NULs comes back as "QUI=", and a text of
    // nothing but NULs comes back empty.
    return text;
}

}  // namespace

ProfileScene::~ProfileScene() = default;

bool ProfileScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ProfileScene::wait);
    engine::Handle<ProfileScene> self(this);
    HttpClientEx::getInstance()->sendPost(kIsRegisteredPath, [self](engine::ValueMap& reply) {
        // A reply without the field leaves answered_ false, so wait goes on reporting that the
        // scene is not ready.
        if (!ReplyCheck(kIsRegisteredPath).hasKeys(reply, {"registered"})) return;
        self->registered_ = reply.at("registered").asBool();
        self->answered_ = true;
    });
    return true;
}

bool ProfileScene::wait() { return answered_; }

void ProfileScene::onEnter() {
    SceneBase::onEnter();
    // The layout is built once; entering again keeps the existing one and its labels.
    if (layout_) return;
    layout_ = loadLayout(
        kLayoutFile, FriendSceneUtils::heading(),
        {
            {"btn_change_name", [this](engine::Node*) { onPushedChangeNameButton(); }},
            {"btn_register_addr", [this](engine::Node*) { onPushedRegisterMailAddrButton(); }},
            {"btn_comment", [this](engine::Node*) { onPushedChangeWordButton(); }},
            {"btn_return", [this](engine::Node*) { onPushedReturnButton(); }},
        },
        [this] { onPushedReturnButton(); });
    if (!layout_) return;
    const UserDataValueEx* user = UserData::getInstance()->getValue();
    // The label setters do nothing while layout_ is null, so they can only run after loadLayout
    // has succeeded.
    setNameLabel();
    layout_->setLabelString("desc.user_id_frame.user_id", user ? user->getUniqid() : std::string());
    // When no address is registered the label is not touched and keeps the text the layout file
    // gives it.
    if (registered_) layout_->setLabelString("desc.addr_frame.address", MenuSceneUtils::localized("Registered"));
    setWordLabel();
}

void ProfileScene::setNameLabel() {
    const UserDataValueEx* user = UserData::getInstance()->getValue();
    if (layout_) layout_->setLabelString("desc.name_frame.name", user ? user->getName() : std::string());
}

void ProfileScene::setWordLabel() {
    const UserDataValueEx* user = UserData::getInstance()->getValue();
    if (layout_) layout_->setLabelString("desc.comment_frame.comment", user ? user->getWord() : std::string());
}

void ProfileScene::onPushedChangeNameButton() {
    const UserDataValueEx* user = UserData::getInstance()->getValue();
    openInputNameOrWordPopup(MenuSceneUtils::localized("NameChange"), MenuSceneUtils::localized("NameChangeInfo"),
                             user ? user->getName() : std::string(),
                             [this] { sendNameOrWord(kSetNamePath, "name"); });
}

void ProfileScene::onPushedChangeWordButton() {
    const UserDataValueEx* user = UserData::getInstance()->getValue();
    openInputNameOrWordPopup(MenuSceneUtils::localized("WordChange"), MenuSceneUtils::localized("WordChangeInfo"),
                             user ? user->getWord() : std::string(),
                             [this] { sendNameOrWord(kSetWordPath, "word"); });
}

void ProfileScene::openInputNameOrWordPopup(const std::string& title, const std::string& info, const std::string& text,
                                            std::function<void()> execute) {
    // If creation fails the pointer stays null, so the next push tries again.
    if (!inputPopup_) {
        inputPopup_ = CSPopup::create(kInputPopupFile, "popup", {"btn_exec", "btn_close"});
        if (!inputPopup_) return;
        inputPopup_->setCloseButtonCallback("btn_close");
        inputEditBox_ = inputPopup_->replaceNodeToEditBox("popup.input", MenuSceneUtils::kEditBoxImage);
        inputPopup_->setLabelString("btn_exec.text", MenuSceneUtils::localized("Change"));
        addChild(inputPopup_, kPopupZ);
    }
    inputPopup_->setLabelString("popup.title", title);
    inputPopup_->setLabelString("popup.info", info);
    if (inputEditBox_) inputEditBox_->setText(text);
    // Set on every opening because the popup is shared: the button must run the request of the
    // field opened last, not that of the one before.
    inputPopup_->setCommonButtonCallbackShort("btn_exec", [execute = std::move(execute)](engine::Node*) { execute(); });
    inputPopup_->open();
}

// Sends the text as it stands at the push; params is captured by value, so later typing does not
// alter the request. path and key are captured as bare pointers and must outlive the reply, which
// the class constants and string literals passed here do.
void ProfileScene::sendNameOrWord(const char* path, const char* key) {
    if (!inputEditBox_) return;
    const engine::ValueMap params{{key, engine::Value(inputEditBox_->text())}};
    engine::Handle<ProfileScene> self(this);
    HttpRequestCover::run(this, [self, path, key, params] {
        return HttpClientEx::getInstance()->sendPost(
            path, params, [self, key](engine::ValueMap& reply) { self->onReceiveNameOrWord(key, reply); });
    });
}

void ProfileScene::onReceiveNameOrWord(const char* key, engine::ValueMap& reply) {
    // The input popup stays open with the typed text, for a correction.
    if (MenuSceneUtils::openErrorMessage(this, reply, kErrorPopupZ)) return;
    // Compared as a string, since comparing the two pointers would not compare their text.
    const bool name = std::string(key) == "name";
    if (!ReplyCheck(name ? kSetNamePath : kSetWordPath).hasKeys(reply, {key})) return;
    if (UserDataValueEx* user = UserData::getInstance()->getValue()) {
        if (name) {
            // The cached user data takes the server's value, not the typed one, so the label shows
            // what the server answered.
            user->setName(reply.at(key).asString());
        } else {
            user->setWord(reply.at(key).asString());
        }
    }
    if (name) {
        setNameLabel();
    } else {
        setWordLabel();
    }
    if (inputPopup_) inputPopup_->close();
}

void ProfileScene::onPushedRegisterMailAddrButton() {
    if (!mailPopup_) {
        mailPopup_ = CSPopup::create(kInputPopupFile, "popup", {"btn_exec", "btn_close"});
        if (!mailPopup_) return;
        mailPopup_->setCloseButtonCallback("btn_close");
        mailPopup_->setCommonButtonCallbackShort("btn_exec",
                                                 [this](engine::Node*) { onPushedPopupRegisterAddressButton(); });
        mailEditBox_ = mailPopup_->replaceNodeToEditBox("popup.input", MenuSceneUtils::kEditBoxImage);
        if (mailEditBox_) mailEditBox_->setInputMode(engine::ui::EditBoxInputMode::EmailAddress);
        addChild(mailPopup_, kPopupZ);
    }
    // Each opening starts empty, unlike the name and comment popup, which starts with the current
    // text.
    if (mailEditBox_) mailEditBox_->setText("");
    mailPopup_->open();
}

// Encrypts the address with AES under the one-time key and that key with the RSA public key, then
// encodes both as Base64. key and addr are written only at the end, so a false return leaves them
// as they were.
bool ProfileScene::encryptAddress(const std::string& oneTimeKey, const std::string& address, std::string& key,
                                  std::string& addr) {
    // AES-128 takes a key of 16 bytes, one per character here: 16 times 8 is 128 bits.
    if (oneTimeKey.size() != kOneTimeKeyLength) return false;
    qfn::CryptRSA rsa;
    if (!rsa.loadPublicKey(kPublicKeyFile)) return false;
    const std::vector<uint8_t> sealedKey =
        rsa.encrypt(reinterpret_cast<const uint8_t*>(oneTimeKey.data()), oneTimeKey.size());
    const std::vector<uint8_t> sealedAddress =
        qfn::CryptAES::encrypt128(oneTimeKey, reinterpret_cast<const uint8_t*>(address.data()), address.size());
    if (sealedKey.empty() || sealedAddress.empty()) return false;
    key = withoutTrailingNul(qfn::base64Encode(sealedKey));
    addr = withoutTrailingNul(qfn::base64Encode(sealedAddress));
    return true;
}

void ProfileScene::onPushedPopupRegisterAddressButton() {
    if (!mailEditBox_) return;
    // A fresh key for every registration, drawn from the cryptographic source and never kept.
    std::string key;
    std::string addr;
    if (!encryptAddress(qfn::SecureRandom::alphanumeric(kOneTimeKeyLength), mailEditBox_->text(), key, addr)) {
        // Nothing can be sent that the server could read: the same as a refusal.
        openRegistResult(false);
        return;
    }
    const engine::ValueMap params{{"key", engine::Value(key)}, {"addr", engine::Value(addr)}};
    engine::Handle<ProfileScene> self(this);
    HttpRequestCover::run(this, [self, params] {
        return HttpClientEx::getInstance()->sendPost(kRegisterPath, params, [self](engine::ValueMap& reply) {
            if (!ReplyCheck(kRegisterPath).hasKeys(reply, {"success"})) return;
            self->openRegistResult(reply.at("success").asBool());
        });
    });
}


// Success closes the mail popup first, while a failure leaves it open beneath the result with the
// address still typed in. The result popup is made anew each time and removed once closed, so no
// field points to it.
void ProfileScene::openRegistResult(bool success) {
    if (success && mailPopup_) mailPopup_->close();
    CSPopup* popup = CSPopup::create(success ? kRegistSuccessFile : kRegistFailureFile, "popup_frame01_2", {"button_2"});
    if (!popup) return;
    popup->setButtonAsRemoveAfterClose("button_2");
    addChild(popup, kErrorPopupZ);
    popup->open();
}

void ProfileScene::onPushedReturnButton() { MenuSceneUtils::returnToHome(); }
