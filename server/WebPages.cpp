/*
 * Maps a request's path and query to one HTML file and returns its contents. Fixed paths lead to
 * fixed names, and the variable part of a name must be one to nine digits, so a request cannot
 * bring a slash or dots into the file name. An unknown path and a file that does not open both
 * give no page.
 */
#include "WebPages.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The value of one query parameter, empty when absent.
std::string queryValue(const std::multimap<std::string, std::string>& query, const std::string& key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::optional<std::string> WebPages::page(const std::string& path,
                                            const std::multimap<std::string, std::string>& query) const {
    if (path == "/") return file("index.html");
    if (path == "/tmp/index.php") return file("terms.html");
    if (path == "/info/index.php") {
        const std::string id = queryValue(query, "id");
        // A notice with a bad id gives no page; it does not fall back to the list.
        if (queryValue(query, "i") == "info") return allDigits(id) ? file("info/" + id + ".html") : std::nullopt;
        return file("info/index.html");
    }
    static const std::regex event(R"(/event/([0-9]{1,9})\.html)");
    std::smatch match;
    // The whole path must match: /event/12.html opens event/12.html, while ten digits match
    // nothing.
    if (std::regex_match(path, match, event)) return file("event/" + match[1].str() + ".html");
    return std::nullopt;
}

std::optional<std::string> WebPages::file(const std::string& name) const {
    std::ifstream in(dir_ + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    // An empty file is still a page, with an empty text.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string WebPages::notFound() {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>ページが見つかりません</title></head>"
           "<body><h1>ページが見つかりません</h1><p>お探しのページは移動したか、削除されました。</p></body></html>";
}
