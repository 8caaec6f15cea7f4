#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SceneBase.h"
#include "engine/Value.h"

class CSLoaderEx;
class CSPopup;
class LoginBonusMonthPanel;
class LoginBonusPlayer;
class UserData;
class UserItem;

// The monthly login bonus, opened from the home menu: it performs the day's bonus first when
// there is one (and then reloads itself), else shows the month's sheet with the days received
// and offers the paid-leave make-up ("有給申請") of missed days, one or all at once, paid with the
// make-up item or, lacking it, with stones.
class LoginBonusScene : public SceneBase {
public:
    static constexpr const char* kScreenName = "login-bonus";
    static constexpr const char* kPerformPath = "/login_bonus/perform.php";
    static constexpr const char* kGetSettingPath = "/login_bonus/get_setting.php";
    static constexpr const char* kSalariedPath = "/login_bonus/salaried.php";
    static constexpr const char* kBackgroundImage = "image/UI/bg/00_base/bg01.jpg";
    static constexpr const char* kLayoutFile = "csb/home/login_bonus/Scene.csb";
    static constexpr const char* kConfirmFile = "csb/home/login_bonus/ConfirmSalariedPopup.csb";
    static constexpr const char* kPurchaseFile = "csb/home/login_bonus/ConfirmPurchaseStonePopup.csb";
    static constexpr const char* kNotLoginFile = "csb/home/login_bonus/NotLoginPopup.csb";
    static constexpr const char* kInfoFile = "csb/home/login_bonus/InfoPopup.csb";
    static constexpr const char* kSpecialImageFile = "029747DCC5D54DACB39596B6C00D8FEF.png";
    static constexpr const char* kSingleTitle = "有給申請";
    static constexpr const char* kAllTitle = "まとめて有給申請";
    static constexpr const char* kStoneMessage = "ruz";
    static constexpr const char* kReceivedSuffix = "件の報酬を受け取りました。";
    static constexpr const char* kStoneShopScreen = "stone-shop";
    static constexpr int kItemKind = 8;
    static constexpr int kReceivedListZ = 2;
    static constexpr int kSpecialPopupZ = 255;
    static constexpr float kSheetWidthRatio = 0.8f;
    // Where the special reward sits on the sheet, in the screen's space.
    static constexpr float kSpecialX = 260, kSpecialY = 15, kSpecialW = 180, kSpecialH = 60;

    // creation
    static LoginBonusScene* create();
    bool init() override;
    LoginBonusScene();
    ~LoginBonusScene() override;

    // loading: stays false; the replies clear it
    bool wait();

    // lifecycle
    void onEnter() override;
    void addUI();
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // buttons
    void onPushedSalariedButton(engine::Node* sender);
    void onPushedAllSalariedButton(engine::Node* sender);
    void onPushedInfoButton(engine::Node* sender);
    void onPushedReturnButton(engine::Node* sender);
    void onPushedDecisionButton(engine::Node* sender, bool single);

    // replies
    void onReceivedGetSettingResponse(engine::ValueMap& reply);
    void onReceivedSalariedResponse(engine::ValueMap& reply);

    // state
    int day() const { return _day; }
    int notDay() const { return _notDay; }
    const std::vector<std::string>& rewards() const { return _rewards; }
    const std::vector<int>& salariedDays() const { return _salariedDays; }
    const std::string& specialImagePath() const { return _specialImagePath; }
    int specialSetId() const { return _specialSetId; }
    bool isPerforming() const { return _isPerforming; }
    CSLoaderEx* layout() const { return _layout; }
    LoginBonusMonthPanel* monthPanel() const { return _monthPanel; }
    CSPopup* confirmPopup() const { return _confirmPopup; }

private:
    // The confirmation of a make-up; empty icon paths show no icons.
    void openConfirmPopup(const std::string& title, int days, const std::string& message, int use, int have,
                          const std::string& iconPath, bool single);
    void openPurchasePopup(int need, int have);
    void openClosePopup(const std::string& file);
    void hideSalariedButtons();
    int ownedItems() const;
    int stones() const;
    // A way of paying the server priced at 0 or less is never offered.
    bool itemPayable() const { return _salariedItemId > 0 && _salariedItemConsume > 0; }
    bool stonePayable() const { return _salariedStoneConsume > 0; }

    bool _isBuilt = false;
    UserData* _userData = nullptr;
    UserItem* _userItem = nullptr;
    int _day = 0;
    int _notDay = 0;
    std::vector<std::string> _rewards;
    std::vector<int> _salariedDays;
    std::string _specialImagePath;
    int _specialSetId = 0;
    int _salariedItemId = 0;
    int _salariedItemConsume = 0;
    int _salariedStoneConsume = 0;
    bool _isSpecialImageSaved = false;
    bool _isPerforming = false;
    engine::Handle<LoginBonusPlayer> _loginBonusPlayer;
    CSLoaderEx* _layout = nullptr;               // a child of the sheet
    LoginBonusMonthPanel* _monthPanel = nullptr;  // a child
    CSPopup* _confirmPopup = nullptr;            // a child while open
    std::vector<std::string> _receivedRewards;
    // Lives as long as the screen: an icon save that completes later finds it gone.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
