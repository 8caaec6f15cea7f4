#pragma once

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Scene;
}

// The way from the screens below the character box to its picker: a popup that needs characters
// chosen (an invasion team's slot) hands over what the list is to block and gets the chosen u_ids
// back. The character box installs the maker at launch; without one nothing opens.
class CharacterPickRoute {
public:
    // What the list shows: its show mode and selection limit, the u_ids it shows as not
    // selectable under each icon label type, and the characters already on invasions.
    struct Request {
        int mode = 0;
        int limit = 0;
        std::map<int, std::vector<int>> blockUid;
        std::vector<int> invasionUid;
        void addBlockUid(int uId, int labelType) { blockUid[labelType].push_back(uId); }
    };
    // Runs with the chosen u_ids when the list returns (empty when none was chosen).
    using Decide = std::function<void(const std::vector<int>& uIds)>;
    using Maker = std::function<engine::Scene*(const Request& request, Decide decide)>;

    static void setMaker(Maker maker);
    // The list's scene, or null (logged once) when no maker is installed.
    static engine::Scene* createScene(const Request& request, Decide decide);
};
