/*
 * Loads every XML file of the tables folder into the tables service, one file at a time. loadFile
 * opens a document, takes the "Table" and "StringTable" elements under its "Tables" root, and
 * reads each element with loadEach, adding each table to the service as soon as it is read, so
 * tables read before a failure stay. Each step runs inside readNamingPlace, so a failure carries
 * the file and, for an element, the table's name or position. loadTableFiles logs open failures
 * and TableFileExceptions and stops with false; loadTables first fetches the two services it
 * needs.
 */
#include "TableLoader.h"

#include "TableFileException.h"
#include "TableReader.h"
#include "TablesImpl.h"
#include "XmlFileListing.h"

#include "messagelog/MessageLog.h"
#include "qiro/FileRejection.h"
#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"
#include "xml/Xml.h"

#include <memory>

namespace tables {

namespace {

// The level passed to the message log for every failure logged here.
constexpr long errorLevel = 16;
const wchar_t* const messageSource = L"Tables";

// Runs `read`; a failure leaves naming the file and the element that `place` gives (called only
// then; empty for the file as a whole).
template <class Read, class Place>
void readNamingPlace(const std::wstring& path, Read read, Place place)
{
    // The place callback is not called on this path: a TableFileException is thrown again as a new
    // TableFileExceptionImpl whose message gets only the file added.
    try {
        read();
    } catch (const TableFileException& failure) {
        // Its message names the table already.
        throw TableFileExceptionImpl(failure.getMessage() + qiro::placeSuffix(failure.getMessage(), path, L""));
    } catch (...) {
        // Only here is place() called, so a name captured by reference holds whatever had been
        // read when the failure happened.
        qiro::rethrowNamingPlace(path, place());
    }
}

// "table 'Gain'", or "Table element 3" while the name is not known.
std::wstring elementPlace(const wchar_t* kind, const wchar_t* element, const std::string& name, unsigned index)
{
    // With a name the place is the kind and the quoted name; before tableName succeeds it is the
    // element tag and the 1-based position, so i = 2 gives "Table element 3".
    if (!name.empty()) return std::wstring(kind) + L" '" + qiro::widen(name) + L"'";
    return std::wstring(element) + L" element " + std::to_wstring(index + 1);
}

// Reads each element with `read`, handing it the element's name.
template <class Read>
void loadEach(xml::NodeList& elements, const std::wstring& path, const wchar_t* kind, const wchar_t* elementName, Read read)
{
    for (unsigned i = 0, count = elements.getCount(); i < count; ++i) {
        // Declared fresh for each element, so a failure in one element never reports the name of
        // the one before.
        std::string name;
        readNamingPlace(
            path,
            [&] {
                const auto element = elements.getNode(i);
                // Set before read runs, so a failure while reading the table is reported by its
                // name.
                name = tableName(*element);
                read(*element, name);
            },
            [&] { return elementPlace(kind, elementName, name, i); });
    }
}

void loadFile(xml::Xml& xmlService, const std::wstring& path, TablesImpl& tables)
{
    // Created outside the lambda so the document stays alive while the node lists taken from it
    // are read below.
    const auto document = xmlService.createDocument();
    std::unique_ptr<xml::NodeList> valueTables;
    std::unique_ptr<xml::NodeList> stringTables;
    // An open or root failure names only the file: the place callback gives an empty string.
    readNamingPlace(
        path,
        [&] {
            document->load(path);
            const auto root = document->getRootNode(L"Tables");
            valueTables = root->getNodes("Table");
            stringTables = root->getNodes("StringTable");
        },
        [] { return std::wstring(); });

    // Within a file, all value tables are read before the string tables.
    loadEach(*valueTables, path, L"table", L"Table",
             [&](xml::Node& element, const std::string& name) { tables.add(readTable(element, name)); });
    loadEach(*stringTables, path, L"string table", L"StringTable",
             [&](xml::Node& element, const std::string& name) { tables.add(readStringTable(element, name)); });
}

} // namespace

// The folder is joined with backslashes, so "D:\App" gives "D:\App\system\tables".
std::wstring tablesFolder(const std::wstring& mainDirectory) { return mainDirectory + L"\\system\\tables"; }

bool loadTableFiles(xml::Xml& xmlService, messagelog::MessageLog& messageLog, const std::wstring& folder, TablesImpl& tables)
{
    // Files come sorted from listXmlFiles; TablesImpl::add lets a later file's table replace an
    // earlier one of the same name.
    for (const std::wstring& name : listXmlFiles(folder)) {
        try {
            loadFile(xmlService, folder + L"\\" + name, tables);
        } catch (const xml::OpenFailedException& failure) {
            messageLog.log(errorLevel, messageSource, failure.getMessage());
            return false;
        } catch (const TableFileException& failure) {
            messageLog.log(errorLevel, messageSource, failure.getMessage());
            return false;
        }
    }
    return true;
}

bool loadTables(qiro::Plugins* plugins, TablesImpl& tables)
{
    xml::Xml* xmlService = qiro::getService<xml::Xml>(plugins, L"Xml");
    messagelog::MessageLog* messageLog = qiro::getService<messagelog::MessageLog>(plugins, L"MessageLog");
    // Both services are checked before anything is read; a missing one is reported only to debug
    // output.
    if (xmlService == nullptr || messageLog == nullptr) {
        qiro::debugOutput(L"Tables : the plug-ins \"Xml\" and \"MessageLog\" are needed to read the tables");
        return false;
    }
    return loadTableFiles(*xmlService, *messageLog, tablesFolder(plugins->getSetting(L"MainDirectory")), tables);
}

} // namespace tables
