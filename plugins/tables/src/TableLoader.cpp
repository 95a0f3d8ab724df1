#include "TableLoader.h"

#include "TableFileException.h"
#include "TableReader.h"
#include "TablesImpl.h"
#include "XmlFileListing.h"

#include "messagelog/MessageLog.h"
#include "qiro/PluginLibrary.h"
#include "xml/Xml.h"

namespace tables {

namespace {

constexpr long errorLevel = 16;
const wchar_t* const messageSource = L"Tables";

void loadFile(xml::Xml& xmlService, const std::wstring& path, TablesImpl& tables)
{
    const auto document = xmlService.createDocument();
    document->load(path);
    const auto root = document->getRootNode(L"Tables");

    const auto valueTables = root->getNodes("Table");
    for (unsigned i = 0, count = valueTables->getCount(); i < count; ++i) {
        const auto element = valueTables->getNode(i);
        tables.add(readTable(*element, tableName(*element)));
    }
    const auto stringTables = root->getNodes("StringTable");
    for (unsigned i = 0, count = stringTables->getCount(); i < count; ++i) {
        const auto element = stringTables->getNode(i);
        tables.add(readStringTable(*element, tableName(*element)));
    }
}

} // namespace

std::wstring tablesFolder(const std::wstring& mainDirectory) { return mainDirectory + L"\\system\\tables"; }

bool loadTableFiles(xml::Xml& xmlService, messagelog::MessageLog& messageLog, const std::wstring& folder, TablesImpl& tables)
{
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
    if (xmlService == nullptr || messageLog == nullptr) {
        qiro::debugOutput(L"Tables : the plug-ins \"Xml\" and \"MessageLog\" are needed to read the tables");
        return false;
    }
    return loadTableFiles(*xmlService, *messageLog, tablesFolder(plugins->getSetting(L"MainDirectory")), tables);
}

} // namespace tables
