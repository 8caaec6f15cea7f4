#pragma once

#include <map>
#include <optional>
#include <string>

// The web pages the game's web views open, as the service's web site would serve them: the
// notices ("/info/index.php", one notice with "?i=info&id=N"), the terms of use
// ("/tmp/index.php"), the arena's detail (the site's top, "/") and the events' details
// ("/event/N.html"). They are HTML files under <dataDir>/web/; the request names a page only
// through these forms, never a file path.
class WebPages {
public:
    explicit WebPages(std::string dataDir) : dir_(std::move(dataDir) + "/web/") {}

    // The page for a request's path and query parameters; none when the site has no such page.
    std::optional<std::string> page(const std::string& path, const std::multimap<std::string, std::string>& query) const;
    // The page a browser shows for an address the site does not have.
    static std::string notFound();

private:
    std::optional<std::string> file(const std::string& name) const;

    std::string dir_;
};
