/*
 * Converts between the text of an input script and its list of events. read() loads a file and
 * hands it to parse(), which splits each line into tokens, takes an optional frame mark, then
 * reads the arguments the verb calls for. format() goes the other way for a single event, and
 * quote() writes texts so that the tokenizer gives them back unchanged. Parsing stops at the first
 * bad line with a message that names it.
 */
#include "host/InputScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace host {

namespace {

// The longest a script may be: a person's session of hours is far shorter.
constexpr size_t kLongestScript = 16 * 1024 * 1024;

// The flag outlives the quotes because it changes the meaning: a bare every, until or gone can be
// a keyword, while the same word in quotes is a name.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted texts; a `#` outside quotes ends it. False with the
// reason for an unclosed quote or an unknown escape.
bool tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a blank, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token token{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d != '\\') {
                    token.text += d;
                    continue;
                }
                // A backslash at the very end of the line leaves the text open, so this ends in
                // the "not closed" error below.
                if (i >= line.size()) break;
                const char e = line[i++];
                if (e == '"' || e == '\\') {
                    token.text += e;
                } else if (e == 'n') {
                    token.text += '\n';
                } else {
                    error = fmt::format("unknown escape \"\\{}\" in a quoted text", e);
                    return false;
                }
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
            tokens.push_back(std::move(token));
        } else {
            // A quote or a # also ends a word, so Row#3 gives only Row, and a name holding either
            // has to be quoted.
            size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string::npos) end = line.size();
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}

// The whole text must be the number: "12x", an empty text, a leading plus or a value too large for
// T is refused, and so is a minus sign when T is unsigned.
template <class T>
bool number(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool parsePoint(const Token& token, InputPoint& point) {
    // A bare word with a comma has to be coordinates, while "10,20" in quotes is a node of that
    // name. A bare word without a comma is a node too.
    if (!token.quoted) {
        const size_t comma = token.text.find(',');
        if (comma != std::string::npos) {
            float x = 0, y = 0;
            if (!number(token.text.substr(0, comma), x) || !number(token.text.substr(comma + 1), y)) return false;
            // from_chars accepts "inf" and "nan", which are no place on the screen.
            if (!std::isfinite(x) || !std::isfinite(y)) return false;
            point = {{x, y}, ""};
            return true;
        }
    }
    // An empty target stands for coordinates elsewhere, so it cannot be let through as a node
    // name.
    if (token.text.empty()) return false;
    point = {{}, token.text};
    return true;
}

// Seconds, written "1.5" or "1.5s": from 0 to an hour.
bool parseSeconds(std::string text, float& seconds) {
    if (!text.empty() && text.back() == 's') text.pop_back();
    return number(text, seconds) && std::isfinite(seconds) && seconds >= 0 && seconds <= 3600;
}

std::string formatPoint(const InputPoint& point) {
    // Always quoted, so that a name with a comma, a blank or a # reads back as one node.
    if (!point.target.empty()) return InputScript::quote(point.target);
    return fmt::format("{:g},{:g}", point.point.x, point.point.y);
}

}  // namespace

