#pragma once

#include "engine/Value.h"
#include "ui/CSPopup.h"

class UserData;

// More room in the character box for stones: the rule file "/shop/expansion.ini" gives the
// price, the step and the cap; a confirm page shows the box now and after one step, a finish page
// the sizes before and after, from which the player can go on expanding.
class CharaLimitExpansionPopup : public CSPopup {
public:
    static constexpr const char* kPopupName = "chara-limit-expansion";
    static constexpr const char* kLayoutFile = "csb/store/CharaLimitExpansionPopup.csb";
    static constexpr const char* kIniDataPath = "/ini/get_ini_data.php";
    static constexpr const char* kSettingName = "/shop/expansion.ini";
    static constexpr const char* kExpansionPath = "/shop/expansion.php";
    static constexpr const char* kExpandText = "拡張する";
    static constexpr const char* kAgainText = "続けて拡張";
    static constexpr const char* kShortageText = "ruzが足りません。";
    static constexpr const char* kUnit = "体";
    static constexpr const char* kPagePath = "Popup.PageView";

    static CharaLimitExpansionPopup* create(UserData* user);
    bool initWith(UserData* user);

    void onReceivedSettingResponse(engine::ValueMap& reply);
    void setupUI();
    void onPushedExtButton(engine::Node* button);
    void onReceivedExtResponse(engine::ValueMap& reply);

    int price() const { return price_; }
    int append() const { return append_; }
    int max() const { return max_; }

private:
    void turnTo(long page);

    UserData* user_ = nullptr;  // the table; its record is read afresh each time
    int price_ = 0;
    int append_ = 0;
    int max_ = 0;
};
