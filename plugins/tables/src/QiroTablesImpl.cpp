// The plug-in "Tables": reads the tables folder when started and serves the tables by name.

#include "TableLoader.h"
#include "TablesImpl.h"
#include "TablesSelfTest.h"

#include "qiro/PluginLibrary.h"
#include "tables/Tables.h"

namespace tables {

class QiroTablesImpl final : public qiro::PluginImpl<QiroTables, QiroTablesImpl> {
public:
    qiro::PluginInfo getInfo() override
    {
        qiro::PluginInfo info;
        info.dependencies.insert(qiro::DependencyEntry(L"Xml"));
        info.dependencies.insert(qiro::DependencyEntry(L"MessageLog"));
        return info;
    }

    bool start(qiro::Plugins* plugins) override { return loadTables(plugins, tables_); }
    void stop() override { tables_.clear(); }
    std::wstring getName() override { return L"Tables"; }

    void findAttributes(qiro::Search* search) const override { checkSearch(search); }
    void findAttributes(qiro::Search* search) override { checkSearch(search); }

    void selfTest(qiro::SelfTest* output, qiro::Plugins* plugins) override { runSelfTest(output, plugins); }

    Tables* getTables() override { return &tables_; }

private:
    // The plug-in has no attributes: a search must name it and end there.
    static void checkSearch(qiro::Search* search)
    {
        qiro::throwIfSearchNamesOther(search, L"Tables");
        qiro::throwIfSearchContinues(search);
    }

    TablesImpl tables_;
};

} // namespace tables

QIRO_PLUGIN_LIBRARY(tables::QiroTablesImpl)
