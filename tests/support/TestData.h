#pragma once
// Where the data files written for the tests live, whichever folder ctest runs in.

#include <cstdlib>
#include <filesystem>

namespace TestSupport {

/// The folder of the test data: $AIRPORT_SOURCE_DIR/tests/data, else the source tree's as the build
/// knew it (so a test executable run by hand from any folder finds it too).
inline std::filesystem::path TestData() {
    if (const char* source = std::getenv("AIRPORT_SOURCE_DIR")) return std::filesystem::path(source) / "tests" / "data";
#ifdef AIRPORT_TEST_DATA_DIR
    return std::filesystem::path(AIRPORT_TEST_DATA_DIR);
#else
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
#endif
}

} // namespace TestSupport
