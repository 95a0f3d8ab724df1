#pragma once

// The tables plug-in's self test: checks the table operations against the reference tables of
// <MainDirectory>\system\tables\tables.xml.

namespace qiro {
class Plugins;
class SelfTest;
} // namespace qiro

namespace tables {

// Runs the 27 test cases into `output`. Never throws: any failure closes the open test case with
// "Tables test failed" and ends the run.
void runSelfTest(qiro::SelfTest* output, qiro::Plugins* plugins) noexcept;

} // namespace tables
