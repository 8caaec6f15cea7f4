#pragma once

#include <string>

#include "engine/Value.h"

class TableDocument;

// The signed table payload as it travels and as it is cached: {"r": Base64 of the table JSON,
// "h": the server's signature}. The signature covers the table's name as well as its JSON, so
// a payload signed for one table never verifies as another's, neither in a reply nor in a
// cache file.
class TableCacheFile {
public:
    // folder + Base64(name + "v" + build version) + ".dat", relative to the writable folder.
    static std::string makePath(const std::string& folder, const std::string& name);
    // The text the server signs for the table `name`.
    static std::string signedText(const std::string& name, const std::string& tableJson);
    // Verifies the payload for the table `name`; true with the decoded table JSON when it holds
    // and that JSON is an object. A payload that does not parse, is not Base64 or carries
    // broken table JSON fails like one whose signature does not verify.
    static bool openPayload(const std::string& name, const std::string& payload, engine::ValueMap& table);
    // The same into a document the table fills its rows from (untouched on failure).
    static bool openPayload(const std::string& name, const std::string& payload, TableDocument& table);
    // Reads and verifies the cache file at path; false (table untouched) when it is missing or
    // does not verify.
    static bool read(const std::string& path, const std::string& name, engine::ValueMap& table);
    static bool read(const std::string& path, const std::string& name, TableDocument& table);
    // Replaces the file with the payload as it arrived; a failed write only costs a request at
    // the next start.
    static void write(const std::string& path, const std::string& payload);

private:
    // The table JSON of a payload whose signature holds for the table `name`.
    static bool verifiedText(const std::string& name, const std::string& payload, std::string& tableJson);
    template <class Table>
    static bool readInto(const std::string& path, const std::string& name, Table& table);
};