// Escapes just the three characters that tokenize() unescapes. A raw line break would split the
// event in two, because parse() cuts the text into lines before it looks at quotes.
std::string InputScript::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Clears `script` first. After a failure it still holds the events read before the bad line, so a
// caller should use it only when this returns true.
bool InputScript::parse(const std::string& text, InputScript& script, std::string& error) {
    script = InputScript();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++number;
        // Returns false so that a caller can report and leave in one statement.
        auto fail = [&](const std::string& what) {
            error = fmt::format("line {}: {}", number, what);
            return false;
        };
        std::vector<Token> tokens;
        std::string why;
        if (!tokenize(line, tokens, why)) return fail(why);
        if (tokens.empty()) continue;

        InputEvent event;
        event.line = number;
        size_t at = 0;
        // Only a bare word can be a mark, and the number must touch its sign: "@ 12" fails because
        // nothing follows the @ in its token.
        if (!tokens[0].quoted && !tokens[0].text.empty() && (tokens[0].text[0] == '@' || tokens[0].text[0] == '+')) {
            event.timing = tokens[0].text[0] == '@' ? InputEvent::Timing::AtFrame : InputEvent::Timing::After;
            // Needs the namespace, since the local line counter has the same name as the function.
            if (!host::number(tokens[0].text.substr(1), event.frames)) {
                return fail("\"" + tokens[0].text + "\" is not a frame mark (@FRAME or +FRAMES)");
            }
            at = 1;
        }
        if (at == tokens.size()) {
            if (at == 0) return fail("an empty event");
            // A mark alone, such as "+30", is still an event, so the lines after it count from its
            // frame.
            script.events.push_back(event);
            continue;
        }
        const Token& verb = tokens[at];
        // A quoted verb becomes an empty name, matches no branch and ends as an unknown event.
        const std::string name = verb.quoted ? std::string() : verb.text;
        const std::vector<Token> args(tokens.begin() + static_cast<long>(at) + 1, tokens.end());
        // Checks how many arguments there are. It has to run before point() or seconds(), which
        // index `args` without a check of their own; the || chains below rely on that order.
        auto count = [&](size_t low, size_t high, const char* form) {
            if (args.size() < low || args.size() > high) {
                error = fmt::format("line {}: {} is written \"{}\"", number, name, form);
                return false;
            }
            return true;
        };
        auto point = [&](size_t i, InputPoint& p) {
            if (parsePoint(args[i], p)) return true;
            error = fmt::format("line {}: \"{}\" is neither X,Y nor a node", number, args[i].text);
            return false;
        };
        auto seconds = [&](size_t i) {
            if (parseSeconds(args[i].text, event.seconds)) return true;
            error = fmt::format("line {}: \"{}\" is not seconds from 0 to 3600", number, args[i].text);
            return false;
        };

        // A seed sets a value of the whole script and adds no event; if several are given, the
        // last one counts.
        if (name == "seed") {
            if (at != 0) return fail("a seed has no frame mark");
            if (!count(1, 1, "seed N")) return false;
            uint32_t seed = 0;
            if (!host::number(args[0].text, seed)) return fail("\"" + args[0].text + "\" is not a seed");
            script.seed = seed;
            continue;
        } else if (name == "tap") {
            event.action = InputEvent::Action::Tap;
            // tap P [P ...] every N until [gone] NODE [FRAMES]: the points before "every" in turn.
            size_t points = 1;
            while (points < args.size() && (args[points].quoted || args[points].text != "every")) ++points;
            const bool repeated = points < args.size();
            if (!repeated) points = 1;
            const size_t every = points;
            // In "tap 10,20 30,40 every 15 until gone Popup 300", `every` is index 2, "gone" is at
            // 5, so `node` is 6 and the limit is at 7. A node that is itself called gone must be
            // quoted.
            const size_t node = args.size() > every + 3 && !args[every + 3].quoted && args[every + 3].text == "gone"
                                    ? every + 4
                                    : every + 3;
            event.gone = node == every + 4;
            // The size is tested first, which makes the look at args[every + 2] valid. The message
            // below replaces the shorter one that count() set.
            if ((repeated && (args.size() < node + 1 || args.size() > node + 2 || args[every + 2].quoted ||
                              args[every + 2].text != "until")) ||
                (!repeated && !count(1, 1, "tap X,Y"))) {
                return fail("tap is written \"tap X,Y\" or \"tap X,Y [X,Y ...] every FRAMES until [gone] NODE [FRAMES]\"");
            }
            if (!point(0, event.from)) return false;
            for (size_t i = 1; i < points; ++i) {
                if (!point(i, event.also.emplace_back())) return false;
            }
            if (repeated) {
                // Zero is refused because the player takes `every` of 0 for a single tap and
                // divides by any other value.
                if (!host::number(args[every + 1].text, event.every) || event.every == 0) {
                    return fail("\"" + args[every + 1].text + "\" is not a number of frames");
                }
                if (args[node].text.empty()) return fail("a tap until needs a node");
                event.target = args[node].text;
                event.limit = kDefaultWaitFrames;
                // The limit is optional, so the default set above stays when nothing follows the
                // node.
                if (args.size() == node + 2 && (!host::number(args[node + 1].text, event.limit) || event.limit == 0)) {
                    return fail("\"" + args[node + 1].text + "\" is not a number of frames");
                }
            }
        } else if (name == "hold") {
            event.action = InputEvent::Action::Hold;
            if (!count(2, 2, "hold X,Y SECONDS") || !point(0, event.from) || !seconds(1)) return false;
        } else if (name == "drag") {
            event.action = InputEvent::Action::Drag;
            if (!count(3, 3, "drag X,Y X,Y SECONDS") || !point(0, event.from) || !point(1, event.to) || !seconds(2)) {
                return false;
            }
        } else if (name == "type" || name == "text") {
            event.action = name == "type" ? InputEvent::Action::Type : InputEvent::Action::Text;
            if (!count(1, 1, name == "type" ? "type \"TEXT\"" : "text \"TEXT\"")) return false;
            event.text = args[0].text;
        } else if (name == "return" || name == "backspace" || name == "back" || name == "tree" || name == "end") {
            // These verbs take no arguments, so the name itself serves as the form shown in the
            // message.
            if (!count(0, 0, name.c_str())) return false;
            event.action = name == "return"      ? InputEvent::Action::Return
                           : name == "backspace" ? InputEvent::Action::Backspace
                           : name == "back"      ? InputEvent::Action::Back
                           : name == "tree"      ? InputEvent::Action::Tree
                                                 : InputEvent::Action::End;
        } else if (name == "wait" || name == "gone") {
            event.action = InputEvent::Action::Wait;
            // Both verbs make the same wait; the flag turns it round to wait until the node is no
            // longer shown.
            event.gone = name == "gone";
            if (!count(1, 2, name == "wait" ? "wait NODE [FRAMES]" : "gone NODE [FRAMES]")) return false;
            if (args[0].text.empty()) return fail("a wait needs a node");
            event.target = args[0].text;
            event.limit = kDefaultWaitFrames;
            if (args.size() == 2 && (!host::number(args[1].text, event.limit) || event.limit == 0)) {
                return fail("\"" + args[1].text + "\" is not a number of frames");
            }
        } else if (name == "shot") {
            event.action = InputEvent::Action::Shot;
            if (!count(1, 1, "shot PATH")) return false;
            if (args[0].text.empty()) return fail("a shot needs a file path");
            event.text = args[0].text;
        } else {
            return fail("unknown event \"" + verb.text + "\"");
        }
        script.events.push_back(std::move(event));
    }
    return true;
}

