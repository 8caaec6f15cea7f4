/*
 * Checks that SharedLibrary answers null for a library or symbol it cannot find, and that a symbol
 * it does find can be called.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/SharedLibrary.h"

namespace {

TEST(SharedLibrary, AMissingLibraryDoesNotOpen) {
    EXPECT_EQ(engine::SharedLibrary::open("libnot-installed-anywhere.so"), nullptr);
    EXPECT_EQ(engine::SharedLibrary::open("/nonexistent/libthing.so"), nullptr);
    EXPECT_EQ(engine::SharedLibrary::open(""), nullptr);
}

TEST(SharedLibrary, SymbolsAreFoundByNameAndMissingOnesAreNull) {
    auto libc = engine::SharedLibrary::open("libc.so.6");
    // Stops the test here, since the lines below dereference the library and call through the
    // pointer.
    ASSERT_NE(libc, nullptr);
    using Length = size_t (*)(const char*);
    auto length = reinterpret_cast<Length>(libc->symbol("strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("abc"), 3u);
    EXPECT_EQ(libc->symbol("no_such_function_in_libc"), nullptr);
}

}  // namespace
