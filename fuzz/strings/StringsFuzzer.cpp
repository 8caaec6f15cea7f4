// The strings file: every entry is loaded, and every id is formatted with a few argument lists,
// as the screens format them.
#include <cstdint>

#include "lib/LocalizedStrings.h"
#include "lib/StrUtils.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEnvironment::shared();
    const std::string text = fuzz::textOf(data, size);
    qfn::LocalizedStrings* strings = qfn::LocalizedStrings::getInstance();
    strings->attachStringsWithString(text);
    for (const std::string& line : qfn::StrUtils::split(text, "\n")) {
        const std::string id = qfn::StrUtils::trim(qfn::StrUtils::split(line, "\t")[0], qfn::StrUtils::kDefCharMask);
        (void)strings->get(id);
        (void)strings->getf(id, 7);
        (void)strings->getf(id, "text");
        (void)strings->getf(id, 1.5, int64_t{5000000000});
        (void)strings->getf(id, 3u, std::string("name"), 2);
        (void)strings->getArray(id);
    }
    qfn::LocalizedStrings::destoryInstance();
    return 0;
}
