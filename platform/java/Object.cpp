#include "java/Object.h"

namespace java {

std::atomic<int> Object::live_{0};

Object::Object(std::string className) : className_(std::move(className)) { ++live_; }

Object::~Object() { --live_; }

int Object::liveCount() { return live_.load(); }

}  // namespace java
