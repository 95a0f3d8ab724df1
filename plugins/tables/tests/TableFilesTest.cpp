// Table files read through the real "Xml" plug-in: both row forms, kinds and direction, string
// tables, the order of files, and what a broken file does to the loading.

#include "TableImpl.h"
#include "TableLoader.h"
#include "TablesImpl.h"
#include "TestPlugins.h"
#include "XmlFileListing.h"

#include "qiro/Exception.h"
#include "qiro/Text.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/ServingPlugin.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tables {
namespace {

using tables_test::RecordingMessageLog;

// Wraps table elements in the XML declaration and the <Tables> root. Broken-file cases skip it to
// test another root or an empty file.
std::string tablesFile(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Tables>\n" + body + "\n</Tables>\n";
}

// Each test gets the real Xml plug-in, a MessageLog that records entries into log_, and a
// MainDirectory in a fresh temporary folder. tables_ keeps what earlier loads produced unless a
// test clears it.
class TableFiles : public testing::Test {
protected:
    void SetUp() override
    {
        registry_.plugins[L"Xml"] = tables_test::xmlPlugin();
        registry_.plugins[L"MessageLog"] = &logPlugin_;
        registry_.settings[L"MainDirectory"] = main_.path();
    }

    void writeFile(const std::wstring& name, const std::string& body)
    {
        // Files go to system\tables under the main directory, the folder the loading lists.
        main_.write(L"system\\tables\\" + name, tablesFile(body));
    }

    // False when a file cannot be read or a service is missing. Other errors leave loadTables as
    // exceptions, as OtherErrorsInAFileLeaveTheLoadingNamingFileAndTable shows.
    bool load() { return loadTables(&registry_, tables_); }

    // getTable returns the interface; the cast reaches members such as rowCount and kind.
    TableImpl& table(const std::string& name) { return static_cast<TableImpl&>(*tables_.getTable(name)); }

    // Loads one file holding one table and returns that table.
    TableImpl& loadOne(const std::string& tableElement)
    {
        // The same file name each time, so a later call overwrites the earlier file.
        writeFile(L"one.xml", tableElement);
        // EXPECT rather than ASSERT because this helper returns a reference; after a failed load,
        // table("T") throws NotFoundException.
        EXPECT_TRUE(load());
        return table("T");
    }

