#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What the present box's two lists ask of the screen that holds them: the cover while a request
// runs, the popups of what was received, and the node the failure popup goes over. PresentScene
// answers it; the lists hold it, borrowed, rather than the screen's own type.
class PresentHost {
public:
    // the cover while requests run, shared by nested users
    virtual void showLoadingLayer() = 0;
    virtual void hideLoadingLayer() = 0;
    // what was received
    virtual void openSingleReceivePopup(const std::string& iconPath, const std::string& name, int count,
                                        const std::string& unitName) = 0;
    virtual void openMultipleReceivePopup(int count, bool skipped, const std::vector<std::string>& rewards) = 0;
    // The screen itself, which the failure popup covers.
    virtual engine::Node* hostNode() = 0;

protected:
    ~PresentHost() = default;
};
