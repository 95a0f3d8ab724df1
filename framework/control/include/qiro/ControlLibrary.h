#pragma once

// Defines CreateControl, the one export of a control library whose class is `ControlType`
// (exported by name and as ordinal 1 through the library's .def file). Nothing escapes it: a
// failed allocation or construction gives null.

#include "qiro/Control.h"

#include <new>

void ReportControlCreationFailure();

#define QIRO_CONTROL_LIBRARY(ControlType)                                                  \
    extern "C" qiro::Control* CreateControl(qiro::ResourceLibrary* library)                \
    {                                                                                      \
        try {                                                                              \
            return new (std::nothrow) ControlType(library);                                \
        } catch (...) {                                                                    \
            ReportControlCreationFailure();                                                \
            return nullptr;                                                                \
        }                                                                                  \
    }
