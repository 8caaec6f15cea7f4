#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Makes cues audible where a WAV file stands for them: a small mixer on an SDL audio device,
// one voice per playback. Closed by default, so tests and headless runs stay silent; the window
// host opens it. The device's thread only reads the voices under the device lock.
class WavOutput {
public:
    static WavOutput& shared();

    // creation
    // Opens the default device (stereo, 16-bit, 44,100 Hz); false when there is none.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }

    // voices
    // Starts the file for a playback; false when the file cannot be read as WAV or the output is
    // closed. Files are decoded once and kept.
    bool start(unsigned playback, const std::string& fullPath, float volume, bool loop);
    void stop(unsigned playback);
    void setVolume(unsigned playback, float volume);
    void setPaused(bool paused);
    size_t voiceCount() const;

    ~WavOutput();

private:
    struct Voice {
        std::shared_ptr<const std::vector<int16_t>> samples;
        size_t position = 0;
        float volume = 1;
        bool loop = false;
    };

    WavOutput() = default;
    std::shared_ptr<const std::vector<int16_t>> decode(const std::string& fullPath);
    static void mix(void* self, uint8_t* stream, int length);

    uint32_t device_ = 0;
    bool paused_ = false;
    std::map<unsigned, Voice> voices_;
    std::map<std::string, std::shared_ptr<const std::vector<int16_t>>> decoded_;
};

}  // namespace audio
