/*
 * Checks both ExceptionHandler::create overloads. From a type and message, the description must
 * show the demangled type and the message, the stack can be read and rewound, and the test
 * program's module has a base and size. From exception pointers, the code and a DLL address
 * appear, and a null pointer gives the bare description. A record made on another thread must list
 * the failing thread's frames from its context. frameLine rebuilds the "module+0xoffset" text on
 * its own to compare against.
 */
#include "exceptionhandler/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>
#include <thread>
#include <vector>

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
    // GetTickCount lies in a system DLL. The zeroed context has Rip 0, so create falls back to
    // this thread's stack and the exception address stays the first line.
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

std::vector<std::wstring> callStack(exceptionhandler::ExceptionHandler& record)
{
    std::vector<std::wstring> lines;
    for (std::wstring line = record.getFirstCallStackLine(); !line.empty(); line = record.getNextCallStackLine())
        lines.push_back(line);
    return lines;
}

// "module+0xoffset", as the records write a frame.
std::wstring frameLine(const void* address)
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    // With no backslash, npos + 1 wraps to 0 and the whole path is kept.
    const std::wstring name = std::wstring(path).substr(std::wstring(path).find_last_of(L'\\') + 1);
    wchar_t offset[32];
    std::swprintf(offset, 32, L"+0x%llX",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address) -
                                                  reinterpret_cast<std::uintptr_t>(module)));
    return name + offset;
}

// A crash reported from another thread: the stack is the failing thread's, taken from its
// context, not the stack of the thread that makes the record.
TEST(ExceptionHandler, RecordFromAnotherThreadWalksTheFailingThreadsStack)
{
    CONTEXT context{};
    // The captured context and CaptureStackBackTrace(1, ...) describe the same frames: a walk from
    // the context gives Rip and then these callers.
    RtlCaptureContext(&context);
    void* callers[4] = {};
    const USHORT count = CaptureStackBackTrace(1, 4, callers, nullptr); // this function's callers
    ASSERT_GE(count, 2);
    EXCEPTION_RECORD exceptionRecord{};
    exceptionRecord.ExceptionCode = EXCEPTION_STACK_OVERFLOW;
    exceptionRecord.ExceptionAddress = reinterpret_cast<void*>(context.Rip);
    EXCEPTION_POINTERS pointers{&exceptionRecord, &context};

    std::unique_ptr<exceptionhandler::ExceptionHandler> record;
    // This thread waits in join while the other walks its stack, so that stack stays as captured,
    // and join also makes `record` visible here.
    std::thread([&] { record = exceptionhandler::ExceptionHandler::create(&pointers); }).join();
    ASSERT_NE(record, nullptr);
    const std::vector<std::wstring> lines = callStack(*record);
    // One line for the context's Rip plus one for each caller.
    ASSERT_GE(lines.size(), 1u + count);
    EXPECT_EQ(lines[0], frameLine(reinterpret_cast<void*>(context.Rip)));
    for (USHORT i = 0; i < count; ++i) EXPECT_EQ(lines[1 + i], frameLine(callers[i])) << i;
}

} // namespace
