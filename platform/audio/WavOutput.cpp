/*
 * Mixes decoded WAV samples into the buffers SDL asks for. `start` decodes a file, or finds it
 * decoded already, and adds a voice under the playback's id; SDL's audio thread then calls `mix`,
 * which adds up the voices. Both threads share the voices and the pause flag, so the calling
 * thread changes them under the device lock.
 */
#include "audio/WavOutput.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/Log.h"

namespace audio {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// one voice or the whole mixer at once, never both at the same time
class DeviceLock {
public:
    // Device 0 means closed; then no callback runs and nothing needs locking.
    explicit DeviceLock(uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }

private:
    uint32_t device_;
};

}  // namespace

WavOutput& WavOutput::shared() {
    static WavOutput output;
    return output;
}

WavOutput::~WavOutput() { close(); }

bool WavOutput::open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logf(engine::LogLevel::Info, "audio", "no audio output: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &WavOutput::mix;
    want.userdata = this;
    // The last 0 allows no format changes, so SDL converts for the hardware and `mix` can count on
    // 16-bit stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        engine::logf(engine::LogLevel::Info, "audio", "no audio output: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; the callback runs only from here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void WavOutput::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Closing the device has ended the callback, so no lock is needed. Decoded files stay for the
    // next `open`.
    voices_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const std::vector<int16_t>> WavOutput::decode(const std::string& fullPath) {
    auto it = decoded_.find(fullPath);
    if (it != decoded_.end()) return it->second;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(fullPath.c_str(), &spec, &buffer, &length)) {
        engine::logf(engine::LogLevel::Warning, "audio", "{}: not a readable WAV file", fullPath);
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kChannels, kRate) < 0) {
        SDL_FreeWAV(buffer);
        engine::logf(engine::LogLevel::Warning, "audio", "{}: its sample format cannot be converted", fullPath);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size,
    // `len_mult` times the input.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // Without a conversion `len_cvt` is not the size to use; the loaded length is.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    auto samples = std::make_shared<std::vector<int16_t>>(bytes / sizeof(int16_t));
    std::memcpy(samples->data(), work.data(), samples->size() * sizeof(int16_t));
    decoded_[fullPath] = samples;
    return samples;
}

bool WavOutput::start(unsigned playback, const std::string& fullPath, float volume, bool loop) {
    if (!device_) return false;
    // Decoding comes before the lock, so reading a file does not hold up the audio thread.
    auto samples = decode(fullPath);
    // Empty samples are refused because a looping voice in `mix` reads index 0 after wrapping.
    if (!samples || samples->empty()) return false;
    DeviceLock lock(device_);
    voices_[playback] = Voice{samples, 0, std::clamp(volume, 0.0f, 1.0f), loop};
    return true;
}

void WavOutput::stop(unsigned playback) {
    DeviceLock lock(device_);
    voices_.erase(playback);
}

void WavOutput::setVolume(unsigned playback, float volume) {
    DeviceLock lock(device_);
    auto it = voices_.find(playback);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

void WavOutput::setPaused(bool paused) {
    DeviceLock lock(device_);
    paused_ = paused;
}

size_t WavOutput::voiceCount() const {
    DeviceLock lock(device_);
    return voices_.size();
}

// SDL holds the device lock while this runs, so it takes none itself. The buffer is silenced first
// because voices add to it; while paused, positions stay where they are.
void WavOutput::mix(void* self, uint8_t* stream, int length) {
    auto* output = static_cast<WavOutput*>(self);
    auto* out = reinterpret_cast<int16_t*>(stream);
    const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
    std::fill(out, out + count, int16_t{0});
    if (output->paused_) return;
    for (auto it = output->voices_.begin(); it != output->voices_.end();) {
        Voice& voice = it->second;
        const auto& samples = *voice.samples;
        for (size_t i = 0; i < count; ++i) {
            if (voice.position >= samples.size()) {
                if (!voice.loop) break;
                voice.position = 0;
            }
            // Summed as int and then clamped: 30000 plus 10000 at volume 0.5 gives 35000, stored
            // as 32767 instead of wrapping to a negative value.
            const int mixed = out[i] + static_cast<int>(static_cast<float>(samples[voice.position++]) * voice.volume);
            out[i] = static_cast<int16_t>(std::clamp(mixed, -32768, 32767));
        }
        // a finished voice stays silent until the kit ends its playback
        ++it;
    }
}

}  // namespace audio
