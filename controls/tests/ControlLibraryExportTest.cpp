// Every control library in the program folder keeps the CreateControl contract and asks the
// resource library for no name again.

#include "ControlLibraries.h"
#include "qiro_testkit/ControlLibraryCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ControlLibraryExport : public testing::TestWithParam<const wchar_t*> {};

TEST_P(ControlLibraryExport, CreateControlIsExportOneAndMakesAControl)
{
    // Found in the program folder through the test run's search path.
    qiro_testkit::ExpectCreateControlIsExportOneAndMakesAControl(GetParam());
}

TEST_P(ControlLibraryExport, NoResourceNameIsAskedAgain)
{
    qiro_testkit::ExpectNoResourceNameIsAskedAgain(GetParam());
}

// The test's name: the library's file name without ".dll".
std::string LibraryName(const testing::TestParamInfo<const wchar_t*>& info)
{
    std::string name;
    for (const wchar_t* c = info.param; *c != L'\0' && *c != L'.'; ++c) name += static_cast<char>(*c);
    return name;
}

// An empty list does not compile: the array needs at least one library.
INSTANTIATE_TEST_SUITE_P(EveryControlLibrary, ControlLibraryExport, testing::ValuesIn(kControlLibraries), LibraryName);

} // namespace
