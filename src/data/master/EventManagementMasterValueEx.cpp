#include "data/master/EventManagementMasterValueEx.h"

#include "ui/SystemUtils.h"

EventManagementMasterValueEx::EventManagementMasterValueEx(const engine::ValueMap& row)
    : EventManagementMasterValue(row) {
    SystemUtils::convertStringToVectorInt(weekList_, week(), ":");
}
