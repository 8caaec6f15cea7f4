#pragma once

#include <string>

// The platform's share ("tweet") dialog, opened with a ready text.
class TweetDialog {
public:
    static void open(const std::string& text);
};
