#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// printf-style formatting of texts that come from layout files. The format is data, so each
// conversion is checked against the argument it would read before anything is formatted: too
// few arguments, a conversion of the wrong kind, "%n", "*" widths or an unknown conversion
// refuse the whole format instead of reading memory that is not there.
class LabelFormat {
public:
    struct Arg {
        enum class Kind { Integer, Real, Text };
        Kind kind = Kind::Integer;
        long long integer = 0;
        double real = 0;
        std::string text;
    };

    // Integers, floating-point numbers and texts; nothing else compiles.
    template <class T>
    static Arg arg(const T& value) {
        Arg a;
        if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
            a.kind = Arg::Kind::Integer;
            a.integer = static_cast<long long>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            a.kind = Arg::Kind::Real;
            a.real = static_cast<double>(value);
        } else {
            static_assert(std::is_convertible_v<T, std::string>, "a label format takes numbers and texts");
            a.kind = Arg::Kind::Text;
            a.text = std::string(value);
        }
        return a;
    }

    // False (with the reason in `error`, `out` untouched) when the format does not fit the
    // arguments. The result is cut to at most `maxBytes` bytes, never inside a UTF-8 letter.
    static bool format(const std::string& format, const std::vector<Arg>& args, size_t maxBytes, std::string& out,
                       std::string& error);
};
