#include "core/LWFSoundBinding.h"

#include "core/LWFSoundCommand.h"
#include "core/Sound.h"
#include "ui/LWFNodeEx.h"

namespace {
// The owner key of the sound handlers on every node.
const void* soundOwner() {
    static const char key = 0;
    return &key;
}
}  // namespace

void LWFSoundBinding::install() {
    LWFNodeEx::setSoundBinder([](LWFNodeEx* node) {
        if (!LWFSoundCommand::_instance) LWFSoundCommand::createInstance();
        LWFSoundCommand* command = LWFSoundCommand::_instance;
        if (!command) return;
        auto bind = [node](const std::string& eventName, std::function<void()> handler) {
            // Owned by the sound command, so that binding the node again replaces the handler.
            node->setCommandEvent(eventName, [handler](lwf::Movie*, lwf::Button*) { handler(); }, soundOwner());
        };
        std::vector<int> types = command->setSoundCallbackAll(node->player()->eventNames(), bind);
        if (Sound* sound = Sound::_instance) {
            for (int type : types) sound->loadAcbFile(type, nullptr);
        }
    });
}

void LWFSoundBinding::uninstall() { LWFNodeEx::setSoundBinder({}); }