    // Members are built in declaration order: log_ exists before logPlugin_ takes its address, and
    // tables_ is destroyed first.
    qiro_test::TemporaryDirectory main_;
    RecordingMessageLog log_;
    qiro_test::ServingPlugin<messagelog::MessageLog> logPlugin_{L"MessageLog", &log_};
    qiro_test::FakePlugins registry_;
    TablesImpl tables_;
};

TEST_F(TableFiles, ListFormReadsEveryElementOfARow)
{
    // A 21-character LedRingBitmap of 0s and 1s is read as bits, with the first character as bit
    // 20. StringValue keeps its surrounding spaces.
    TableImpl& t = loadOne(R"(<Table Name="T" minIndex="1" maxIndex="2">
        <Increment>Value</Increment>
        <Operation>RT60_MidRT</Operation>
        <Entry><ValueDouble>0.5</ValueDouble><ImageIndex>4</ImageIndex>
               <LedRingBitmap>100000000000000000001</LedRingBitmap><StringValue>Short</StringValue>
               <MappedValueDouble>0.25</MappedValueDouble></Entry>
        <Entry><ValueDouble>1.0</ValueDouble><LedRingBitmap>5</LedRingBitmap></Entry>
        <Entry><ValueDouble>2.0</ValueDouble><ImageIndex>6</ImageIndex><StringValue> Long </StringValue></Entry>
      </Table>)");

    EXPECT_EQ(t.kind(), ValueKind::Double);
    EXPECT_FALSE(t.isDescending());
    // Three entries make three rows, while getMaxIndex returns the maxIndex attribute, 2, not the
    // last row.
    EXPECT_EQ(t.rowCount(), 3u);
    EXPECT_EQ(t.getValueAsDouble(1), 1.0);
    EXPECT_EQ(t.getMinIndex(), 1);
    EXPECT_EQ(t.getMaxIndex(), 2);
    EXPECT_FALSE(t.isIndexIncrement());
    EXPECT_FALSE(t.isUnknownIncrement());
    // Sequences hold what the rows supplied, in order.
    EXPECT_EQ(t.getImageIndex(0), 4);
    // Row 1 supplied no ImageIndex, so image index 1 is the third entry's 6. Image indexes line up
    // with the entries that have one, not with rows.
    EXPECT_EQ(t.getImageIndex(1), 6);
    EXPECT_EQ(t.getLedRingBitmap(0), (1u << 20) | 1u);
    EXPECT_EQ(t.getLedRingBitmap(1), 5u);
    // Texts and mapped values are found by value: 0.5 is row 0, and 2.0 is row 2.
    EXPECT_EQ(t.getStringValue(0.5), "Short");
    EXPECT_EQ(t.getStringValue(2.0), " Long ");
    EXPECT_EQ(t.getMappedValue(0.5), 0.25);
    // Row 1 (1.0): (1 * 64 * 10 + 32) / 64 = 10.5.
    EXPECT_EQ(t.getOperationString(0.7, 10.0), "10.5 ms");
}

TEST_F(TableFiles, RangeRowsFollowTheEntries)
{
    // The Entry row comes first and the range rows follow it. -90 is row 0, and the range starts
    // at row 1.
    writeFile(L"ranges.xml", R"(<Table Name="Gain">
        <Entry><ValueDouble>-90.0</ValueDouble><ImageIndex>0</ImageIndex><StringValue>Mute</StringValue></Entry>
        <From><Value>-69.25</Value><ImageIndex>1</ImageIndex></From>
        <To><Value>60.25</Value><ImageIndex>519</ImageIndex></To>
        <Step>0.25</Step><ValueType>Double</ValueType>
      </Table>
      <Table Name="Thirds">
        <From><Value>0</Value><ImageIndex>0</ImageIndex></From>
        <To><Value>10</Value><ImageIndex>10</ImageIndex></To>
        <Step>3</Step><ValueType>Long</ValueType>
      </Table>)");
    ASSERT_TRUE(load());

    TableImpl& gain = table("Gain");
    // 1 entry plus 519 range rows gives 520 rows. Row 38 is range row 37, which is -60.
    EXPECT_EQ(gain.rowCount(), 520u);
    EXPECT_EQ(gain.getMaxIndex(), 519);
    EXPECT_EQ(gain.getValueAsDouble(38), -60.0);
    EXPECT_EQ(gain.getIndex(-60.0), 38);
    EXPECT_EQ(gain.getStringValue(-90.0), "Mute");
    // Image 0 from the entry followed by range images 1 to 519 makes each image index equal its
    // row.
    EXPECT_EQ(gain.getImageIndex(519), 519);

    TableImpl& thirds = table("Thirds");
    EXPECT_EQ(thirds.kind(), ValueKind::Long);
    ASSERT_EQ(thirds.rowCount(), 4u);
    const long values[] = {0, 3, 6, 10};
    const long images[] = {0, 1, 5, 10};
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(thirds.getValueAsLong(row), values[row]);
        EXPECT_EQ(thirds.getImageIndex(row), images[row]);
    }
}

struct ShapeCase {
    const char* what;
    const char* element;
    ValueKind kind;
    bool descending;
    std::vector<double> values;
    long maxIndex;
};

