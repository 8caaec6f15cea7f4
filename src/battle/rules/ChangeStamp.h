#pragma once

#include <cstdint>

// Which change of a record's value the record holds. Every change takes a new stamp from one
// counter shared by every record of every thread; a copy keeps its source's. Two records with
// the same stamp therefore hold the same value, and the holder of an old copy knows the record
// unchanged without comparing it whole. The stamp is no part of the value: stamps always compare
// equal, so records compare by their values as before.
class ChangeStamp {
public:
    ChangeStamp() : value_(next()) {}

    void renew() { value_ = next(); }
    bool same(const ChangeStamp& other) const { return value_ == other.value_; }
    bool operator==(const ChangeStamp&) const { return true; }

private:
    static uint64_t next();

    uint64_t value_;
};
