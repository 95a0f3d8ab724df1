/*
 * Loads the resource library and lets its reports reach standard error only while Create runs. It
 * then names the image lists that hold no images and notes a load that stopped part way.
 */
#include "ToolResources.h"

#include "Folders.h"
#include "Output.h"

namespace render {

ToolResources::ToolResources()
    : library_([this](const std::wstring& line) {
          if (loading_) Line(Stream::Error) << line;
      })
{
}

bool ToolResources::Load(const std::wstring& folder, const std::wstring& product)
{
    if (const auto problem = ResourceFolderProblem(folder)) {
        Line(Stream::Error) << *problem;
        return false;
    }
    // loading_ brackets Create, so only the reports made during the load reach standard error. The
    // constructor's callback drops any made later.
    loading_ = true;
    const bool complete = library_.Create(folder, product);
    loading_ = false;
    for (const auto& name : library_.ImageListsWithoutImages()) {
        Line(Stream::Error) << "image list \"" << name << "\" holds no images";
    }
    if (!complete) {
        Line(Stream::Error) << "the resources in " << folder
                            << " did not load completely: the files after the one that failed were not read";
    }
    return true;
}

} // namespace render