// Five rules in one table. Two falling entries make a table descending, but a range with a
// negative step leaves it rising. The first entry's element decides the kind, and later entries
// are read by that kind. Without a maxIndex attribute, getMaxIndex is rows minus one, -1 when
// there are none. A ValueType other than Long or Double adds no rows and raises no error.
const ShapeCase shapeCases[] = {
    {"two falling entries", R"(<Table Name="T"><Entry><ValueLong>0</ValueLong></Entry><Entry><ValueLong>-10</ValueLong></Entry></Table>)",
     ValueKind::Long, true, {0, -10}, 1},
    {"a falling range stays rising",
     R"(<Table Name="T"><From><Value>10</Value><ImageIndex>0</ImageIndex></From><To><Value>0</Value><ImageIndex>2</ImageIndex></To>
        <Step>-5</Step><ValueType>Long</ValueType></Table>)",
     ValueKind::Long, false, {10, 5, 0}, 2},
    {"the first entry decides the kind",
     R"(<Table Name="T"><Entry><ValueDouble>1.5</ValueDouble></Entry><Entry><ValueLong>7</ValueLong><ValueDouble>2.5</ValueDouble></Entry></Table>)",
     ValueKind::Double, false, {1.5, 2.5}, 1},
    {"no rows", R"(<Table Name="T"><Increment>Index</Increment></Table>)", ValueKind::Long, false, {}, -1},
    {"a first entry without value adds no rows", R"(<Table Name="T"><Entry><ImageIndex>3</ImageIndex></Entry></Table>)",
     ValueKind::Long, false, {}, -1},
    {"double range with a shorter last step",
     R"(<Table Name="T"><From><Value>0.0</Value><ImageIndex>0</ImageIndex></From><To><Value>1.0</Value><ImageIndex>3</ImageIndex></To>
        <Step>0.3</Step><ValueType>Double</ValueType></Table>)",
     ValueKind::Double, false, {0.0, 0.3, 0.6, 1.0}, 3},
    {"a range of another value type adds nothing",
     R"(<Table Name="T"><From><Value>0</Value><ImageIndex>0</ImageIndex></From><To><Value>1</Value><ImageIndex>1</ImageIndex></To>
        <Step>1</Step><ValueType>Integer</ValueType></Table>)",
     ValueKind::Long, false, {}, -1},
};

TEST_F(TableFiles, KindDirectionAndRowsOfEachShape)
{
    for (const auto& c : shapeCases) {
        SCOPED_TRACE(c.what);
        // Each case starts without tables, and loadOne overwrites one.xml.
        tables_.clear();
        TableImpl& t = loadOne(c.element);
        EXPECT_EQ(t.kind(), c.kind);
        EXPECT_EQ(t.isDescending(), c.descending);
        EXPECT_EQ(t.getMaxIndex(), c.maxIndex);
        ASSERT_EQ(t.rowCount(), c.values.size());
        // DOUBLE_EQ allows for rounding in repeated 0.3 steps.
        for (unsigned row = 0; row < c.values.size(); ++row) EXPECT_DOUBLE_EQ(t.getValueAsDouble(row), c.values[row]);
    }
}

TEST_F(TableFiles, StringTablesAndValueTablesAreSeparate)
{
    // The duplicate key "k" keeps its first value, unlike tables of one name, where the later one
    // wins. A value of one space is kept. The unknown <Other> element is skipped without an error.
    writeFile(L"strings.xml", R"(<StringTable Name="Units">
        <Entry><Key>k</Key><Value>first</Value></Entry>
        <Entry><Key>k</Key><Value>second</Value></Entry>
        <Entry><Key>space</Key><Value> </Value></Entry>
      </StringTable>
      <Other Name="Ignored"/>)");
    ASSERT_TRUE(load());

    StringTable* units = tables_.getStringTable("Units");
    EXPECT_EQ(units->getName(), "Units");
    EXPECT_EQ(units->getString("k"), "first");
    EXPECT_EQ(units->getString("space"), " ");
    // String tables are counted apart from value tables.
    EXPECT_EQ(tables_.tableCount(), 0u);

    struct Lookup {
        const char* what;
        std::function<void()> call;
        const wchar_t* message;
    };
    // Each failing lookup throws NotFoundException naming what was asked for. A string table's
    // name is not a value table, and "Ignored" never became a table.
    const Lookup lookups[] = {
        {"value table of a string table's name", [&] { tables_.getTable("Units"); }, L"Table 'Units' not found"},
        {"missing string table", [&] { tables_.getStringTable("Ignored"); }, L"Table 'Ignored' not found"},
        {"missing key", [&] { units->getString("none"); }, L"Key 'none' not found"},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.what);
        try {
            lookup.call();
            ADD_FAILURE() << "no exception";
        } catch (const qiro::NotFoundException& e) {
            EXPECT_EQ(e.getMessage(), lookup.message);
        }
    }
}

