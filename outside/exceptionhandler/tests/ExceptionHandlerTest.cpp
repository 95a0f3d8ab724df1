#include "exceptionhandler/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

struct SampleError {};

TEST(ExceptionHandler, RecordsDemangledTypeMessageStackAndModules)
{
    auto record = exceptionhandler::ExceptionHandler::create(typeid(SampleError*), L"disk on fire");
    ASSERT_NE(record, nullptr);
    const std::wstring description = record->getDescription();
    EXPECT_NE(description.find(L"SampleError*"), std::wstring::npos) << description.c_str();
    EXPECT_NE(description.find(L"disk on fire"), std::wstring::npos);

    const std::wstring first = record->getFirstCallStackLine();
    EXPECT_FALSE(first.empty());
    int lines = 1;
    while (!record->getNextCallStackLine().empty()) ++lines;
    EXPECT_GE(lines, 2);
    // Reading the stack again starts from the top.
    EXPECT_EQ(record->getFirstCallStackLine(), first);

    bool sawThisProgram = false;
    for (const auto& module : record->getModules()) {
        if (module.name.find(L"exceptionhandler_tests.exe") != std::wstring::npos) {
            sawThisProgram = module.baseAddress != 0 && module.size != 0;
        }
    }
    EXPECT_TRUE(sawThisProgram);
}

TEST(ExceptionHandler, RecordFromExceptionPointersNamesCodeAndAddress)
{
    EXCEPTION_RECORD exceptionRecord{};
    exceptionRecord.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    exceptionRecord.ExceptionAddress = reinterpret_cast<void*>(&GetTickCount);
    CONTEXT context{};
    EXCEPTION_POINTERS pointers{&exceptionRecord, &context};
    auto record = exceptionhandler::ExceptionHandler::create(&pointers);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->getDescription().find(L"0xC0000005"), std::wstring::npos);
    EXPECT_NE(record->getFirstCallStackLine().find(L".dll+0x"), std::wstring::npos) << record->getFirstCallStackLine().c_str();

    auto withoutPointers = exceptionhandler::ExceptionHandler::create(static_cast<EXCEPTION_POINTERS*>(nullptr));
    ASSERT_NE(withoutPointers, nullptr);
    EXPECT_EQ(withoutPointers->getDescription(), L"Unhandled exception");
}

} // namespace
