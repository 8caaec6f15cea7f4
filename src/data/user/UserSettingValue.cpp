/*
 * Fills the settings record from one server row, column by column, through a RowReader. Values are
 * stored as read: no volume is clamped and no switch is reduced to 0 or 1 here.
 */
#include "data/user/UserSettingValue.h"

#include "data/master/RowReader.h"

// The temporary reader lives until the delegated constructor returns, so that constructor must
// copy what it needs and keep no reference to it.
UserSettingValue::UserSettingValue(const engine::ValueMap& row) : UserSettingValue(RowReader(row)) {}

UserSettingValue::UserSettingValue(const RowReader& read) {
    ownId_ = read.getInt("own_id");
    bgmVolume_ = read.getInt("bgm_volume");
    seVolume_ = read.getInt("se_volume");
    voiceVolume_ = read.getInt("voice_volume");
    pushNotificationFlg_ = read.getInt("push_notification_flg");
    deviceToken_ = read.getString("device_token");
    pushRegId_ = read.getString("push_reg_id");
    uniqueId_ = read.getString("unique_id");
    pass_ = read.getString("pass");
    reviewVersion_ = read.getString("review_version");
    skipFlg_ = read.getInt("skip_flg");
    autoKeepFlg_ = read.getInt("auto_keep_flg");
    autoSkillFlg_ = read.getInt("auto_skill_flg");
    autoFlg_ = read.getInt("auto_flg");
}