TEST_F(TableFiles, ALaterFileInCaseInsensitiveOrderReplacesATableOfTheSameName)
{
    const std::string one = R"(<Table Name="T"><Entry><ValueLong>1</ValueLong></Entry></Table>)";
    const std::string two = R"(<Table Name="T"><Entry><ValueLong>1</ValueLong></Entry><Entry><ValueLong>2</ValueLong></Entry></Table>)";
    // Case-insensitive order puts "a.xml" first; a case-sensitive one would put "B.xml" first.
    writeFile(L"B.xml", two);
    // B.xml is written first, so the write order is not what decides the load order.
    writeFile(L"a.xml", one);
    ASSERT_TRUE(load());
    // a.xml (one row) loads first, and B.xml (two rows) then replaces its table.
    EXPECT_EQ(table("T").rowCount(), 2u);

    // Within one file the later element wins too.
    writeFile(L"c.xml", one + two + one);
    // Cleared and reloaded, so all three files are read again.
    tables_.clear();
    ASSERT_TRUE(load());
    EXPECT_EQ(table("T").rowCount(), 1u);
}

TEST_F(TableFiles, AFileThatCannotBeReadIsLoggedOnceAndEndsTheLoading)
{
    struct Case {
        const char* what;
        std::string broken;
        bool namesTable;
    };
    // The first three cases fail the file as a whole, so the entry names no table. The two range
    // cases fail inside table 'X', so the entry names it too.
    const Case cases[] = {
        {"malformed", "<Tables><Table Name=\"X\"></Tables>", false},
        {"another root element", "<?xml version=\"1.0\"?><Tabels/>", false},
        {"empty file", "", false},
        {"range with step 0",
         tablesFile(R"(<Table Name="X"><From><Value>0</Value><ImageIndex>0</ImageIndex></From>
            <To><Value>5</Value><ImageIndex>5</ImageIndex></To><Step>0</Step><ValueType>Long</ValueType></Table>)"),
         true},
        {"range with too many rows",
         tablesFile(R"(<Table Name="X"><From><Value>0</Value><ImageIndex>0</ImageIndex></From>
            <To><Value>1</Value><ImageIndex>5</ImageIndex></To><Step>0.000001</Step><ValueType>Double</ValueType></Table>)"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so earlier files do not carry over. a.xml, b.xml and c.xml
        // load in that order.
        qiro_test::TemporaryDirectory main;
        registry_.settings[L"MainDirectory"] = main.path();
        main.write(L"system\\tables\\a.xml", tablesFile(R"(<Table Name="A"><Entry><ValueLong>1</ValueLong></Entry></Table>)"));
        main.write(L"system\\tables\\b.xml", c.broken);
        main.write(L"system\\tables\\c.xml", tablesFile(R"(<Table Name="C"><Entry><ValueLong>1</ValueLong></Entry></Table>)"));
        tables_.clear();
        log_.entries.clear();

        // The failure is reported by the result, not by an exception.
        EXPECT_FALSE(load());
        ASSERT_EQ(log_.entries.size(), 1u);
        EXPECT_EQ(log_.entries[0].level, 16);
        EXPECT_EQ(log_.entries[0].source, L"Tables");
        // The entry names the rejected file (and the table, where there is one).
        const std::wstring& text = log_.entries[0].text;
        // The full path of the file, in quotes.
        EXPECT_NE(text.find(L"\"" + main.file(L"system\\tables\\b.xml") + L"\""), std::wstring::npos) << qiro::narrow(text);
        EXPECT_EQ(text.find(L"Table 'X'") != std::wstring::npos, c.namesTable) << qiro::narrow(text);
        // Tables read before the broken file stay; later files are not read.
        EXPECT_NO_THROW(tables_.getTable("A"));
        EXPECT_THROW(tables_.getTable("C"), qiro::NotFoundException);
    }
}

TEST_F(TableFiles, OtherErrorsInAFileLeaveTheLoadingNamingFileAndTable)
{
    enum class Kind { NotFound, InvalidArgument };
    struct Case {
        const char* what;
        std::string body;
        Kind kind;
        std::wstring message; // the failure's own message, before the place
        std::wstring place;
    };
    // These failures leave loadTables as exceptions and are not logged. Each message ends with "
    // (<place> in "<path>")". The place counts Table elements from 1, so the nameless one is
    // element 2. A bitmap of 21 characters with a '2' throws std::invalid_argument.
    const Case cases[] = {
        {"unknown operation", R"(<Table Name="T"><Operation>RT60</Operation></Table>)", Kind::NotFound,
         L"Unknown operation in tables", L"table 'T'"},
        {"bitmap of another character",
         R"(<Table Name="T"><Entry><ValueLong>0</ValueLong><LedRingBitmap>100000000000000000002</LedRingBitmap></Entry></Table>)",
         Kind::InvalidArgument, L"", L"table 'T'"},
        // Every entry must carry a value of the table's kind.
        {"entry without a value of the table's kind",
         R"(<Table Name="T"><Entry><ValueLong>0</ValueLong></Entry><Entry><ValueDouble>1</ValueDouble></Entry></Table>)",
         Kind::NotFound, L"XML element \"ValueLong\" not found in element \"Entry\"", L"table 'T'"},
        {"table without a name", R"(<Table Name="A"/><Table/>)", Kind::NotFound,
         L"XML attribute \"Name\" not found on element \"Table\"", L"Table element 2"},
        {"string table entry without a key", R"(<StringTable Name="S"><Entry><Value>v</Value></Entry></StringTable>)",
         Kind::NotFound, L"XML element \"Key\" not found in element \"Entry\"", L"string table 'S'"},
    };
    const std::wstring path = main_.file(L"system\\tables\\a.xml");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // a.xml is overwritten each time and is the only file.
        writeFile(L"a.xml", c.body);
        // For example: (table 'T' in "<main>\system\tables\a.xml").
        const std::wstring place = L" (" + c.place + L" in \"" + path + L"\")";
        try {
            load();
            ADD_FAILURE() << "no exception";
        } catch (const qiro::NotFoundException& e) {
            EXPECT_EQ(c.kind, Kind::NotFound);
            EXPECT_EQ(e.getMessage(), c.message + place);
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(c.kind, Kind::InvalidArgument);
            const std::string what = e.what();
            ASSERT_GE(what.size(), place.size());
            // what() is a narrow string, so only its ending is compared, against the narrowed
            // place.
            EXPECT_EQ(what.substr(what.size() - place.size()), qiro::narrow(place));
        }
    }
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(TableFiles, AMissingFolderLoadsNothing)
{
    // The fixture never creates system\tables, so loading succeeds without tables or log entries.
    EXPECT_TRUE(load());
    EXPECT_EQ(tables_.tableCount(), 0u);
    EXPECT_EQ(tables_.stringTableCount(), 0u);
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(TableFiles, MissingServicesFailTheLoading)
{
    writeFile(L"a.xml", R"(<Table Name="T"/>)");
    // Copies of the registry, each without one plug-in. Either missing plug-in makes loadTables
    // return false, and a.xml is never read.
    qiro_test::FakePlugins withoutLog = registry_;
    withoutLog.plugins.erase(L"MessageLog");
    EXPECT_FALSE(loadTables(&withoutLog, tables_));
    qiro_test::FakePlugins withoutXml = registry_;
    withoutXml.plugins.erase(L"Xml");
    EXPECT_FALSE(loadTables(&withoutXml, tables_));
    EXPECT_EQ(tables_.tableCount(), 0u);
}

TEST_F(TableFiles, ListingMatchesXmlNamesAsWindowsDoes)
{
    main_.write(L"system\\tables\\two.xml", "");
    main_.write(L"system\\tables\\One.XML", "");
    main_.write(L"system\\tables\\notes.txt", "");
    main_.write(L"system\\tables\\sub.xml\\inner.xml", "");
    // One.XML matches despite its case. The folder sub.xml is listed too, but not its inner.xml,
    // and notes.txt is not listed.
    const std::vector<std::wstring> expected = {L"One.XML", L"sub.xml", L"two.xml"};
    EXPECT_EQ(listXmlFiles(tablesFolder(main_.path())), expected);
    EXPECT_TRUE(listXmlFiles(main_.path() + L"\\missing").empty());
    // A path longer than 300 characters gives an empty listing, not an error.
    EXPECT_TRUE(listXmlFiles(main_.path() + L"\\" + std::wstring(300, L'x')).empty());

    std::vector<std::wstring> names = {L"b.xml", L"_x.xml", L"A.xml", L"a2.xml"};
    sortFileNames(names);
    // "A.xml" comes before "a2.xml" because 'A' equals 'a' and '.' (0x2E) is below '2' (0x32).
    // "_x.xml" comes last, as it does when characters compare upper-cased: '_' (0x5F) is above 'B'
    // (0x42).
    const std::vector<std::wstring> sorted = {L"A.xml", L"a2.xml", L"b.xml", L"_x.xml"};
    EXPECT_EQ(names, sorted);
}

TEST_F(TableFiles, TheDemoInstallationLoadsEveryTable)
{
    // Loads the tables folder below the program directory.
    registry_.settings[L"MainDirectory"] = qiro_test::programDirectory();
    ASSERT_TRUE(load());
    EXPECT_TRUE(log_.entries.empty());

    // The signalling tables: value equals row index, one text per row.
    for (const char* name : {"GPIFunctions", "GPOFunctions", "GPIOPolarity", "GPIOEdge", "GPIOChannel", "GPIONone"}) {
        SCOPED_TRACE(name);
        TableImpl& t = table(name);
        ASSERT_GT(t.rowCount(), 0u);
        for (unsigned row = 0; row < t.rowCount(); ++row) {
            EXPECT_EQ(t.getValueAsLong(row), static_cast<long>(row));
            EXPECT_FALSE(t.getValueAsString(row).empty());
        }
    }
    // Row 3 of GPIOChannel has the text "4", and its maxIndex attribute gives 7.
    EXPECT_EQ(table("GPIOChannel").getStringValue(3L), "4");
    EXPECT_EQ(table("GPIOChannel").getMaxIndex(), 7);

    EXPECT_EQ(table("Gain").getValueAsDouble(38), -60.0);
    EXPECT_EQ(table("ReverbMidRT").getOperationString(1.0, 100.0), "100 ms");
    EXPECT_EQ(table("DelayTime").getOperationString(2.0, 600.0), "1.2s");
    // 1024 is bit 10.
    EXPECT_EQ(table("PanLedRing").getLedRingBitmap(2), 1024u);
    EXPECT_EQ(table("CompressorRatio").getMappedValue(3.0), 0.75);
    EXPECT_EQ(table("FilterOctave").getMinIndex(), 1);
    EXPECT_TRUE(table("FilterOctave").isUnknownIncrement());
    EXPECT_TRUE(table("Attenuation").isDescending());
    EXPECT_EQ(tables_.getStringTable("ParameterUnits")->getString("Gain"), "dB");
}

} // namespace
} // namespace tables
