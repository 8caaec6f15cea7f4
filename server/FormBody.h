#pragma once

#include <map>
#include <string>

// An application/x-www-form-urlencoded body (or query string): name=value pairs joined by "&",
// "+" for a space and %XX escapes. A later pair of the same name replaces an earlier one.
class FormBody {
public:
    static std::map<std::string, std::string> parse(const std::string& text);
    static std::string decode(const std::string& text);
};
