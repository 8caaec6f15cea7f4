/*
 * Adds the split weekday list to an event run.
 */
#include "data/master/EventManagementMasterValueEx.h"

#include "data/master/RowReader.h"

#include "ui/SystemUtils.h"

EventManagementMasterValueEx::EventManagementMasterValueEx(const engine::ValueMap& row) : EventManagementMasterValueEx(RowReader(row)) {}

EventManagementMasterValueEx::EventManagementMasterValueEx(const RowReader& read)
    : EventManagementMasterValue(read) {
    // The base constructor has already run, so week() holds this row's text here.
    SystemUtils::convertStringToVectorInt(weekList_, week(), ":");
}
