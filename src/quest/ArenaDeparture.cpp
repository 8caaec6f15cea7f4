/*
 * Keeps the installed arena in a function-local static that owns it; installing another destroys
 * the previous one, and pointers from get() end with it.
 */
#include "quest/ArenaDeparture.h"

namespace {

std::unique_ptr<ArenaDeparture>& installed() {
    static std::unique_ptr<ArenaDeparture> arena;
    return arena;
}

}  // namespace

void ArenaDeparture::install(std::unique_ptr<ArenaDeparture> arena) { installed() = std::move(arena); }

ArenaDeparture* ArenaDeparture::get() { return installed().get(); }
