#pragma once

#include <string>

#include "engine/Value.h"

namespace engine {

// XML property lists: dict -> ValueMap, array -> ValueVector, string and date -> text,
// integer -> Int, real -> Double, true/false -> Bool, data -> its Base64 text or, when asked,
// the decoded bytes held in a string Value. A malformed document gives null and an error naming
// the file and the element.
struct PropertyListOptions {
    bool decodeData = false;  // data elements as their bytes instead of their Base64 text
};

class PropertyList {
public:
    using Options = PropertyListOptions;

    // reading
    static Value parse(const std::string& xml, std::string* error = nullptr, Options options = {});
    // `name` goes through the file system's lookup.
    static Value readFile(const std::string& name, std::string* error = nullptr, Options options = {});
    // The root dictionary (or array) of a file; empty when the file is missing, malformed or
    // holds another kind.
    static ValueMap readDictionary(const std::string& name);
    static ValueVector readArray(const std::string& name);

    // writing: maps (of either key kind), vectors, text, numbers and booleans; null and bytes are
    // written as empty strings and integers respectively.
    static std::string serialize(const Value& root);
    static bool writeFile(const Value& root, const std::string& name);
};

}  // namespace engine
