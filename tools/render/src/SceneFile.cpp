#include "SceneFile.h"

#include "qiro/Text.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace render {

Scene ReadSceneFile(const std::wstring& path)
{
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + qiro::narrow(path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParseScene(qiro::widen(bytes.str()));
}

} // namespace render
