/*
 * Sorts underscore-separated command words into codes, and starts and stops cues through the one
 * Sound instance. The ids that play starts are kept per play type, then per sound type and cue,
 * and the cue stops and keptIds look them up there. Screen music is tracked apart, by a single id
 * with its type and cue. Without a Sound instance nothing sounds, but the kept lists are still
 * updated.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "core/Sound.h"
#include "lib/StrUtils.h"

namespace {

Sound* sound() { return Sound::_instance; }

}  // namespace

SoundManager::ParseResult SoundManager::parseSoundFormat(const std::string& text) const {
    ParseResult result;
    result.words = qfn::StrUtils::split(text, _separator);
    const auto& words = result.words;
    if (words.size() < 2) {
        // The sound word is tested before the stop word, so "sound_x_stop" gives -1, while
        // "seBattle_slash" gives 3 and "seBattle_slash_stop" gives 4.
        result.code = -2;
    } else if (words[0] == _wordSound) {
        if (words[1] == _wordAllStop) result.code = 0;
        else if (words[1] == _wordVolume) result.code = 1;
        else if (words[1] == _wordMute) result.code = 2;
        else result.code = -1;
    } else if (words.size() == 3 && words[2] == _wordStop) {
        result.code = 4;
    } else {
        result.code = 3;
    }
    return result;
}

unsigned SoundManager::play(int playType, int soundType, const std::string& cueName) {
    Sound* s = sound();
    auto start = [&]() -> unsigned { return s ? s->play(soundType, cueName, 0, {}) : 0; };
    auto& ids = _playIds[playType][{soundType, cueName}];
    bool started = false;
    unsigned startedId = 0;
    // The first finished id gives its slot to the new playback and later finished ones are
    // dropped: with 5 still playing, 6 and 7 done and 8 started, [5, 6, 7] becomes [5, 8].
    for (auto it = ids.begin(); it != ids.end();) {
        if (s && s->isPlaying(*it)) {
            ++it;
        } else if (!started) {
            startedId = start();
            *it = startedId;
            started = true;
            ++it;
        } else {
            it = ids.erase(it);
        }
    }
    if (started && startedId != 0) return startedId;
    unsigned id = start();
    ids.push_back(id);
    return id;
}

void SoundManager::stop(int playType, int soundType, const std::string& cueName) {
    auto kind = _playIds.find(playType);
    if (kind == _playIds.end()) return;
    auto list = kind->second.find({soundType, cueName});
    if (list == kind->second.end()) return;
    if (Sound* s = sound())
        for (unsigned id : list->second)
            if (s->isPlaying(id)) s->stop(id);
    // The emptied list stays in the map, so hasKind still answers true.
    list->second.clear();
}

// Acts only on an id kept here; an unknown one is not passed on to Sound.
void SoundManager::stop(unsigned playbackId) {
    for (auto& [kind, lists] : _playIds) {
        for (auto& [key, ids] : lists) {
            auto it = std::find(ids.begin(), ids.end(), playbackId);
            if (it == ids.end()) continue;
            ids.erase(it);
            if (Sound* s = sound()) s->stop(playbackId);
            return;
        }
    }
}

void SoundManager::stopAll(int playType, const std::vector<unsigned>& spare) {
    if (playType == kPlayTypeAll) {
        for (int kind : {kPlayTypeOther, kPlayTypeLWF, kPlayTypeVfx}) stopAll(kind, spare);
        return;
    }
    auto kind = _playIds.find(playType);
    if (kind == _playIds.end()) return;
    Sound* s = sound();
    for (auto list = kind->second.begin(); list != kind->second.end();) {
        auto& ids = list->second;
        for (auto it = ids.begin(); it != ids.end();) {
            if (std::find(spare.begin(), spare.end(), *it) != spare.end()) {
                ++it;
                continue;
            }
            if (s) s->stop(*it);
            it = ids.erase(it);
        }
        // Empty lists and then an empty kind are erased, so hasKind turns false unless a spared id
        // remains.
        list = ids.empty() ? kind->second.erase(list) : std::next(list);
    }
    if (kind->second.empty()) _playIds.erase(kind);
}

std::vector<unsigned> SoundManager::keptIds(int playType, int soundType, const std::string& cueName) const {
    auto kind = _playIds.find(playType);
    if (kind == _playIds.end()) return {};
    auto list = kind->second.find({soundType, cueName});
    return list == kind->second.end() ? std::vector<unsigned>{} : list->second;
}

void SoundManager::playBGM(int soundType, int cueId) {
    Sound* s = sound();
    if (!s) return;
    // Matching type and cue are not enough: stopBGM leaves id, type and cue in place, so isPlaying
    // has to tell whether the music still runs.
    if (_bgmId != 0 && s->isPlaying(_bgmId) && soundType == _bgmType && cueId == _bgmCue) return;
    s->stopAll();
    _bgmId = s->play(soundType, cueId, 0, {});
    _bgmType = soundType;
    _bgmCue = cueId;
}

void SoundManager::stopBGM() {
    if (Sound* s = sound()) s->stop(_bgmId);
}
