#pragma once

#include "lib/BaseSingle.h"

// The event period the player entered, and the two results of an event quest that the event
// screens show once: the points the last event quest earned and whether the whole event was just
// cleared. Main thread only.
class EventManager : public BaseSingle<EventManager> {
public:
    // The entered event's quest list (EventQuestSelectScene), which stands above the quest flow.
    static constexpr const char* kEventQuestSelectScreen = "event-quest-select";

    EventManager() = default;
    ~EventManager() override = default;

    // Forgets everything, then enters the period of the management id (its event from the
    // period's master row).
    bool init(int eventManagementId);
    void reset();
    // Opens the entered event's quest list with the loading animation.
    void replaceEventScene();

    virtual int getEventManagementId() const { return eventManagementId_; }
    virtual int getEventId() const { return eventId_; }
    virtual int getAddPoint() const { return addPoint_; }
    virtual void setAddPoint(int points) { addPoint_ = points; }
    // True when the entered event counts points (no event counts none).
    bool isPointEvent() const;
    // Sets the cleared flag when every quest of the event's stage is cleared (also when it lists
    // none) and answers it; the bonus quest is not looked at.
    bool setEventClear();

    // Read and reset by the event quest list, which shows it once.
    bool _eventClearFlg = false;

private:
    int eventManagementId_ = 0;
    int eventId_ = 0;
    int addPoint_ = 0;
};
