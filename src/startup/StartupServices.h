#pragma once

// The start-up services that libraries below this one reach through providers, installed at
// launch: registration's game API request and what an accepted registration starts (the client's
// User-Agent, the SDKs' player id and the master, rule, update-check and user table loads, in
// the order the server must see them).
class StartupServices {
public:
    static void install();
    // The loads an accepted registration queues; `returning` adds the update check between the
    // rule tables and the user tables.
    static void queueTableLoads(bool returning);
};
