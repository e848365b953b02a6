// The system's own registry, file test and launch: without a Windows registry every read fails,
// so the launcher says the tool is not there; the launch starts exactly the file it is given.
#include "system_platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#ifndef _WIN32

namespace {

namespace fs = std::filesystem;

class SystemProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("bafik-platform-" + std::to_string(::getpid()));
        fs::create_directories(folder / "with space");
    }
    void TearDown() override { fs::remove_all(folder); }

    // A program that leaves a marker beside itself, so the test sees that exactly it ran.
    fs::path program(const fs::path& path)
    {
        std::ofstream(path) << "#!/bin/sh\ntouch \"$0.ran\"\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    bool ran(const fs::path& path)
    {
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(path.string() + ".ran"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    fs::path folder;
    platform::SystemProgramFiles files;
};

TEST(SystemRegistry, ReadsNothingWithoutAWindowsRegistry)
{
    platform::SystemRegistry registry;
    EXPECT_FALSE(registry.read(platform::RegistryRoot::LocalMachine,
                               "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"));
    platform::SystemProgramFiles files;
    EXPECT_FALSE(platform::StartSysInfo(registry, files));
}

TEST_F(SystemProgramFilesTest, OnlyOrdinaryFilesCount)
{
    const fs::path file = program(folder / "tool");
    const fs::path hidden = program(folder / ".tool");
    EXPECT_TRUE(files.isOrdinaryFile(file.string()));
    EXPECT_FALSE(files.isOrdinaryFile(hidden.string()));
    EXPECT_FALSE(files.isOrdinaryFile(folder.string()));
    EXPECT_FALSE(files.isOrdinaryFile((folder / "missing").string()));
    EXPECT_FALSE(files.isOrdinaryFile(""));
}

TEST_F(SystemProgramFilesTest, LaunchesExactlyTheNamedFileSpacesIncluded)
{
    // A shorter program that a shell would find first, were the path ever split at its space.
    const fs::path decoy = program(folder / "with");
    const fs::path tool = program(folder / "with space" / "tool");
    EXPECT_TRUE(files.launch(tool.string()));
    EXPECT_TRUE(ran(tool));
    EXPECT_FALSE(fs::exists(decoy.string() + ".ran"));
}

TEST_F(SystemProgramFilesTest, AFolderOrNothingIsNotLaunched)
{
    EXPECT_FALSE(files.launch(folder.string()));
    EXPECT_FALSE(files.launch((folder / "missing").string()));
    EXPECT_FALSE(files.launch(""));
}

} // namespace

#endif
