#include "SceneFile.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

namespace render {
namespace {

TEST(SceneFile, ReadsTheSceneOrSaysItCannotRead)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"one.scene", "size 20 10\ninitialise\ndraw\n");
    const Scene scene = ReadSceneFile(folder.file(L"one.scene"));
    EXPECT_EQ(scene.width, 20);
    EXPECT_EQ(scene.height, 10);
    EXPECT_EQ(scene.drawCount(), 1);
    // A missing file is its own fault, not an empty scene without a size.
    try {
        ReadSceneFile(folder.file(L"missing.scene"));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const SceneError& error) {
        ADD_FAILURE() << "read as an empty scene: " << error.what();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot read"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace render
