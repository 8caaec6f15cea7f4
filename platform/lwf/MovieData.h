#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lwf {

struct MovieData;

// A position an instance reaches at a frame of its parent's timeline.
struct KeyData {
    int frame = 1;
    float x = 0;
    float y = 0;
};

// A movie placed inside another from a frame on (and up to a last frame when `to` is above 0).
struct ChildData {
    std::string name;
    int from = 1;
    int to = 0;
    float x = 0;
    float y = 0;
    // A button's hit area (stage units, from the instance's origin); 0 x 0 when not a button.
    float buttonWidth = 0;
    float buttonHeight = 0;
    // Keyed motion, in frame order: between two keys the instance moves in a straight line,
    // before the first and after the last it rests there. Empty for an instance that stays at
    // its position (or where code moves it).
    std::vector<KeyData> keys;
    std::shared_ptr<const MovieData> movie;
};

// One movie of a document, as authored. Frames are 1-based.
struct MovieData {
    int frames = 1;
    std::map<std::string, int> labels;
    std::map<int, std::vector<std::string>> events;
    std::map<int, std::vector<std::string>> sounds;
    std::set<int> stops;
    // Frame scripts: on reaching the frame, go to the label and play (a loop inside the movie).
    std::map<int, std::string> jumps;
    // The texture drawn at the movie's origin (its top-left corner), "" for none, and its size
    // in stage units (0 takes the texture's own size).
    std::string image;
    float imageWidth = 0;
    float imageHeight = 0;
    std::vector<ChildData> children;
};

}  // namespace lwf
