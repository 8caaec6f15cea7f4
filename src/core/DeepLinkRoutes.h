#pragma once

// Installs what the link router of the app utilities needs from this library: whether the
// device has an account yet, and the start of the app, where a link takes a player who has none.
// The arena installs the route of "versus" links itself.
class DeepLinkRoutes {
public:
    static void install();
};
