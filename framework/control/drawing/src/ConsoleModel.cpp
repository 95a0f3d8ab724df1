/*
 * Maps a console model name to its ConsoleModel value through one fixed table. IsConsoleModel
 * builds on that lookup to ask whether a name belongs to a given set of models.
 */
#include "qiro/drawing/ConsoleModel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qiro::drawing {

namespace {

constexpr std::array<std::pair<const wchar_t*, ConsoleModel>, 11> kModels{{
    {L"Ky1", ConsoleModel::Ky1},
    {L"Ky2", ConsoleModel::Ky2},
    {L"Ky2h", ConsoleModel::Ky2h},
    {L"Ky2k", ConsoleModel::Ky2k},
    {L"Ky3k", ConsoleModel::Ky3k},
    {L"Ky4", ConsoleModel::Ky4},
    {L"Ky4h", ConsoleModel::Ky4h},
    {L"Ky5k", ConsoleModel::Ky5k},
    {L"Ky6", ConsoleModel::Ky6},
    {L"Ky6h", ConsoleModel::Ky6h},
    {L"Ky7k", ConsoleModel::Ky7k},
}};

} // namespace

std::optional<ConsoleModel> ConsoleModelOf(const std::wstring& text)
{
    for (const auto& [name, model] : kModels) {
        // The comparison is exact and case sensitive. An unknown name gives nullopt.
        if (text == name) return model;
    }
    return std::nullopt;
}

bool IsConsoleModel(const std::wstring& text, std::initializer_list<ConsoleModel> models)
{
    const std::optional<ConsoleModel> model = ConsoleModelOf(text);
    // A name that is not in the table never matches, even when the model list is empty.
    return model && std::find(models.begin(), models.end(), *model) != models.end();
}

} // namespace qiro::drawing