bool InputScript::read(const std::string& path, InputScript& script, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::string text;
    char buffer[65536];
    // The last, partly filled read fails but still delivers bytes, hence the gcount test: 70000
    // bytes arrive as 65536, then 4464, then none.
    while (file.read(buffer, sizeof(buffer)) || file.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(file.gcount()));
        // Checked after each chunk, so an oversized file is given up at most one buffer past the
        // limit.
        if (text.size() > kLongestScript) {
            error = path + ": longer than a session can be";
            return false;
        }
    }
    if (!parse(text, script, error)) {
        // Puts the path before parse's message, giving "PATH line N: reason".
        error = path + " " + error;
        return false;
    }
    return true;
}

// Writes one event as a line without its line break. A mark of +1 and a limit equal to the default
// are left out to keep the line short.
std::string InputScript::format(const InputEvent& event) {
    std::string line = event.timing == InputEvent::Timing::AtFrame ? fmt::format("@{}", event.frames)
                       : event.frames != 1                           ? fmt::format("+{}", event.frames)
                                                                     : std::string();
    // Puts a blank before the verb only when a frame mark is already there.
    auto add = [&line](const std::string& part) {
        if (!line.empty()) line += ' ';
        line += part;
    };
    using A = InputEvent::Action;
    switch (event.action) {
        case A::Idle: break;
        case A::Tap:
            add("tap " + formatPoint(event.from));
            for (const InputPoint& p : event.also) line += " " + formatPoint(p);
            if (event.every > 0) {
                // The target is quoted, so a node called gone is not read back as the keyword.
                line += fmt::format(" every {} until {}{}", event.every, event.gone ? "gone " : "", quote(event.target));
                if (event.limit != kDefaultWaitFrames) line += fmt::format(" {}", event.limit);
            }
            break;
        case A::Hold: add(fmt::format("hold {} {:g}", formatPoint(event.from), event.seconds)); break;
        case A::Drag:
            add(fmt::format("drag {} {} {:g}", formatPoint(event.from), formatPoint(event.to), event.seconds));
            break;
        case A::Type: add("type " + quote(event.text)); break;
        case A::Text: add("text " + quote(event.text)); break;
        case A::Return: add("return"); break;
        case A::Backspace: add("backspace"); break;
        case A::Back: add("back"); break;
        case A::Wait:
            add(fmt::format("{} {}", event.gone ? "gone" : "wait", quote(event.target)));
            if (event.limit != kDefaultWaitFrames) line += fmt::format(" {}", event.limit);
            break;
        case A::Shot: add("shot " + quote(event.text)); break;
        case A::Tree: add("tree"); break;
        case A::End: add("end"); break;
    }
    return line;
}

}  // namespace host
