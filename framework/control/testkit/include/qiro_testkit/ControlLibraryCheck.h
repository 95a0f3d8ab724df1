#pragma once

// The contract every control library keeps with the program that loads it: CreateControl is
// its only export, by its plain name and as ordinal 1, and makes a control that can be
// initialised, drawn and destroyed. For GoogleTest programs.

#include <string>

namespace qiro_testkit {

// Loads the library (a name is found on the DLL search path) and checks the contract.
void ExpectCreateControlIsExportOneAndMakesAControl(const std::wstring& libraryPath);

// Loads the library and checks that its control, initialised and drawn twice after its creation,
// asks the resource library for no name twice and for none it asked for on creation: what a
// control has asked for is kept.
void ExpectNoResourceNameIsAskedAgain(const std::wstring& libraryPath);

} // namespace qiro_testkit
