#pragma once

#include <string>
#include <vector>

// One level of a value text of the masters and replies (skill values, enemy skill patterns,
// equipment skill values, ailment texts), read leniently: a part past the end reads 0 or "",
// extra parts are simply never asked for, and a part that is not a number reads 0. These texts
// come from outside, so a short or garbled one must give a harmless record, never a crash.
class ValueText {
public:
    ValueText() = default;
    // Splits at any of the separators; empty parts are kept, so "" has one (empty) part.
    ValueText(const std::string& text, const std::string& separators);

    size_t size() const { return parts_.size(); }
    const std::vector<std::string>& parts() const& { return parts_; }
    // A loop over the parts of a temporary would walk freed parts.
    const std::vector<std::string>& parts() const&& = delete;

    // The part as a whole decimal integer (a sign and leading blanks allowed), else 0.
    int getInt(size_t index) const;
    // The same for ids, which are unsigned; a negative part reads 0.
    unsigned getUnsigned(size_t index) const;
    // The part as a decimal number with or without a fraction, else 0.
    float getFloat(size_t index) const;
    // The part as it stands, "" past the end.
    const std::string& getString(size_t index) const;

    // The text masters write for "nothing": empty or "0".
    static bool isZeroText(const std::string& text) { return text.empty() || text == "0"; }
    static int toInt(const std::string& part);
    static float toFloat(const std::string& part);

private:
    std::vector<std::string> parts_;
};
