/*
 * Turns a crash of the driven control into a one-line report and, when a replay file is given, a
 * scene file that runs the same steps again. The constructor stores itself in a file-wide pointer
 * and installs a process-wide unhandled-exception filter and a SIGABRT handler; both route to
 * Fault, as does Guard for C++ exceptions. NewControl, Record, Running and Destroying keep phase_,
 * number_ and step_ current so that Where can name the step. Fault writes its report and ends the
 * process with kFaultExitCode.
 */
#include "FaultWatch.h"

#include "Output.h"
#include "SceneFile.h"
#include "SceneFormat.h"
#include "qiro/ControlImpl.h"
#include "qiro/Text.h"

#include <windows.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace render {

namespace {

// The instance the handlers report to; null outside a FaultWatch's lifetime, when both handlers do
// nothing.
FaultWatch* watching = nullptr;

// " at <module>+0x<offset>" of a code address, so the fault can be found in the library's map.
std::string PlaceOf(const void* address)
{
    HMODULE module = nullptr;
    wchar_t path[MAX_PATH] = {};
    // FROM_ADDRESS looks up the module that contains the address, and UNCHANGED_REFCOUNT means no
    // FreeLibrary is owed; no module or no file name gives an empty place.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<const wchar_t*>(address), &module) ||
        GetModuleFileNameW(module, path, MAX_PATH) == 0) {
        return "";
    }
    std::wstring name = path;
    // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    name = name.substr(name.find_last_of(L"\\/") + 1);
    char offset[32];
    // The offset from the module's base: an address 0x1234 bytes past the base prints as +0x1234.
    std::snprintf(
        offset, sizeof offset, "+0x%llx",
        static_cast<unsigned long long>(static_cast<const char*>(address) - reinterpret_cast<const char*>(module)));
    return " at " + qiro::toUtf8(name) + offset;
}

LONG WINAPI UnhandledException(EXCEPTION_POINTERS* pointers)
{
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    // A raised exception's address is the raising function's, which says nothing.
    const bool raised = record.ExceptionCode == qiro::kControlThrewFault;
    const std::string what =
        DescribeExceptionCode(record.ExceptionCode) + (raised ? "" : PlaceOf(record.ExceptionAddress));
    if (watching != nullptr) watching->Fault(what);
    // Only reached when there is no watcher, since Fault ends the process; the search then goes on
    // to the system's default handling.
    return EXCEPTION_CONTINUE_SEARCH;
}

// The text of UTF-8 bytes; what is no UTF-8 becomes U+FFFD.
std::wstring FromUtf8(const std::string& text)
{
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // The first call only measures the wide length; the second converts into a buffer of that
    // size. A length of 0 (a failed call) gives an empty text.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

// abort(): a failed assertion of the standard library (its message is already on stderr), or
// std::terminate.
void Aborted(int)
{
    // Fault ends the process, so abort never gets to finish on its own.
    if (watching != nullptr) watching->Fault("abort (a failed standard-library assertion, or std::terminate)");
}

} // namespace

std::string DescribeStep(const Step& step)
{
    if (const auto* set = std::get_if<SetStep>(&step)) {
        return "set " + std::to_string(set->id) + " " + qiro::narrow(KindName(set->value.index()));
    }
    if (const auto* many = std::get_if<SetValuesStep>(&step)) {
        return "setvalues " + qiro::narrow(KindName(many->values.index()));
    }
    if (const auto* initialise = std::get_if<InitialiseStep>(&step)) {
        // Either size missing prints the bare word, so "initialise" alone means a step without an
        // explicit size.
        if (!initialise->width || !initialise->height) return "initialise";
        return "initialise " + std::to_string(*initialise->width) + " " + std::to_string(*initialise->height);
    }
    // Any step not matched above is read as a DrawStep; std::get throws if it is not one.
    return std::get<DrawStep>(step).timings ? "draw timings" : "draw";
}

std::string DescribeExceptionCode(unsigned long code)
{
    switch (code) {
    case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction (a trap of the hardened build)";
    case EXCEPTION_ACCESS_VIOLATION: return "access violation";
    case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer division by zero";
    case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
    case qiro::kControlThrewFault: return "an exception thrown inside the control";
    default: {
        char text[48];
        // The raw code as eight uppercase hex digits after 0x.
        std::snprintf(text, sizeof text, "exception 0x%08lX", code);
        return text;
    }
    }
}

FaultWatch::FaultWatch(std::optional<ReplayFile> replay, int width, int height) : replay_(std::move(replay))
{
    journal_.width = width;
    journal_.height = height;
    // A second FaultWatch replaces the first as the handlers' target.
    watching = this;
    SetUnhandledExceptionFilter(UnhandledException);
    std::signal(SIGABRT, Aborted);
}

FaultWatch::~FaultWatch()
{
    // Restores the default abort handling; the exception filter stays installed but finds watching
    // null.
    std::signal(SIGABRT, SIG_DFL);
    watching = nullptr;
}

void FaultWatch::NewControl()
{
    journal_.steps.clear();
    phase_ = Phase::Creating;
    number_ = 0;
    // Phase Creating ignores number_ and step_; they are reset so that no pointer into the cleared
    // journal remains.
    step_ = nullptr;
}

const Step& FaultWatch::Record(Step step)
{
    journal_.steps.push_back(std::move(step));
    // Numbers from 1, so the first recorded step is reported as step 1; step_ is taken again each
    // time because push_back may move the earlier steps.
    Running(journal_.steps.size(), journal_.steps.back());
    return journal_.steps.back();
}

void FaultWatch::Running(size_t number, const Step& step)
{
    phase_ = Phase::Step;
    number_ = number;
    step_ = &step;
}

void FaultWatch::Destroying() { phase_ = Phase::Destroying; }

std::string FaultWatch::Where() const
{
    switch (phase_) {
    case Phase::Creating: return "while creating the control";
    // number_ still holds the last step run, or 0 when the control is destroyed before any.
    case Phase::Destroying: return "while destroying the control, after step " + std::to_string(number_);
    default: return "in step " + std::to_string(number_) + " (" + DescribeStep(*step_) + ")";
    }
}

void FaultWatch::Fault(const std::string& what)
{
    // Only once: a fault while writing the report ends the process as it is.
    static bool reporting = false;
    // reporting is set before anything that can fault, so a fault during the report takes this
    // branch.
    if (reporting) TerminateProcess(GetCurrentProcess(), kFaultExitCode);
    reporting = true;
    // What went through the C runtime's buffers (a failed assertion's message) comes first.
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string fault = "fault: " + what + " " + Where();
    Line() << fault;
    if (replay_) {
        const std::vector<std::wstring> comments{
            L"The steps made on the control that faulted, written by QiroRender --fuzz.",
            L"seed " + std::to_wstring(replay_->seed), FromUtf8(fault), L"replay: " + replay_->replayCommand};
        if (WriteSceneFile(replay_->path, FormatScene(journal_, comments))) {
            Line() << "replay scene: " << replay_->path;
        } else {
            Line() << "cannot write the replay scene " << replay_->path;
        }
        Line() << "seed: " << replay_->seed;
        Line() << "replay: " << replay_->replayCommand;
    }
    TerminateProcess(GetCurrentProcess(), kFaultExitCode);
    // The endless sleep keeps the noreturn promise even if the termination does not stop this
    // thread at once.
    for (;;) Sleep(INFINITE);
}

} // namespace render
