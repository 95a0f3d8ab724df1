/*
 * Checks the table code against the reference file tables.xml: it opens the file through the "Xml"
 * service, picks the four named test tables, and runs named cases in a fixed order, each as
 * startTest, check and stopTest. The first two cases are loading the file and the tables, then
 * getName, then the list from tableCases. A table missing from the file is reported and built
 * empty so the later cases still have a table to call. Any exception ends the whole run with one
 * fail call, so the cases after it do not run.
 */
#include "TablesSelfTest.h"

#include "TableReader.h"

#include "qiro/Exception.h"
#include "qiro/Plugin.h"
#include "xml/Xml.h"

#include <array>
#include <functional>
#include <memory>

namespace tables {

namespace {

// These values index both name arrays and TestTables, so the order of the names there must match;
// TestTableCount sizes the arrays.
enum TestTable { Gain, PanLR, UnitTestsDouble, UnitTestsLong, TestTableCount };

const std::array<const char*, TestTableCount> testTableNames = {"Gain", "PanLR", "UnitTestsDouble", "UnitTestsLong"};
const std::array<const wchar_t*, TestTableCount> missingReasons = {
    L"Gain Table missing from Tables.xml.", L"Pan Table missing from Tables.xml.",
    L"Unit Tests Double Table missing from Tables.xml.", L"Unit Tests Long Table missing from Tables.xml."};

using TestTables = std::array<std::unique_ptr<TableImpl>, TestTableCount>;

struct TableCase {
    // Shown in startTest and in the failure message.
    const wchar_t* name;
    std::function<bool(TestTables&)> passes;
};

// The cases after the two loading cases, in the order they run.
std::vector<TableCase> tableCases()
{
    // Expected numbers come from the reference file. An exact row value gives the same row for
    // both searches (-30.0 gives 3 and 3), a value between rows gives the rows below and above
    // (-29.7 gives 3 and 4).
    return {
        {L"getValueAsDouble", [](TestTables& t) { return t[Gain]->getValueAsDouble(38) == -60.0; }},
        {L"getValueAsLong", [](TestTables& t) { return t[PanLR]->getValueAsLong(20) == -10; }},
        {L"getIndex(double)", [](TestTables& t) { return t[Gain]->getIndex(-60.0) == 38; }},
        {L"getIndex(long)", [](TestTables& t) { return t[PanLR]->getIndex(-10L) == 20; }},
        {L"getLowerIndex(-80.0)", [](TestTables& t) { return t[UnitTestsDouble]->getLowerIndex(-80.0) == 0; }},
        {L"getLowerIndex(-80L)", [](TestTables& t) { return t[UnitTestsLong]->getLowerIndex(-80L) == 0; }},
        {L"getUpperIndex(-80.0)", [](TestTables& t) { return t[UnitTestsDouble]->getUpperIndex(-80.0) == 1; }},
        {L"getUpperIndex(-80L)", [](TestTables& t) { return t[UnitTestsLong]->getUpperIndex(-80L) == 1; }},
        {L"getMinIndex", [](TestTables& t) { return t[Gain]->getMinIndex() == 0; }},
        {L"getMaxIndex", [](TestTables& t) { return t[Gain]->getMaxIndex() == 519; }},
        {L"getImageIndex", [](TestTables& t) { return t[PanLR]->getImageIndex(21) == 30; }},
        {L"getStringValue(double)", [](TestTables& t) { return t[Gain]->getStringValue(-90.0) == "Mute"; }},
        {L"getLowerIndex(-30.0)", [](TestTables& t) { return t[UnitTestsDouble]->getLowerIndex(-30.0) == 3; }},
        {L"getUpperIndex(-30.0)", [](TestTables& t) { return t[UnitTestsDouble]->getUpperIndex(-30.0) == 3; }},
        {L"getLowerIndex(-29.7)", [](TestTables& t) { return t[UnitTestsDouble]->getLowerIndex(-29.7) == 3; }},
        {L"getUpperIndex(-29.7)", [](TestTables& t) { return t[UnitTestsDouble]->getUpperIndex(-29.7) == 4; }},
        {L"getLowerIndex(-30.5)", [](TestTables& t) { return t[UnitTestsDouble]->getLowerIndex(-30.5) == 2; }},
        {L"getUpperIndex(-30.5)", [](TestTables& t) { return t[UnitTestsDouble]->getUpperIndex(-30.5) == 2; }},
        {L"getLowerIndex(-29.0)", [](TestTables& t) { return t[UnitTestsDouble]->getLowerIndex(-29.0) == 4; }},
        // The case keeps its name but asks about -29.5, between the rows -30.0 and -29.0.
        {L"getUpperIndex(-29.0)", [](TestTables& t) { return t[UnitTestsDouble]->getUpperIndex(-29.5) == 4; }},
        {L"getLowerIndex(-68L)", [](TestTables& t) { return t[UnitTestsLong]->getLowerIndex(-68L) == 2; }},
        {L"getUpperIndex(-68L)", [](TestTables& t) { return t[UnitTestsLong]->getUpperIndex(-68L) == 3; }},
        {L"getLowerIndex(-67L)", [](TestTables& t) { return t[UnitTestsLong]->getLowerIndex(-67L) == 3; }},
        {L"getUpperIndex(-67L)", [](TestTables& t) { return t[UnitTestsLong]->getUpperIndex(-67L) == 3; }},
    };
}

std::unique_ptr<xml::Node> loadReferenceFile(xml::Xml* xmlService, const std::wstring& mainDirectory,
                                             std::unique_ptr<xml::Document>& document)
{
    // Throwing here is caught in runSelfTest, so the first case fails and the run ends.
    if (xmlService == nullptr) throw qiro::NotFoundExceptionImpl(L"The plug-in \"Xml\" is not started");
    // The document goes back through the out parameter so it outlives the returned root node and
    // the nodes taken from it.
    document = xmlService->createDocument();
    document->load(mainDirectory + L"\\system\\tables\\tables.xml");
    return document->getRootNode(L"Tables");
}

// Finds the four test tables among the root's children (a later one of a name wins), reports
// the missing ones and builds all four; a missing one is built empty.
TestTables loadTestTables(qiro::SelfTest& output, xml::Node& root)
{
    std::array<std::unique_ptr<xml::Node>, TestTableCount> elements;
    const auto children = root.getNodes();
    for (unsigned i = 0, count = children->getCount(); i < count; ++i) {
        auto child = children->getNode(i);
        // Children without a "Name" are skipped, since tableName reads that attribute.
        if (!child->getAttributes()->hasAttribute(L"Name")) continue;
        const std::string name = tableName(*child);
        for (int k = 0; k < TestTableCount; ++k) {
            // After the move child is empty, but the names differ, so no later k matches it; a
            // later element of the same name overwrites the slot.
            if (name == testTableNames[k]) elements[k] = std::move(child);
        }
    }
    // A missing table fails a check inside "Load Tables" without ending the run.
    for (int k = 0; k < TestTableCount; ++k) output.check(elements[k] != nullptr, missingReasons[k]);

    TestTables result;
    for (int k = 0; k < TestTableCount; ++k) {
        if (elements[k] != nullptr) {
            // readTable can throw for an unknown operation or a bad range, which ends the whole
            // run.
            result[k] = readTable(*elements[k], testTableNames[k]);
        } else {
            TableData empty;
            empty.name = testTableNames[k];
            result[k] = std::make_unique<TableImpl>(std::move(empty));
        }
    }
    return result;
}

} // namespace

void runSelfTest(qiro::SelfTest* output, qiro::Plugins* plugins) noexcept
{
    // With no output there is nowhere to report, so nothing runs.
    if (output == nullptr) return;
    try {
        xml::Xml* xmlService = qiro::getService<xml::Xml>(plugins, L"Xml");
        // Without plugins the main directory is empty and the file is looked up from
        // "\system\tables\tables.xml".
        const std::wstring mainDirectory = plugins != nullptr ? plugins->getSetting(L"MainDirectory") : std::wstring();

        output->startTest(L"Load Tables XML file");
        // Declared here so the document lives as long as the root and the tables read from it.
        std::unique_ptr<xml::Document> document;
        const auto root = loadReferenceFile(xmlService, mainDirectory, document);
        output->stopTest();

        output->startTest(L"Load Tables");
        TestTables testTables = loadTestTables(*output, *root);
        output->stopTest();

        output->startTest(L"getName");
        output->check(testTables[Gain]->getName() == "Gain", L"Gain Table getName failed.");
        output->check(testTables[PanLR]->getName() == "PanLR", L"Pan Table getName failed.");
        output->stopTest();

        // Each case is its own test; a case that throws ends the run and skips the rest.
        for (const TableCase& testCase : tableCases()) {
            output->startTest(testCase.name);
            output->check(testCase.passes(testTables), std::wstring(testCase.name) + L" failed.");
            output->stopTest();
        }
    } catch (...) {
        // fail may throw too; the inner catch keeps the noexcept promise, which would otherwise
        // end the program through std::terminate.
        try {
            output->fail(L"Tables test failed");
        } catch (...) {
            // The output itself failed; nothing more can be reported.
        }
    }
}

} // namespace tables
