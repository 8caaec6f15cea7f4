/*
 * Sends changed settings to the server and keeps the device's saved volumes in step with the
 * outcome. A send saves its volumes at once and is remembered under its number until it is
 * answered; the answer then decides which volumes the store should hold. The record itself changes
 * only through the reply. The volume getters read the record once the table is loaded and the
 * saved levels before that, and sound asks them through the installed source.
 */
#include "data/user/UserSetting.h"

#include "core/HttpClientEx.h"
#include "core/Sound.h"
#include "engine/UserDefaults.h"

namespace {

// The fields a send carries; the rest are the server's or the device's.
bool sameSettings(const UserSettingValue& a, const UserSettingValue& b) {
    // A field added to the request has to be compared here too, or a change to it alone would
    // never be sent.
    return a.getBgmVolume() == b.getBgmVolume() && a.getSeVolume() == b.getSeVolume() &&
           a.getVoiceVolume() == b.getVoiceVolume() && a.getAutoKeepFlg() == b.getAutoKeepFlg() &&
           a.getAutoSkillFlg() == b.getAutoSkillFlg() && a.getPushNotificationFlg() == b.getPushNotificationFlg() &&
           a.getSkipFlg() == b.getSkipFlg() && a.getAutoFlg() == b.getAutoFlg();
}

// The request's names differ from the columns of the reply: "bgm" goes out, "bgm_volume" comes
// back.
engine::ValueMap settingParams(const UserSettingValue& setting) {
    return engine::ValueMap{
        {"bgm", engine::Value(setting.getBgmVolume())},
        {"se", engine::Value(setting.getSeVolume())},
        {"voice", engine::Value(setting.getVoiceVolume())},
        {"auto_keep_flg", engine::Value(setting.getAutoKeepFlg())},
        {"auto_skill_flg", engine::Value(setting.getAutoSkillFlg())},
        {"notification", engine::Value(setting.getPushNotificationFlg())},
        {"skip", engine::Value(setting.getSkipFlg())},
        {"auto_flg", engine::Value(setting.getAutoFlg())},
    };
}

}  // namespace

void UserSetting::installVolumeSource() {
    Sound::setVolumeSource([] {
        // The instance is looked up at each call, so the source can be installed before the table
        // exists.
        if (!_instance) return Sound::savedVolumeLevels();
        return Sound::VolumeLevels{_instance->getMusicVolume(), _instance->getSoundVolume(),
                                   _instance->getVoiceVolume()};
    });
}

bool UserSetting::sendSetSettingRequest(const UserSettingValue& setting) {
    if (const UserSettingValue* record = getValue(); record && sameSettings(setting, *record)) return false;
    const int send = ++sends_;
    UndoRecords::Request request = undo_.open(
        [this, send] {
            // The saved volumes are put back before sound is told to set its levels, because until
            // the table is loaded those levels come from the store.
            answered(send, false);
            if (Sound::_instance) Sound::_instance->setVolumeWithUserSetting();
        },
        [this, send](engine::ValueMap& reply) {
            answered(send, true);
            callbackSetSetting(reply);
        });
    // With no send open, the store holds the volumes to fall back on. They have to be read before
    // the write below replaces them, and numbering them send - 1 makes this send count as newer.
    if (unanswered_.empty()) {
        held_ = readSavedVolumes();
        heldSend_ = send - 1;
    }
    const SavedVolumes volumes{setting.getBgmVolume(), setting.getSeVolume(), setting.getVoiceVolume()};
    unanswered_[send] = volumes;
    writeSavedVolumes(volumes);
    const bool sent = HttpClientEx::getInstance()->sendPost(kSetSettingPath, settingParams(setting), request.success,
                                                            nullptr, true, "", request.failed);
    // When no request went out, the undo runs here, so the send does not stay unanswered and its
    // volumes do not stay saved.
    if (!sent) undo_.replay(request.id);
    return sent;
}

void UserSetting::callbackSetSetting(engine::ValueMap& reply) {
    // The reply is the row itself; one without the volumes would silence the game.
    for (const char* column : {"bgm_volume", "se_volume", "voice_volume"}) {
        if (reply.find(column) == reply.end()) {
            HttpClientEx::getInstance()->reportUnexpectedReply(kSetSettingPath);
            return;
        }
    }
    setValue(reply);
}

// Answers may come in any order. Say the store holds music 7, send 1 saves 5 and send 2 saves 3.
// If 2 is given up first, the store returns to 5, and to 7 if 1 is given up as well. If 2 is
// accepted first, 3 stays whatever happens to 1, because 1 is older than heldSend_.
void UserSetting::answered(int send, bool accepted) {
    auto it = unanswered_.find(send);
    // A second answer to the same send changes nothing.
    if (it == unanswered_.end()) return;
    if (accepted && send > heldSend_) {
        held_ = it->second;
        heldSend_ = send;
    }
    unanswered_.erase(it);
    // The map is ordered by number, so its last entry is the newest open send.
    const bool newerPending = !unanswered_.empty() && unanswered_.rbegin()->first > heldSend_;
    const SavedVolumes& wanted = newerPending ? unanswered_.rbegin()->second : held_;
    if (readSavedVolumes() != wanted) writeSavedVolumes(wanted);
}

int UserSetting::getMusicVolume() const {
    return loaded() ? getValue()->getBgmVolume() : Sound::savedVolumeLevels().music;
}

int UserSetting::getSoundVolume() const {
    return loaded() ? getValue()->getSeVolume() : Sound::savedVolumeLevels().sound;
}

int UserSetting::getVoiceVolume() const {
    return loaded() ? getValue()->getVoiceVolume() : Sound::savedVolumeLevels().voice;
}

bool UserSetting::needsToUpdatePushID(const std::string& token) const {
    // Without a record the token is compared with an empty registration, so any token with text in
    // it needs sending.
    const UserSettingValue* record = getValue();
    return token != (record ? record->getPushRegId() : std::string());
}

void UserSetting::setPushID(const std::string& token) {
    if (UserSettingValue* record = getValue()) record->setPushRegId(token);
}

UserSetting::SavedVolumes UserSetting::readSavedVolumes() {
    auto& defaults = engine::UserDefaults::shared();
    auto read = [&defaults](const char* key) -> std::optional<int> {
        // An absent key is kept apart from a saved default level, so that putting the volumes back
        // can remove the key again.
        if (!defaults.hasKey(key)) return std::nullopt;
        return defaults.intFor(key, Sound::kDefaultVolumeLevel);
    };
    return SavedVolumes{read(Sound::kMusicVolumeKey), read(Sound::kSoundVolumeKey), read(Sound::kVoiceVolumeKey)};
}

void UserSetting::writeSavedVolumes(const SavedVolumes& volumes) {
    auto& defaults = engine::UserDefaults::shared();
    auto write = [&defaults](const char* key, const std::optional<int>& value) {
        if (value) defaults.setInt(key, *value);
        else defaults.remove(key);
    };
    write(Sound::kMusicVolumeKey, volumes.music);
    write(Sound::kSoundVolumeKey, volumes.sound);
    write(Sound::kVoiceVolumeKey, volumes.voice);
    defaults.flush();
}
