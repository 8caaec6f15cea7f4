/*
 * Formats in one pass over the text: plain characters are copied, and each conversion is rebuilt
 * as a small specification of its own and given to snprintf with exactly one argument. Arguments
 * are used up in order, and surplus ones are ignored. The text grows in a local string that
 * reaches the output only at the end, so an error return leaves the caller's string as it was.
 */
#include "ui/LabelFormat.h"

#include <cstdio>
#include <cstring>

namespace {

// Cuts `text` to at most `maxBytes` without splitting a UTF-8 sequence.
void cutUtf8(std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return;
    // text[end] is the first byte to be dropped. While it is a continuation byte (10xxxxxx) the
    // cut moves back, so the letter's lead byte goes too: the bytes 61 C3 A9 cut to 2 start at A9,
    // step back to C3 and leave only 61.
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

bool LabelFormat::format(const std::string& fmt, const std::vector<Arg>& args, size_t maxBytes, std::string& out,
                         std::string& error) {
    std::string result;
    size_t next = 0;
    char piece[512];
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            result += fmt[i];
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            result += '%';
            ++i;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::string spec = "%";
        // j reads ahead while i stays on the percent sign; i catches up only once the conversion
        // has been written.
        size_t j = i + 1;
        while (j < fmt.size() && std::strchr("-+ #0", fmt[j])) spec += fmt[j++];
        // Width and precision are limited to 999 each. Leading zeros were already taken as flags,
        // so "%0005d" counts one width digit.
        size_t digits = 0;
        while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') {
            if (++digits > 3) {
                error = "a width of more than three digits";
                return false;
            }
            spec += fmt[j++];
        }
        if (j < fmt.size() && fmt[j] == '.') {
            spec += fmt[j++];
            digits = 0;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9') {
                if (++digits > 3) {
                    error = "a precision of more than three digits";
                    return false;
                }
                spec += fmt[j++];
            }
        }
        // Tested after both width and precision, so "%*d" and "%.*f" are both caught here. A star
        // would make snprintf read an extra argument that is not passed.
        if (j < fmt.size() && fmt[j] == '*') {
            error = "'*' widths are not taken from data";
            return false;
        }
        // Length modifiers say nothing here: every argument arrives at full width.
        while (j < fmt.size() && std::strchr("hlLqjzt", fmt[j])) ++j;
        // A lone percent sign at the end, as in "100%", lands here; a literal one must be written
        // "%%".
        if (j >= fmt.size()) {
            error = "the format ends inside a conversion";
            return false;
        }
        const char conversion = fmt[j];
        if (next >= args.size()) {
            error = std::string("no argument for %") + conversion;
            return false;
        }
        const Arg& a = args[next++];
        int written = 0;
        if (std::strchr("diouxXc", conversion)) {
            if (a.kind != Arg::Kind::Integer) {
                error = std::string("%") + conversion + " needs an integer";
                return false;
            }
            if (conversion == 'c') {
                // A variadic %c reads an int, so the wide value is narrowed to match.
                written = std::snprintf(piece, sizeof piece, (spec + 'c').c_str(), static_cast<int>(a.integer));
            } else {
                // The "ll" matches the long long that is passed. The format's own modifier was
                // skipped, so "%hd" with 70000 prints 70000 without wrapping.
                written = std::snprintf(piece, sizeof piece, (spec + "ll" + conversion).c_str(), a.integer);
            }
        } else if (std::strchr("fFeEgGaA", conversion)) {
            // Integers are accepted for a floating-point conversion and widened to double; the
            // reverse, a real number for %d, is refused above.
            if (a.kind == Arg::Kind::Text) {
                error = std::string("%") + conversion + " needs a number";
                return false;
            }
            const double value = a.kind == Arg::Kind::Real ? a.real : static_cast<double>(a.integer);
            written = std::snprintf(piece, sizeof piece, (spec + conversion).c_str(), value);
        } else if (conversion == 's') {
            if (a.kind != Arg::Kind::Text) {
                error = "%s needs a text";
                return false;
            }
            written = std::snprintf(piece, sizeof piece, (spec + 's').c_str(), a.text.c_str());
        } else {
            error = std::string("the conversion %") + conversion + " is not taken";
            return false;
        }
        if (written < 0) {
            error = "the conversion could not be formatted";
            return false;
        }
        // snprintf returns the length the whole output would need, which can exceed the buffer.
        // The count is therefore capped at 511, the characters piece can hold before its
        // terminator.
        result.append(piece, std::min(static_cast<size_t>(written), sizeof piece - 1));
        // The loop's own increment then steps past the conversion letter.
        i = j;
        if (result.size() > maxBytes + 4) break;  // the rest would be cut away anyway
    }
    cutUtf8(result, maxBytes);
    out = std::move(result);
    return true;
}
