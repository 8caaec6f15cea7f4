/*
 * Reads the effect's user data once in init and sorts it by kind: colours by name, and integers as
 * sound commands, where the datum's name is the command and its value the frame. update lets the
 * base class advance the effect, then looks up the new frame number in each table and passes what
 * it finds to the sound classes.
 */
#include "core/BishamonVfxEx.h"

#include <cstdlib>
#include <new>

#include "core/Sound.h"
#include "core/SoundManager.h"
#include "vfx/Effect.h"

namespace {

int cueSheetRow(const std::string& cueSheet) {
    for (size_t i = 0; i < Sound::kAcbFilePath.size(); ++i)
        if (Sound::kAcbFilePath[i].cueSheet == cueSheet) return static_cast<int>(i);
    return -1;
}

SoundManager* soundManager() {
    if (!SoundManager::_instance) SoundManager::createInstance();
    return SoundManager::_instance;
}

// The whole word must be a number: "75" gives 0.75, while "75%" or an empty word gives 0.
float percentOf(const std::string& word) {
    char* end = nullptr;
    long value = std::strtol(word.c_str(), &end, 10);
    return word.empty() || *end != '\0' ? 0.0f : static_cast<float>(value) / 100.0f;
}

}  // namespace

BishamonVfxEx* BishamonVfxEx::create(const std::string& name, bool screenAdjust) {
    auto* node = new (std::nothrow) BishamonVfxEx();
    if (node && node->init(name, screenAdjust)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool BishamonVfxEx::init(const std::string& name, bool screenAdjust) {
    vfx::CreateParams params;
    params.name = name;
    if (!initWith(params, screenAdjust)) return false;
    // Has to follow initWith, since it colours the effect created there.
    setColor(std::string());
    for (const vfx::UserDatum& datum : animation_->rootUserData()) {
        if (datum.kind == vfx::UserDatum::Kind::Color) {
            colors_[datum.name] = datum.color;
            continue;
        }
        if (datum.kind != vfx::UserDatum::Kind::Integer) continue;
        // A repeated name keeps only its last value here, while the frame tables below keep an
        // entry for each frame.
        commands_[datum.name] = datum.integer;
        const int frame = datum.integer;
        auto parsed = soundManager()->parseSoundFormat(datum.name);
        const auto& w = parsed.words;
        switch (parsed.code) {
            case 0:
                allStops_.insert(frame);
                break;
            case 1:
                if (w.size() >= 4) volumes_[frame].insert({w[2], percentOf(w[3])});
                break;
            case 2:
                // Any word other than "on" unmutes.
                if (w.size() >= 4) mutes_[frame].insert({w[2], w[3] == "on"});
                break;
            case 3:
            case 4:
                if (w.size() >= 2) {
                    int row = cueSheetRow(w[0]);
                    // Unknown cue sheets are dropped here, so update can index the table with the
                    // row unchecked.
                    if (row >= 0) (parsed.code == 3 ? plays_ : stops_)[frame].insert({row, w[1]});
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void BishamonVfxEx::setColor(const std::string& name) {
    colorName_ = name;
    // The colour is captured on the first use of a name; later changes to the node's colour or
    // opacity do not reach it.
    if (!colors_.count(name)) {
        const engine::Color3& c = color();
        colors_[name] = engine::Color4F(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, opacity() / 255.0f);
    }
    animation_->setColor(colors_[name]);
}

void BishamonVfxEx::setColor(const engine::Color4F& color) { animation_->setColor(color); }

void BishamonVfxEx::update(float dt) {
    engine::Handle<BishamonVfxEx> keep(this);
    BishamonVfx::update(dt);
    // The base update may just have ended the play, and then no command fires.
    if (state_ != kStatePlaying) return;
    const int frame = frameCounter_;
    SoundManager* manager = soundManager();
    if (auto it = plays_.find(frame); it != plays_.end()) {
        for (const auto& [row, cue] : it->second)
            manager->play(SoundManager::kPlayTypeVfx, Sound::kAcbFilePath[row].type, cue);
    }
    if (auto it = stops_.find(frame); it != stops_.end()) {
        // Stops come after plays, so a cue listed in both at one frame gets its stop last.
        for (const auto& [row, cue] : it->second)
            manager->stop(SoundManager::kPlayTypeVfx, Sound::kAcbFilePath[row].type, cue);
    }
    if (allStops_.count(frame)) manager->stopAll(SoundManager::kPlayTypeAll, {});
    Sound* sound = Sound::_instance;
    // Unlike the sound manager, Sound is not created on demand; without it mutes and volumes are
    // skipped.
    if (!sound) return;
    if (auto it = mutes_.find(frame); it != mutes_.end()) {
        for (const auto& [category, mute] : it->second) sound->setCategoryMute(category, mute);
    }
    if (auto it = volumes_.find(frame); it != volumes_.end()) {
        for (const auto& [category, volume] : it->second) sound->setCategoryVolume(category, volume);
    }
}
