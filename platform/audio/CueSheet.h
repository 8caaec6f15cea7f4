#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

// One cue of a sheet. A cue that loops, or whose length is 0 and that is marked as looping,
// plays until it is stopped; any other cue ends once `length` seconds of output have passed.
struct Cue {
    int id = 0;
    std::string name;
    double length = 0;
    int priority = 0;
    bool loop = false;
    std::vector<int> categories;
    // A WAV file beside the sheet that can be heard for this cue ("" when none is named).
    std::string wav;
};

// A loaded cue sheet: the cue table of its JSON document
//   {"cues": [{"id": 1, "name": "tap", "length": 0.4, "priority": 0, "category": [1],
//              "loop": false, "wav": "tap.wav"}], "encrypted": false}
// and the optional stream file that goes with it. Owned by the kit; released through it.
class CueSheet {
public:
    // Reads the document; on failure returns false and names the field in `error`.
    bool parse(const std::string& text, std::string& error);

    // state
    unsigned serial() const { return serial_; }
    const std::string& path() const { return path_; }
    const std::string& streamPath() const { return streamPath_; }
    // The folder the sheet was read from (ends with '/').
    const std::string& directory() const { return directory_; }
    bool hasStream() const { return hasStream_; }
    bool encrypted() const { return encrypted_; }
    const std::vector<Cue>& cues() const { return cues_; }

    // lookup: null when the sheet has no such cue
    const Cue* cueById(int id) const;
    const Cue* cueByName(const std::string& name) const;
    // The cue's priority, or -1 when the sheet has no such cue.
    int priorityOf(int id) const;

private:
    friend class SoundKit;

    unsigned serial_ = 0;
    std::string path_;
    std::string streamPath_;
    std::string directory_;
    bool hasStream_ = false;
    bool encrypted_ = false;
    std::vector<Cue> cues_;
};

}  // namespace audio
