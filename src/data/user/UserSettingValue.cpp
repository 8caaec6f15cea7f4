#include "data/user/UserSettingValue.h"

#include "data/master/RowReader.h"

UserSettingValue::UserSettingValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      bgmVolume_(RowReader::readInt(row, "bgm_volume")),
      seVolume_(RowReader::readInt(row, "se_volume")),
      voiceVolume_(RowReader::readInt(row, "voice_volume")),
      pushNotificationFlg_(RowReader::readInt(row, "push_notification_flg")),
      deviceToken_(RowReader::readString(row, "device_token")),
      pushRegId_(RowReader::readString(row, "push_reg_id")),
      uniqueId_(RowReader::readString(row, "unique_id")),
      pass_(RowReader::readString(row, "pass")),
      reviewVersion_(RowReader::readString(row, "review_version")),
      skipFlg_(RowReader::readInt(row, "skip_flg")),
      autoKeepFlg_(RowReader::readInt(row, "auto_keep_flg")),
      autoSkillFlg_(RowReader::readInt(row, "auto_skill_flg")),
      autoFlg_(RowReader::readInt(row, "auto_flg")) {}
