#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lwf/MovieData.h"

namespace lwf {

// A movie file as loaded: stage, frame rate, the replaceable images and the root movie.
// Loading validates every field and names the file and the field it rejects.
class Document {
public:
    // creation: null with `error` set when the file is missing or malformed
    static std::shared_ptr<const Document> load(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<const Document> parse(const std::string& json, const std::string& path,
                                                 std::string* error = nullptr);

    // state
    const std::string& path() const { return path_; }
    float stageWidth() const { return stageWidth_; }
    float stageHeight() const { return stageHeight_; }
    float frameRate() const { return frameRate_; }
    const std::vector<std::string>& images() const { return images_; }
    const MovieData& root() const { return *root_; }
    // Every event and sound-command name of every movie, sorted, each once.
    std::vector<std::string> eventNames() const;

private:
    std::string path_;
    float stageWidth_ = 0;
    float stageHeight_ = 0;
    float frameRate_ = 30;
    std::vector<std::string> images_;
    std::shared_ptr<const MovieData> root_;
};

}  // namespace lwf
