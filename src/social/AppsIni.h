#pragma once

#include <string>
#include <string_view>
#include <vector>

// The recommended apps of "/home/get_apps_ini.php": its "ini" text holds a JSON array of objects
// with an "image" (a banner under the banner folder) and a "url". The text is the server's, so it
// is read with the engine's bounded reader.
class AppsIni {
public:
    struct App {
        std::string image;
        std::string url;
    };

    // Appends one app per element of the array in `text`, in order (a member that is missing or
    // not text reads ""). False, and nothing appended, when the text is not one JSON array within
    // the reader's limits.
    static bool read(std::string_view text, std::vector<App>& apps);
};
