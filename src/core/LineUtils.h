#pragma once

#include <string>

// Sharing a text through the LINE app: its message link (a setting of the build) with the text.
class LineUtils {
public:
    static void sendTextToLine(const std::string& text);
};
