#pragma once

#include <ctime>
#include <string>

#include <rapidjson/document.h>

// The action points of an account's status record ("actpt", "actpt_over", "actpt_max",
// "actpt_rec_date") as the game's header counts them: one point back every period since the
// recovery date while below the maximum, none above it.
class ActionPoints {
public:
    static constexpr int kPeriodSeconds = 180;

    // The points the status holds at `now`, recovery included.
    static long long current(const rapidjson::Value& status, std::time_t now);
    // Pays `cost` points out of the status at `now`; false, and the status unchanged, when it
    // holds fewer. Below the maximum the recovery date keeps the part of a period already run;
    // from the maximum or above, recovery starts at `now`.
    static bool spend(rapidjson::Document& status, long long cost, std::time_t now);

    // "Y-m-d H:i:s" (or its 14 digits) as Unix seconds, UTC as the server writes its dates; 0
    // for anything else.
    static std::time_t unixTimeOf(const std::string& date);
    static std::string dateOf(std::time_t time);
};
