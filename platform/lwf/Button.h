#pragma once

#include <string>

namespace lwf {

class Movie;

// A button instance as its handlers see it: the instance and the event it raised.
struct Button {
    Movie* movie = nullptr;
    std::string name;
    std::string event;  // "press", "release"
};

}  // namespace lwf
