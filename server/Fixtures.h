#pragma once

#include <optional>
#include <string>
#include <vector>

// The endpoints' answers: one JSON file per endpoint path under the data folder
// ("/minigame/reg_push_id.php" -> "minigame/reg_push_id.json"), holding the result object.
// Strings in it may name request keys: a string that is exactly "${key}" becomes the request's
// value of that key (with its type), and "${key}" inside a longer string becomes its text.
class Fixtures {
public:
    explicit Fixtures(std::string dataDir);

    // The endpoints whose replies hold nothing of the player and are answered from their files as
    // they stand (with request templating); every other endpoint answers from the account.
    static const std::vector<std::string>& replyPaths();
    // Whether the path is an endpoint name this server accepts (letters, digits, "_", "-", "/"
    // and the ".php" ending; no ".." or empty component).
    static bool validEndpoint(const std::string& path);
    // The JSON text of the result for the request parameters (JSON text of an object, or "").
    // Empty when the endpoint has no fixture or the fixture is not valid JSON.
    std::optional<std::string> result(const std::string& path, const std::string& paramsJson) const;
    // Fills the placeholders of a JSON text.
    static std::string applyTemplate(const std::string& json, const std::string& paramsJson);
    // The value of the request key that chooses a variant fixture of the endpoint ("" for none or
    // for a value that is not a plain number).
    static std::string variantOf(const std::string& path, const std::string& paramsJson);
    // The bytes of a data file, "" when it cannot be read.
    static std::string readFile(const std::string& path);

    const std::string& dataDir() const { return dataDir_; }

private:
    std::string dataDir_;
};
