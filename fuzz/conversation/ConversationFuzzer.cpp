// Conversation scripts from the game server: the text is unpacked (Base64, password, salt,
// unscrambling, a bounded inflate) and its XML parsed as the player parses it. The input is
// also taken as a script's XML, packed and unpacked again, which must give it back, so that
// the inflate and the XML reader see documents and not only noise that fails to decode.
#include <tinyxml2.h>

#include "story/ConversationPlayerMessage.h"
#include "story/ConversationScript.h"
#include "support/FuzzEnvironment.h"

namespace {

void walk(const std::string& xml) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return;
    for (const tinyxml2::XMLElement* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // A message's text is cut into characters and markup tokens.
        if (const char* text = element->GetText()) (void)ConversationPlayerMessage::parseString(text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string input = fuzz::textOf(data, size);
    walk(ConversationScript::unpack(input));

    if (input.empty()) return 0;
    ConversationScript::Salt salt{};
    ConversationScript::Password password{};
    for (size_t i = 0; i < password.size(); ++i) {
        salt[i] = static_cast<uint8_t>(i * 7 + 1);
        password[i] = static_cast<uint8_t>(i * 13 + 5);
    }
    const std::string packed = ConversationScript::pack(input, salt, password);
    if (packed.empty() || ConversationScript::unpack(packed) != input) __builtin_trap();
    walk(input);
    return 0;
}
