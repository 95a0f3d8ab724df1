// QiroRender: draws a control library's control from a scene file into PNG frames, or feeds
// it random parameter sets (--fuzz N) and draws after each.
//
//   QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]
//   QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--resources <dir>]
//
// Exit code 0: done; 1: a control call threw, or a frame could not be written; 2: bad usage,
// scene, library or resources.

#include "Apply.h"
#include "AskedNames.h"
#include "CommandLine.h"
#include "Fuzz.h"
#include "SceneFile.h"
#include "qiro/Gdi.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
    std::wstring controlPath;
    std::wstring scenePath;
    std::wstring outputPath;
    std::wstring resources = QIRO_DEMO_RESOURCES_W;
    std::wstring product = L"Ky6";
    long long fuzz = -1;
    unsigned seed = 1;
    int width = 100;
    int height = 82;
};

void Usage()
{
    std::cerr << "usage: QiroRender <control.dll> <scene file> <output.png> [--resources <dir>] [--product <name>]\n"
                 "       QiroRender <control.dll> --fuzz <N> [--seed <n>] [--size <w> <h>] [--resources <dir>]\n";
}

bool ParseOptions(const std::vector<std::wstring>& args, Options& options)
{
    std::vector<std::wstring> positional;
    try {
        for (size_t i = 0; i < args.size(); ++i) {
            const std::wstring& a = args[i];
            auto next = [&]() -> const std::wstring& {
                if (i + 1 >= args.size()) throw std::invalid_argument("missing value");
                return args[++i];
            };
            if (a == L"--resources") {
                options.resources = next();
            } else if (a == L"--product") {
                options.product = next();
            } else if (a == L"--fuzz") {
                options.fuzz = std::stoll(next());
            } else if (a == L"--seed") {
                options.seed = static_cast<unsigned>(std::stoul(next()));
            } else if (a == L"--size") {
                options.width = std::stoi(next());
                options.height = std::stoi(next());
            } else {
                positional.push_back(a);
            }
        }
    } catch (...) {
        return false;
    }
    if (positional.empty()) return false;
    options.controlPath = positional[0];
    if (options.fuzz >= 0) return positional.size() == 1 && options.width > 0 && options.height > 0;
    if (positional.size() != 3) return false;
    options.scenePath = positional[1];
    options.outputPath = positional[2];
    return true;
}

struct Destroy {
    void operator()(qiro::Control* control) const { control->Destroy(); }
};
using ControlPointer = std::unique_ptr<qiro::Control, Destroy>;

int RenderScene(const Options& options, CreateControlFunction create, render::AskedNames& resources)
{
    render::Scene scene;
    try {
        scene = render::ReadSceneFile(options.scenePath);
    } catch (const std::exception& error) {
        std::cerr << qiro::narrow(options.scenePath) << ": " << error.what() << "\n";
        return 2;
    }
    ControlPointer control(create(&resources));
    if (!control) {
        std::cerr << "CreateControl gave no control\n";
        return 2;
    }
    // One column wider than the control: cells paint one pixel beyond their width.
    qiro_testkit::Canvas canvas(scene.width + 1, scene.height, RGB(255, 0, 255));
    const int frames = scene.drawCount();
    int frame = 0;
    int result = 0;
    for (const auto& step : scene.steps) {
        try {
            if (const auto* set = std::get_if<render::SetStep>(&step)) {
                if (!render::Apply(*control, *set)) std::cout << "parameter " << set->id << " was not accepted\n";
            } else if (std::holds_alternative<render::InitialiseStep>(step)) {
                control->Initialise(scene.width, scene.height);
            } else {
                canvas.fill(RGB(255, 0, 255));
                control->Draw(canvas.dc(), scene.width, scene.height, std::get<render::DrawStep>(step).timings);
                const std::wstring path = render::FramePath(options.outputPath, ++frame, frames);
                if (!canvas.writePng(path)) {
                    std::cerr << "cannot write " << qiro::narrow(path) << "\n";
                    result = 1;
                } else {
                    std::cout << "wrote " << qiro::narrow(path) << "\n";
                }
            }
        } catch (const std::exception& error) {
            std::cerr << "the control threw: " << error.what() << "\n";
            result = 1;
        } catch (...) {
            std::cerr << "the control threw\n";
            result = 1;
        }
    }
    return result;
}

int Fuzz(const Options& options, CreateControlFunction create, render::AskedNames& resources)
{
    render::Fuzzer fuzzer(options.seed);
    qiro_testkit::Canvas canvas(options.width + 1, options.height);
    long long accepted = 0, calls = 0, failures = 0;
    ControlPointer control;
    for (long long n = 0; n < options.fuzz; ++n) {
        try {
            // A fresh control now and then, with parameters before its Initialise.
            if (!control || n % 500 == 0) {
                control.reset(create(&resources));
                if (!control) {
                    std::cerr << "CreateControl gave no control\n";
                    return 2;
                }
                for (const auto& call : fuzzer.NextSet()) {
                    if (!render::Apply(*control, call)) continue;
                    ++accepted;
                    fuzzer.Accepted(call);
                }
                control->Initialise(options.width, options.height);
            }
            for (const auto& call : fuzzer.NextSet()) {
                ++calls;
                if (!render::Apply(*control, call)) continue;
                ++accepted;
                fuzzer.Accepted(call);
            }
            control->Draw(canvas.dc(), options.width, options.height, fuzzer.NextBool() && fuzzer.NextBool());
        } catch (...) {
            ++failures;
            std::cerr << "parameter set " << n << ": an exception escaped the control\n";
        }
    }
    control.reset();
    std::cout << "fuzz: " << options.fuzz << " parameter sets, " << calls << " calls, " << accepted
              << " accepted, " << failures << " escaped exceptions\n";
    return failures == 0 ? 0 : 1;
}

int Run(const std::vector<std::wstring>& args)
{
    Options options;
    if (!ParseOptions(args, options)) {
        Usage();
        return 2;
    }
    controlslibrary::ControlsLibrary library;
    if (!library.Create(options.resources, options.product)) {
        std::cerr << "the resources in " << qiro::narrow(options.resources) << " did not load completely\n";
    }
    const qiro::Module module(options.controlPath.c_str());
    const auto create = module.function<CreateControlFunction>("CreateControl");
    if (create == nullptr) {
        std::cerr << "no CreateControl in " << qiro::narrow(options.controlPath) << " (error " << GetLastError() << ")\n";
        return 2;
    }
    render::AskedNames resources(library);
    const int result = options.fuzz >= 0 ? Fuzz(options, create, resources) : RenderScene(options, create, resources);
    if (options.fuzz >= 0) {
        // Random names: only how many, not the names themselves.
        std::cout << resources.missing().size() << " resource names asked for were not in the resources\n";
    } else {
        for (const auto& name : resources.missing()) std::cout << "not in the resources: " << qiro::narrow(name) << "\n";
    }
    return result;
}

} // namespace

int main()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    try {
        return Run(render::ProgramArguments());
    } catch (const std::exception& error) {
        std::cerr << "QiroRender: " << error.what() << "\n";
        return 2;
    }
}
