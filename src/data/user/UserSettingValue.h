#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// The player's settings as the server keeps them, the one row of "user_setting"; a missing
// column reads 0 or "". The option screen and the battle edit a copy through the setters and
// hand it to UserSetting::sendSetSettingRequest. The push registration, the device token, the
// unique id and the password are the player's own: nothing writes them to the log or a label.
class UserSettingValue {
public:
    UserSettingValue() = default;
    explicit UserSettingValue(const engine::ValueMap& row);
    explicit UserSettingValue(const RowReader& read);
    virtual ~UserSettingValue() = default;
    UserSettingValue(const UserSettingValue&) = default;
    UserSettingValue& operator=(const UserSettingValue&) = default;

    int getOwnId() const { return ownId_; }
    // Levels 0 to 10.
    int getBgmVolume() const { return bgmVolume_; }
    int getSeVolume() const { return seVolume_; }
    int getVoiceVolume() const { return voiceVolume_; }
    int getPushNotificationFlg() const { return pushNotificationFlg_; }
    const std::string& getDeviceToken() const { return deviceToken_; }
    // The push registration the server knows.
    const std::string& getPushRegId() const { return pushRegId_; }
    const std::string& getUniqueId() const { return uniqueId_; }
    const std::string& getPass() const { return pass_; }
    const std::string& getReviewVersion() const { return reviewVersion_; }
    // The battle's switches.
    int getSkipFlg() const { return skipFlg_; }
    int getAutoKeepFlg() const { return autoKeepFlg_; }
    int getAutoSkillFlg() const { return autoSkillFlg_; }
    int getAutoFlg() const { return autoFlg_; }

    // what the player changes
    void setBgmVolume(int value) { bgmVolume_ = value; }
    void setSeVolume(int value) { seVolume_ = value; }
    void setVoiceVolume(int value) { voiceVolume_ = value; }
    void setPushNotificationFlg(int value) { pushNotificationFlg_ = value; }
    void setSkipFlg(int value) { skipFlg_ = value; }
    void setAutoKeepFlg(int value) { autoKeepFlg_ = value; }
    void setAutoSkillFlg(int value) { autoSkillFlg_ = value; }
    void setAutoFlg(int value) { autoFlg_ = value; }
    // what the device learns once the server has taken a new push token
    void setPushRegId(const std::string& value) { pushRegId_ = value; }

private:
    int ownId_ = 0;
    int bgmVolume_ = 0;
    int seVolume_ = 0;
    int voiceVolume_ = 0;
    int pushNotificationFlg_ = 0;
    std::string deviceToken_;
    std::string pushRegId_;
    std::string uniqueId_;
    std::string pass_;
    std::string reviewVersion_;
    int skipFlg_ = 0;
    int autoKeepFlg_ = 0;
    int autoSkillFlg_ = 0;
    int autoFlg_ = 0;
};
