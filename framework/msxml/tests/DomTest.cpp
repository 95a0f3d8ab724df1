// The MSXML helper: safe documents, paths of child elements, and COM membership balanced
// whatever apartment the calling thread is in.

#include "msxml/Dom.h"

#include "qiro/Text.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>

#include <thread>

namespace {

// Keyboard A has two Keys elements holding Keys 1 and 2, then 3. Keyboard B's single Key holds
// just a space, which survives only because white space is preserved.
const char* const keyboardFile = R"(<?xml version="1.0" encoding="utf-8"?>
<Keyboards>
  <Keyboard Name="A"><Keys><Key>1</Key><Key>2</Key></Keys><Keys><Key>3</Key></Keys></Keyboard>
  <Keyboard Name="B"><Keys><Key> </Key></Keys></Keyboard>
</Keyboards>)";

// Document cannot be copied; returning the local moves it out.
msxml::Document loaded(const qiro_test::TemporaryDirectory& folder, const std::string& text)
{
    folder.write(L"file.xml", text);
    msxml::Document document;
    document.load(folder.file(L"file.xml"));
    return document;
}

std::vector<std::wstring> texts(const std::vector<msxml::Element>& elements)
{
    std::vector<std::wstring> result;
    for (const auto& element : elements) result.push_back(element.text());
    return result;
}

TEST(MsxmlDom, PathsReachChildElementsInDocumentOrder)
{
    qiro_test::TemporaryDirectory folder;
    const auto document = loaded(folder, keyboardFile);
    const auto root = document.root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.name(), L"Keyboards");
    // Counts only the two Keyboard elements; the line breaks and indentation between them are text
    // nodes and are not counted.
    EXPECT_EQ(root.children().size(), 2u);

    const auto first = root.child(L"Keyboard");
    EXPECT_EQ(first.attribute(L"Name"), std::optional<std::wstring>(L"A"));
    EXPECT_EQ(first.attribute(L"Missing"), std::nullopt);
    // Both Keys elements of A contribute, in document order: 1 and 2 from the first, then 3.
    EXPECT_EQ(texts(first.children(L"Keys/Key")), (std::vector<std::wstring>{L"1", L"2", L"3"}));
    // Three levels deep across both keyboards, so B's lone space comes last as the fourth text.
    EXPECT_EQ(texts(root.children(L"Keyboard/Keys/Key")), (std::vector<std::wstring>{L"1", L"2", L"3", L" "}));

    // Each path either names no existing element or contains an empty component, so every one
    // yields nothing.
    for (const wchar_t* path : {L"Nothing", L"Keys/Nothing", L"", L"Keys//Key", L"/Keys"}) {
        EXPECT_TRUE(first.children(path).empty()) << qiro::narrow(path);
        EXPECT_FALSE(first.child(path));
    }
}

TEST(MsxmlDom, LoadFailuresNameTheFile)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"broken.xml", "<Root><Open></Root>");
    msxml::Document document;
    // The same Document is reused: a malformed file and a file that does not exist must both throw
    // an Error whose message contains the full path.
    for (const std::wstring& path : {folder.file(L"broken.xml"), folder.file(L"absent.xml")}) {
        try {
            document.load(path);
            ADD_FAILURE() << "no failure for a bad file";
        } catch (const msxml::Error& error) {
            EXPECT_NE(error.message().find(path), std::wstring::npos);
        }
    }
}

TEST(MsxmlDom, DocumentTypeDeclarationsAreRefused)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"secret.txt", "secret");
    // External entity, internal entity and external DTD: each must be refused, whether by the
    // parser's ProhibitDTD or by the doctype check after loading.
    const char* const files[] = {
        "<!DOCTYPE Root [<!ENTITY leak SYSTEM \"secret.txt\">]><Root>&leak;</Root>",
        "<!DOCTYPE Root [<!ENTITY word \"hello\">]><Root>&word;</Root>",
        "<!DOCTYPE Root SYSTEM \"absent.dtd\"><Root>a</Root>",
    };
    for (const char* file : files) {
        folder.write(L"dtd.xml", file);
        msxml::Document document;
        EXPECT_THROW(document.load(folder.file(L"dtd.xml")), msxml::Error) << file;
        // Nothing of the refused file stays readable.
        EXPECT_FALSE(document.root()) << file;
    }
}

// Whether the worker thread joins COM before using the helper, and if it does, which apartment it
// joins.
enum class Membership { none, singleThreaded, multithreaded };

// Runs the helper on a thread that first joined as `before` says, and returns what a probing
// join of the same kind then gives (S_FALSE: the thread is still a member).
HRESULT apartmentAfterUse(Membership before)
{
    const DWORD kind = before == Membership::singleThreaded ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED;
    HRESULT probe = E_FAIL;
    std::thread worker([&] {
        // member is true only when the thread's own join succeeded, so the thread undoes exactly
        // that join at the end.
        const bool member = before != Membership::none && SUCCEEDED(CoInitializeEx(nullptr, kind));
        {
            // Scoped so the document, its elements and their Apartment objects are gone before the
            // probe runs.
            qiro_test::TemporaryDirectory folder;
            const auto document = loaded(folder, keyboardFile);
            const auto keys = document.root().children(L"Keyboard/Keys/Key");
            EXPECT_EQ(keys.size(), 4u);
        }
        // S_OK means the thread had left COM and has now joined again, so the probe is undone at
        // once. S_FALSE means the thread is still a member. An apartment of the other kind would
        // give RPC_E_CHANGED_MODE.
        probe = CoInitializeEx(nullptr, kind);
        if (SUCCEEDED(probe)) CoUninitialize();
        if (member) CoUninitialize();
    });
    worker.join();
    return probe;
}

TEST(MsxmlDom, LeavesTheCallersApartmentAsItWas)
{
    // A thread without COM is left without it; a member of either apartment stays a member.
    EXPECT_EQ(apartmentAfterUse(Membership::none), S_OK);
    // Here the helper's multithreaded join gets RPC_E_CHANGED_MODE, so it never joins and must not
    // leave. The thread's single-threaded membership remains, and the probe returns S_FALSE.
    EXPECT_EQ(apartmentAfterUse(Membership::singleThreaded), S_FALSE);
    // The helper's joins return S_FALSE here and are still balanced by their own CoUninitialize,
    // leaving the thread's first join in place.
    EXPECT_EQ(apartmentAfterUse(Membership::multithreaded), S_FALSE);
}

} // namespace
