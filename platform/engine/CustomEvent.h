#pragma once

#include <string>

#include "engine/Event.h"

namespace engine {

// An event named by the app, heard by the listeners of that name. The user data belongs to
// whoever dispatches it and is only valid during the dispatch.
class CustomEvent : public Event {
public:
    explicit CustomEvent(std::string name, void* userData = nullptr);
    ~CustomEvent() override;

    const std::string& name() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* userData() const { return userData_; }

private:
    std::string name_;
    void* userData_;
};

}  // namespace engine
