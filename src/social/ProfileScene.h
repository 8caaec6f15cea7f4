#pragma once

#include <functional>
#include <string>

#include "core/SceneBase.h"
#include "engine/Value.h"

class CSLoaderEx;
class CSPopup;
namespace engine::ui {
class EditBox;
}

// The player's own profile: name, public id, comment and whether a mail address is registered.
// The name and the comment change through one shared input popup, checked by the server; the
// mail address travels encrypted under a one-time key that only the server's private key opens.
class ProfileScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "profile";
    static constexpr const char* kLayoutFile = "csb/home/00308_home_profile_00.csb";
    static constexpr const char* kInputPopupFile = "csb/home/90318_home_regist_popup_00_layer.csb";
    static constexpr const char* kRegistSuccessFile = "csb/home/90319_home_registsuc_popup_00_layer.csb";
    static constexpr const char* kRegistFailureFile = "csb/home/90320_home_registfail_popup_00_layer.csb";
    static constexpr const char* kPublicKeyFile = "other/public_key.der";
    static constexpr const char* kIsRegisteredPath = "/home/address/is_registered.php";
    static constexpr const char* kSetNamePath = "/user/set_name.php";
    static constexpr const char* kSetWordPath = "/user/set_word.php";
    static constexpr const char* kRegisterPath = "/home/address/register.php";
    static constexpr size_t kOneTimeKeyLength = 16;
    static constexpr int kPopupZ = 10;
    static constexpr int kErrorPopupZ = 11;

    static ProfileScene* create() { return engine::createObject<ProfileScene>(); }
    ProfileScene() = default;
    ~ProfileScene() override;
    bool init() override;

    // load state: false until the registration reply has arrived
    bool wait();
    void onEnter() override;

    void setNameLabel();
    void setWordLabel();
    void onPushedChangeNameButton();
    void onPushedChangeWordButton();
    void onPushedRegisterMailAddrButton();
    void onPushedPopupRegisterAddressButton();
    void openInputNameOrWordPopup(const std::string& title, const std::string& info, const std::string& text,
                                  std::function<void()> execute);
    void onPushedReturnButton();

    // The "key" and "addr" fields of a registration of the address under the one-time key; false
    // when the key cannot be loaded or either encryption fails.
    static bool encryptAddress(const std::string& oneTimeKey, const std::string& address, std::string& key,
                               std::string& addr);

    // what the player sees
    CSLoaderEx* layout() const { return layout_; }
    CSPopup* inputPopup() const { return inputPopup_; }
    engine::ui::EditBox* inputEditBox() const { return inputEditBox_; }
    CSPopup* mailPopup() const { return mailPopup_; }
    engine::ui::EditBox* mailEditBox() const { return mailEditBox_; }
    bool isRegistered() const { return registered_; }

private:
    // The name or comment request with the input popup's text; the reply's `key` replaces it.
    void sendNameOrWord(const char* path, const char* key);
    void onReceiveNameOrWord(const char* key, engine::ValueMap& reply);
    void openRegistResult(bool success);

    CSLoaderEx* layout_ = nullptr;                 // a child
    CSPopup* mailPopup_ = nullptr;                 // a child, kept
    engine::ui::EditBox* mailEditBox_ = nullptr;   // in the mail popup
    CSPopup* inputPopup_ = nullptr;                // a child, kept
    engine::ui::EditBox* inputEditBox_ = nullptr;  // in the input popup
    bool registered_ = false;
    bool answered_ = false;
};
