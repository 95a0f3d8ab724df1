#pragma once

// Reads every table file of the tables folder into the service.

#include <string>

namespace qiro {
class Plugins;
}
namespace xml {
class Xml;
}
namespace messagelog {
class MessageLog;
}

namespace tables {

class TablesImpl;

// The tables folder below a main directory.
std::wstring tablesFolder(const std::wstring& mainDirectory);

// Loads every "*.xml" of the folder in sorted order; a table of a name met again replaces the
// earlier one. A file that cannot be read, or whose range makes no sane rows, is logged (level
// 16, source "Tables") and ends the loading with false; the tables read before it stay. Other
// errors in a file propagate. Either way the message names the file and, where there is one,
// the table. A missing folder loads nothing and gives true.
bool loadTableFiles(xml::Xml& xmlService, messagelog::MessageLog& messageLog, const std::wstring& folder, TablesImpl& tables);

// The plug-in's start: the services "Xml" and "MessageLog", then the tables folder of
// "MainDirectory". False when either service is missing.
bool loadTables(qiro::Plugins* plugins, TablesImpl& tables);

} // namespace tables
