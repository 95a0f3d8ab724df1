#pragma once

// Where one control's paint spends its time: the control's own calls into GDI and USER are
// routed through timing stubs (its import table is patched in this process only), and its
// resource library and image lists through timing wrappers, each call timed with the
// framework's stopwatch. What no stub sees is the control's own code.

#include "SceneControl.h"

#include <string>

namespace benchmark {

// Brings the control into its scene, draws it `draws` times with the stubs in place and prints
// one table: per phase, the calls and microseconds per paint and the share of the paint.
void PrintPaintProfile(const std::wstring& library, const std::wstring& sceneFile, qiro::ResourceLibrary& resources,
                       int draws);

} // namespace benchmark
