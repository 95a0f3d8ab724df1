#pragma once

// What the overviews' tests read back from the recording image lists: each draw as
// (index, x, y), per list, and every list that drew at all.

#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/RecordingImageList.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace qiro::meters::testing {

struct Drawn {
    int index;
    int x;
    int y;
    bool operator==(const Drawn&) const = default;
};
inline void PrintTo(const Drawn& d, std::ostream* os) { *os << "(" << d.index << " at " << d.x << "," << d.y << ")"; }

using DrawMap = std::map<std::wstring, std::vector<Drawn>>;

// The draws of one list; none for a list the library does not hold.
inline std::vector<Drawn> DrawsOf(qiro_testkit::FakeResourceLibrary& library, const std::wstring& name)
{
    std::vector<Drawn> draws;
    const qiro_testkit::RecordingImageList* list = library.imageList(name);
    if (list == nullptr) return draws;
    for (const qiro_testkit::DrawCall& call : list->calls()) {
        draws.push_back({call.index, static_cast<int>(call.at.x), static_cast<int>(call.at.y)});
    }
    return draws;
}

// Every named list that drew anything, with its draws.
template <class Names>
DrawMap AllDraws(qiro_testkit::FakeResourceLibrary& library, const Names& names)
{
    DrawMap all;
    for (const auto& name : names) {
        std::vector<Drawn> draws = DrawsOf(library, name);
        if (!draws.empty()) all[name] = std::move(draws);
    }
    return all;
}

// Forgets the draws of the named lists.
template <class Names>
void ClearDraws(qiro_testkit::FakeResourceLibrary& library, const Names& names)
{
    for (const auto& name : names) {
        if (qiro_testkit::RecordingImageList* list = library.imageList(name)) list->clear();
    }
}

} // namespace qiro::meters::testing
