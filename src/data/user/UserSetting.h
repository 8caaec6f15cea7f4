#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/user/BaseUserData1.h"
#include "data/user/UndoRecords.h"
#include "data/user/UserSettingValue.h"
#include "lib/BaseSingle.h"

// The user table "user_setting", one record; loaded in user batch 4, never cached.
template <class V>
class UserSettingBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_setting"; }
};

// The player's settings: the volumes, the push switch and registration, the battle's auto and
// skip switches. The device keeps its own copy of the three volumes in the user-defaults store
// (under Sound's keys), so that sound has its levels before the server data is loaded.
class UserSetting : public UserSettingBase<UserSettingValue>, public BaseSingle<UserSetting> {
public:
    static constexpr const char* kSetSettingPath = "/user/set_setting.php";

    // Makes sound take its levels from here: the record's once loaded, the saved ones before.
    static void installVolumeSource();

    // Sends the copy when it differs from the record in a volume, a battle switch or the push
    // switch (the other fields are not the player's to change); true when a request went out.
    // It goes out at once, beside the request queue, and the three volumes are saved on the
    // device at once too. The record changes only with the reply, which is the new row; if the
    // request is given up, the saved volumes go back to what the server holds, and sound with
    // them. Without a record there is nothing to compare, and the copy is sent.
    bool sendSetSettingRequest(const UserSettingValue& setting);
    void callbackSetSetting(engine::ValueMap& reply);

    // Levels 0 to 10: the record's once the table is loaded, else the saved ones (7 unsaved).
    int getMusicVolume() const;
    int getSoundVolume() const;
    int getVoiceVolume() const;

    // True when the push token is not the registration the server knows.
    bool needsToUpdatePushID(const std::string& token) const;
    // Written at once, without a request (the server has taken the token already).
    void setPushID(const std::string& token);

private:
    // The three volume keys as the store holds them; a key may be absent.
    struct SavedVolumes {
        std::optional<int> music;
        std::optional<int> sound;
        std::optional<int> voice;
        bool operator==(const SavedVolumes&) const = default;
    };
    static SavedVolumes readSavedVolumes();
    static void writeSavedVolumes(const SavedVolumes& volumes);
    // One send answered, accepted or given up: the keys then hold the newest send still
    // unanswered, unless the server has accepted a newer one; with none left, what the server
    // accepted last (or what they held before the first unanswered send).
    void answered(int send, bool accepted);
    bool loaded() const { return getLoadState() == kStateLoaded && getValue(); }

    UndoRecords undo_;
    // Sends are numbered in order; those not answered yet keep the volumes they saved.
    int sends_ = 0;
    std::map<int, SavedVolumes> unanswered_;
    // What the keys go back to: as they were before the first unanswered send, or as the newest
    // accepted send (number heldSend_) saved them.
    SavedVolumes held_;
    int heldSend_ = 0;
};
