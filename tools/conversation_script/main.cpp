// The conversation script tool: makes the game server's script text from a readable XML source
// ("pack") and gives the XML back from a script text ("unpack"), with the player's own format
// and scrambling routine.
//
//   conversation_script pack SOURCE.xml SCRIPT.txt
//   conversation_script unpack SCRIPT.txt SOURCE.xml     ("-" writes to standard output)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <openssl/rand.h>
#include <tinyxml2.h>

#include "story/ConversationScript.h"

namespace {

int usage() {
    std::cerr << "usage: conversation_script pack SOURCE.xml SCRIPT.txt\n"
                 "       conversation_script unpack SCRIPT.txt SOURCE.xml   (\"-\" for standard output)\n";
    return 2;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return static_cast<bool>(in) || in.eof();
}

// Through a temporary name, so that a build never sees half a script.
bool writeFile(const std::string& path, const std::string& text) {
    if (path == "-") {
        std::cout << text;
        return static_cast<bool>(std::cout);
    }
    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

int pack(const std::string& source, const std::string& target) {
    std::string xml;
    if (!readFile(source, xml)) {
        std::cerr << "conversation_script: cannot read " << source << "\n";
        return 1;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        std::cerr << "conversation_script: " << source << " is not a script: " << document.ErrorStr() << "\n";
        return 1;
    }
    // Salt and password are cryptographic material: the system's generator, never a game stream.
    ConversationScript::Salt salt;
    ConversationScript::Password password;
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1 ||
        RAND_bytes(password.data(), static_cast<int>(password.size())) != 1) {
        std::cerr << "conversation_script: no random bytes for the salt and password\n";
        return 1;
    }
    const std::string script = ConversationScript::pack(xml, salt, password);
    if (script.empty() || !writeFile(target, script)) {
        std::cerr << "conversation_script: cannot write " << target << "\n";
        return 1;
    }
    return 0;
}

int unpack(const std::string& source, const std::string& target) {
    std::string script;
    if (!readFile(source, script)) {
        std::cerr << "conversation_script: cannot read " << source << "\n";
        return 1;
    }
    // A script copied from a reply or a terminal may end with a line feed.
    while (!script.empty() && (script.back() == '\n' || script.back() == '\r')) script.pop_back();
    std::string error;
    const std::string xml = ConversationScript::unpack(script, &error);
    if (xml.empty()) {
        std::cerr << "conversation_script: " << source << " is not a script: " << error << "\n";
        return 1;
    }
    if (!writeFile(target, xml)) {
        std::cerr << "conversation_script: cannot write " << target << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    const std::string command = argv[1];
    if (command == "pack") return pack(argv[2], argv[3]);
    if (command == "unpack") return unpack(argv[2], argv[3]);
    return usage();
}
