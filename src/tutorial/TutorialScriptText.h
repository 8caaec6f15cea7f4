#pragma once

#include <cstddef>
#include <string>

// The text side of the tutorial scripts, which come from the package's assets (and could come
// from a downloaded folder found first on the search paths): the bounded read of a script file,
// and the cleaning of the texts shown in balloons and popups.
class TutorialScriptText {
public:
    // A script larger than this is refused unread: scripts are a few kilobytes.
    static constexpr size_t kMaxScriptBytes = 256u * 1024u;

    // The whole file through the file system's lookup; "" when it is missing, empty, unreadable
    // or over kMaxScriptBytes (the reason in `error` when given).
    static std::string read(const std::string& path, std::string* error = nullptr);

    // Drops leading spaces, tabs and line feeds, the spaces and tabs after each line feed, and
    // one final line feed, so that a text may be indented with its script.
    static std::string clean(const std::string& text);
};
