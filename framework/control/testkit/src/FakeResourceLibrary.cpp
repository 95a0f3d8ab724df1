/*
 * Answers the three resource requests from maps the test fills, recording each name in its own
 * list before looking it up, so a name is recorded even when it yields a default or null. Colours
 * fall back to DerivedColour, fonts to a default font made once per name and kept, image lists to
 * null. clearRecords empties only the records and leaves colours, fonts and lists in place.
 */
#include "qiro_testkit/FakeResourceLibrary.h"

#include <algorithm>

namespace qiro_testkit {

namespace {
qiro::Font MakeFont(const std::wstring& face, int height, bool bold)
{
    return qiro::Font(CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                  face.c_str()));
}
} // namespace

COLORREF FakeResourceLibrary::DerivedColour(const std::wstring& name)
{
    // FNV-1a over each wide character's value, so a name always derives the same colour.
    std::uint32_t hash = 2166136261u;
    for (wchar_t c : name) {
        hash ^= static_cast<std::uint32_t>(c);
        hash *= 16777619u;
    }
    // Channels kept within 16..239, so no name looks like black, white or a pure grey edge.
    auto channel = [](std::uint32_t v) { return static_cast<int>(16 + v % 224); };
    // Each channel is the whole shifted hash modulo 224 plus 16: a remainder of 0 gives 16 and one
    // of 223 gives 239.
    return RGB(channel(hash), channel(hash >> 8), channel(hash >> 16));
}

COLORREF FakeResourceLibrary::GetColor(const std::wstring& name)
{
    colourNames_.push_back(name);
    const auto found = colours_.find(name);
    return found != colours_.end() ? found->second : DerivedColour(name);
}

HFONT FakeResourceLibrary::GetFont(const std::wstring& name)
{
    fontNames_.push_back(name);
    auto found = fonts_.find(name);
    // The first ask for a name makes and stores the default font; later asks for that name get the
    // same HFONT until setFont replaces it.
    if (found == fonts_.end()) found = fonts_.emplace(name, MakeFont(L"Liberation Sans", 13, false)).first;
    return found->second.get();
}

qiro::ImageList* FakeResourceLibrary::GetImageList(const std::wstring& name)
{
    imageListNames_.push_back(name);
    // Names never added give null, yet are still recorded.
    return imageList(name);
}

void FakeResourceLibrary::setFont(const std::wstring& name, const std::wstring& face, int height, bool bold)
{
    fonts_[name] = MakeFont(face, height, bold);
}

RecordingImageList& FakeResourceLibrary::addImageList(const std::wstring& name, int width, int height, int count,
                                                        bool is32Bit)
{
    // The base colour comes from the name, so lists under different names are painted in different
    // colours unless their hashes happen to agree.
    auto list = std::make_unique<RecordingImageList>(width, height, count, is32Bit, DerivedColour(name));
    RecordingImageList& result = *list;
    // Adding under an existing name replaces the earlier list; the returned reference holds as
    // long as this list stays in the map.
    lists_[name] = std::move(list);
    return result;
}

RecordingImageList* FakeResourceLibrary::imageList(const std::wstring& name)
{
    const auto found = lists_.find(name);
    return found != lists_.end() ? found->second.get() : nullptr;
}

bool FakeResourceLibrary::asked(const std::wstring& name) const
{
    auto in = [&name](const std::vector<std::wstring>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return in(colourNames_) || in(fontNames_) || in(imageListNames_);
}

void FakeResourceLibrary::clearRecords()
{
    colourNames_.clear();
    fontNames_.clear();
    imageListNames_.clear();
}

} // namespace qiro_testkit
