/*
 * Checks loading a shared library at run time and binding its functions to typed pointers. A
 * library is opened first and then asked for symbols by name; both steps return false on failure
 * and describe it in the error string.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/Util/SharedLibrary.h"

namespace {

using engine::SharedLibrary;

TEST(SharedLibraryTest, BindsWhatTheLibraryHasAndNamesWhatIsMissing) {
    SharedLibrary library;
    std::string error;
    ASSERT_TRUE(library.Open("libc.so.6", error)) << error;
    // The pointer's type supplies the signature. A symbol carries no type information, so a wrong
    // declaration here would go unnoticed until the call.
    std::size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(library.Bind("strlen", length, error)) << error;
    EXPECT_EQ(length("four"), 4u);

    void (*missing)() = nullptr;
    EXPECT_FALSE(library.Bind("no_such_function_here", missing, error));
    // A failed bind leaves the pointer null, so it can be tested before a call.
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(error, "no no_such_function_here in libc.so.6");
}

TEST(SharedLibraryTest, AMissingLibraryGivesTheLoadersReasonAndBindsNothing) {
    SharedLibrary library;
    std::string error;
    EXPECT_FALSE(library.Open("libno-such-library.so.0", error));
    EXPECT_NE(error.find("libno-such-library.so.0"), std::string::npos) << error;
    void (*function)() = nullptr;
    EXPECT_FALSE(library.Bind("anything", function, error));
    // The name is kept even though opening failed, so a later bind fails cleanly and still says
    // which library was meant.
    EXPECT_EQ(error, "no anything in libno-such-library.so.0");
}

}  // namespace
