/*
 * Turns keyboard.xml into layout records in two stages. readKeyboardFile collects the LastKeyboard
 * and NextKeyboard scan-code sets and one description per Keyboard element. selectLayouts then
 * converts each description with buildLayout into per-level text lists and keeps only a consistent
 * set. Each dropped layout, and an empty result, adds a message to problems instead of throwing.
 */
#include "KeyboardLayouts.h"

#include "xml/Xml.h"

namespace keyboard {

namespace {

// Each matching node's value is read as a long; the set drops duplicate codes and keeps them
// sorted, not in file order.
std::set<long> readScanCodes(xml::Node& root, const char* path)
{
    std::set<long> codes;
    const auto nodes = root.getNodes(path);
    for (unsigned i = 0; i < nodes->getCount(); ++i) codes.insert(nodes->getNode(i)->getValueAsLong());
    return codes;
}

// A missing Name leaves the name empty, and a missing ScanCode leaves a key's code at 0.
LayoutDescription readLayout(xml::Node& element)
{
    LayoutDescription layout;
    if (element.hasNode("Name")) layout.name = element.getNode("Name")->getValue();
    const auto keys = element.getNodes("Keys/Key");
    for (unsigned i = 0; i < keys->getCount(); ++i) {
        const auto keyElement = keys->getNode(i);
        LayoutDescription::Key key;
        if (keyElement->hasNode("ScanCode")) key.scanCode = keyElement->getNode("ScanCode")->getValueAsLong();
        const auto values = keyElement->getNodes("Values/Value");
        for (unsigned j = 0; j < values->getCount(); ++j) key.values.push_back(values->getNode(j)->getValue());
        layout.keys.push_back(std::move(key));
    }
    return layout;
}

std::wstring counted(std::size_t count, const wchar_t* noun)
{
    // Gives e.g. "1 key", "0 keys" or "3 levels".
    return std::to_wstring(count) + L" " + noun + (count == 1 ? L"" : L"s");
}

} // namespace

KeyboardLayoutRecord buildLayout(const LayoutDescription& description)
{
    KeyboardLayoutRecord record;
    record.name = description.name;
    const std::size_t levelCount = description.keys.empty() ? 0 : description.keys.front().values.size();
    record.levels.resize(levelCount);
    for (const auto& key : description.keys) {
        record.scanCodes.push_back(key.scanCode);
        for (std::size_t level = 0; level < levelCount; ++level) {
            record.levels[level].push_back(level < key.values.size() ? key.values[level] : std::wstring());
        }
    }
    return record;
}

LayoutSelection selectLayouts(const std::vector<LayoutDescription>& descriptions)
{
    LayoutSelection selection;
    for (const auto& description : descriptions) {
        // Only kept layouts are checked, so a layout dropped for being empty does not block a
        // later one of the same name.
        if (selection.layouts.count(description.name) != 0) {
            selection.problems.push_back(L"Layout '" + description.name + L"' appears twice; the second is dropped");
            continue;
        }
        KeyboardLayoutRecord record = buildLayout(description);
        // keyCount() is 0 when there are no keys or when the first key has no values.
        if (record.keyCount() == 0) {
            selection.problems.push_back(L"Layout '" + description.name + L"' has no key or no value; dropped");
            continue;
        }
        selection.layouts.emplace(description.name, std::move(record));
    }
    if (selection.layouts.empty()) {
        selection.problems.push_back(L"keyboard.xml holds no usable layout");
        return selection;
    }
    // The reference is the map's first entry, the smallest name, not the first layout in the file;
    // erase returns the next iterator, so the loop advances only on a kept layout.
    const KeyboardLayoutRecord& reference = selection.layouts.begin()->second;
    for (auto it = std::next(selection.layouts.begin()); it != selection.layouts.end();) {
        const KeyboardLayoutRecord& record = it->second;
        if (record.keyCount() != reference.keyCount() || record.levelCount() != reference.levelCount()) {
            selection.problems.push_back(L"Layout '" + record.name + L"' has " + counted(record.keyCount(), L"key") +
                                         L" and " + counted(record.levelCount(), L"level") + L", '" + reference.name +
                                         L"' has " + counted(reference.keyCount(), L"key") + L" and " +
                                         counted(reference.levelCount(), L"level") + L"; dropped");
            it = selection.layouts.erase(it);
        } else {
            ++it;
        }
    }
    return selection;
}

KeyboardFile readKeyboardFile(xml::Node& root)
{
    KeyboardFile file;
    file.lastKeyboardScanCodes = readScanCodes(root, "LastKeyboard/ScanCode");
    file.nextKeyboardScanCodes = readScanCodes(root, "NextKeyboard/ScanCode");
    const auto layouts = root.getNodes("Keyboard");
    for (unsigned i = 0; i < layouts->getCount(); ++i) file.layouts.push_back(readLayout(*layouts->getNode(i)));
    return file;
}

} // namespace keyboard
