/*
 * Splits a text once, at construction, and converts a part only when it is asked for. Each getter
 * checks the index before it touches the parts.
 */
#include "battle/rules/ValueText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

namespace {

// getString returns a reference, so a part past the end needs an object that outlives the call.
const std::string kNoPart;

}  // namespace

ValueText::ValueText(const std::string& text, const std::string& separators)
    : parts_(qfn::StrUtils::split(text, separators)) {}

int ValueText::getInt(size_t index) const { return index < parts_.size() ? toInt(parts_[index]) : 0; }

unsigned ValueText::getUnsigned(size_t index) const {
    if (index >= parts_.size()) return 0;
    const std::string& part = parts_[index];
    // strtoul accepts a minus sign and wraps the value round, so "-1" would come back as a huge id
    // without this check.
    if (part.find('-') != std::string::npos) return 0;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(part.c_str(), &end, 10);
    // Leftover characters count as failure too: "12x" reads 0, not 12.
    if (end == part.c_str() || *end != '\0' || errno == ERANGE || value > std::numeric_limits<unsigned>::max()) {
        return 0;
    }
    return static_cast<unsigned>(value);
}

float ValueText::getFloat(size_t index) const { return index < parts_.size() ? toFloat(parts_[index]) : 0.0f; }

const std::string& ValueText::getString(size_t index) const {
    return index < parts_.size() ? parts_[index] : kNoPart;
}

int ValueText::toInt(const std::string& part) { return RowReader::toDecimal(part).value_or(0); }

float ValueText::toFloat(const std::string& part) {
    char* end = nullptr;
    const float value = std::strtof(part.c_str(), &end);
    // "inf" and "nan" parse, but no master means them.
    if (end == part.c_str() || *end != '\0' || !std::isfinite(value)) return 0.0f;
    return value;
}
