#pragma once

// A resource library for control tests. Every colour name gets a colour of its own (derived
// from the name, or set by the test); fonts are real fonts of a face Wine has; image lists are
// recording lists the test adds by name, and any other name gives null as the real library
// does. Every name asked for is recorded, in order.

#include "qiro/Gdi.h"
#include "qiro/ResourceLibrary.h"
#include "qiro_testkit/RecordingImageList.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qiro_testkit {

class FakeResourceLibrary : public qiro::ResourceLibrary {
public:
    FakeResourceLibrary() = default;
    virtual ~FakeResourceLibrary() = default;

    qiro::ImageList* GetImageList(const std::wstring& name) override;
    COLORREF GetColor(const std::wstring& name) override;
    HFONT GetFont(const std::wstring& name) override;

    void setColour(const std::wstring& name, COLORREF colour) { colours_[name] = colour; }
    // The colour GetColor gives for a name the test did not set (never black or white).
    static COLORREF DerivedColour(const std::wstring& name);
    // A font of the face and height for that name (default: "Liberation Sans", height 13).
    void setFont(const std::wstring& name, const std::wstring& face, int height, bool bold = false);
    RecordingImageList& addImageList(const std::wstring& name, int width, int height, int count, bool is32Bit = true);
    RecordingImageList* imageList(const std::wstring& name);

    const std::vector<std::wstring>& colourNames() const { return colourNames_; }
    const std::vector<std::wstring>& fontNames() const { return fontNames_; }
    const std::vector<std::wstring>& imageListNames() const { return imageListNames_; }
    bool asked(const std::wstring& name) const;
    void clearRecords();

private:
    std::map<std::wstring, COLORREF> colours_;
    std::map<std::wstring, qiro::Font> fonts_;
    std::map<std::wstring, std::unique_ptr<RecordingImageList>> lists_;
    std::vector<std::wstring> colourNames_;
    std::vector<std::wstring> fontNames_;
    std::vector<std::wstring> imageListNames_;
};

} // namespace qiro_testkit
