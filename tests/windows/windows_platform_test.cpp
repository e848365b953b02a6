// The registry reader, the file test and the launcher on a real Windows API (Wine): values the
// test writes under HKEY_LOCAL_MACHINE and reads back, and the launcher starting exactly the file
// those values name.
#include "local_clock.h"
#include "registry.h"
#include "system_platform.h"

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::RegistryRoot;

constexpr const char* testKey = "SOFTWARE\\BafikTest";

void setValue(const std::string& key, const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY handle = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &handle, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(handle, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(handle);
}

void setText(const std::string& key, const char* name, const std::string& text)
{
    setValue(key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void deleteKey(const std::string& key) { RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str()); }

class WindowsRegistry : public ::testing::Test {
protected:
    void SetUp() override { deleteKey(testKey); }
    void TearDown() override { deleteKey(testKey); }

    bool read(const char* value, std::string& text, const std::string& key = testKey)
    {
        return platform::GetKeyValue(registry, RegistryRoot::LocalMachine, key, value, text);
    }

    platform::SystemRegistry registry;
};

TEST_F(WindowsRegistry, ReadsEveryKindOfValueTheTestWrote)
{
    setValue(testKey, "withZero", REG_SZ, "C:\\tool.exe", 12);
    setValue(testKey, "withoutZero", REG_SZ, "C:\\tool.exe", 11);
    const unsigned char number[] = {0x05, 0x01, 0x00, 0x00};
    setValue(testKey, "number", REG_DWORD, number, 4);
    const unsigned char binary[] = {0xDE, 0xAD, 0xBE, 0xEF};
    setValue(testKey, "binary", REG_BINARY, binary, 4);
    setValue(testKey, "expandable", REG_EXPAND_SZ, "%SystemRoot%", 13);
    setValue(testKey, "empty", REG_SZ, "", 0);
    const std::string full(1023, 'x');
    setText(testKey, "fits", full);
    const std::string tooLong(3000, 'y');
    setText(testKey, "tooLong", tooLong);

    const std::pair<const char*, std::string> readBack[] = {
        {"withZero", "C:\\tool.exe"},
        {"withoutZero", "C:\\tool.exe"},
        {"number", "261"},
        // Values of other types count as read and leave the text as it was: empty here.
        {"binary", ""},
        {"expandable", ""},
        {"empty", ""},
        {"fits", full},
    };
    for (const auto& [name, expected] : readBack) {
        std::string text;
        EXPECT_TRUE(read(name, text)) << name;
        EXPECT_EQ(text, expected) << name;
    }
    std::string text = "left over";
    EXPECT_FALSE(read("tooLong", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(read("missing", text));
    EXPECT_FALSE(read("PATH", text, std::string(testKey) + "\\NoSuchKey"));
}

// A standard user may only read HKEY_LOCAL_MACHINE: a key that allows nothing but reading must
// still be read.
TEST_F(WindowsRegistry, AKeyThatAllowsOnlyReadingIsStillRead)
{
    const std::string key = std::string(testKey) + "\\ReadOnly";
    setText(key, "PATH", "C:\\tool.exe");
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(
        "D:P(A;;KR;;;WD)", SDDL_REVISION_1, &descriptor, nullptr));
    HKEY handle = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, WRITE_DAC, &handle), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeySecurity(handle, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
    RegCloseKey(handle);
    LocalFree(descriptor);

    std::string text;
    EXPECT_TRUE(read("PATH", text, key));
    EXPECT_EQ(text, "C:\\tool.exe");
}

// The launcher runs with the real key names, pointed at the test's own files in the test's own
// Wine prefix.
class WindowsLauncher : public ::testing::Test {
protected:
    static constexpr const char* firstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    static constexpr const char* secondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

    void SetUp() override
    {
        clearValues();
        // Under a folder with a space, so a path split at its first space names C:\Program.exe.
        folder = fs::path("C:\\Program Files") / "bafik launcher test";
        fs::remove_all(folder);
        fs::create_directories(folder / "Tools Folder");
        planted = "C:\\Program.exe";
        fs::remove(planted);
        fs::remove(planted.string() + ".ran");
    }

    // A started tool may still be running, and a running program's file cannot be removed.
    void TearDown() override
    {
        clearValues();
        for (int tries = 0; tries < 100; ++tries) {
            std::error_code error;
            fs::remove_all(folder, error);
            fs::remove(planted, error);
            fs::remove(planted.string() + ".ran", error);
            if (!fs::exists(folder) && !fs::exists(planted))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    void clearValues()
    {
        for (auto [key, value] : {std::pair{firstKey, "PATH"}, std::pair{secondKey, "MSINFO"}}) {
            HKEY handle = nullptr;
            if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_SET_VALUE, &handle)
                == ERROR_SUCCESS) {
                RegDeleteValueA(handle, value);
                RegCloseKey(handle);
            }
        }
    }

    // A copy of the marker program at this path.
    fs::path tool(const fs::path& path)
    {
        fs::copy_file(markerProgram(), path, fs::copy_options::overwrite_existing);
        return path;
    }

    static fs::path markerProgram()
    {
        char self[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, self, MAX_PATH);
        return fs::path(self).parent_path() / "marker_program.exe";
    }

    // The command line the tool at this path was started with.
    static std::string commandLine(const fs::path& path)
    {
        std::ifstream file(path.string() + ".ran");
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static bool ran(const fs::path& path, int waitMilliseconds = 5000)
    {
        for (int waited = 0; waited < waitMilliseconds; waited += 20) {
            if (fs::exists(path.string() + ".ran"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool start() { return platform::StartSysInfo(registry, files); }

    fs::path folder;
    fs::path planted;
    platform::SystemRegistry registry;
    platform::SystemProgramFiles files;
};

TEST_F(WindowsLauncher, TheFirstValueStartsExactlyItsFileAndReturnsAtOnce)
{
    const fs::path target = tool(folder / "Tools Folder" / "info tool.exe");
    tool(planted);
    setText(firstKey, "PATH", target.string());

    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(start());
    // The tool stays for 1.5 s: the launcher does not wait for it.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1000));
    EXPECT_TRUE(ran(target));
    // The tool gets its own path as its command line, quoted, as Windows' shell would start it.
    EXPECT_EQ(commandLine(target), '"' + target.string() + '"');
    // A path with spaces, read as a command line, would have started C:\Program.exe.
    EXPECT_FALSE(ran(planted, 300));
}

TEST_F(WindowsLauncher, AFirstValueWithoutExeStartsThatFileAndNoOther)
{
    const fs::path target = tool(folder / "Tools Folder" / "info tool");
    const fs::path withExe = tool(folder / "Tools Folder" / "info tool.exe");
    setText(firstKey, "PATH", target.string());

    EXPECT_TRUE(start());
    EXPECT_TRUE(ran(target));
    // A command line naming a file without an extension would have had ".exe" added.
    EXPECT_FALSE(ran(withExe, 300));
}

TEST_F(WindowsLauncher, AFirstValueNamingAFolderOrNothingFails)
{
    setText(secondKey, "MSINFO", (folder / "Tools Folder").string());
    tool(folder / "Tools Folder" / "MSINFO32.EXE");
    for (const fs::path& path : {folder / "Tools Folder", folder / "missing.exe"}) {
        setText(firstKey, "PATH", path.string());
        EXPECT_FALSE(start()) << path;
    }
    // The second value is not tried once the first was read.
    EXPECT_FALSE(ran(folder / "Tools Folder" / "MSINFO32.EXE", 300));
}

TEST_F(WindowsLauncher, TheSecondValueIsAFolderThatMustHoldTheTool)
{
    setText(secondKey, "MSINFO", (folder / "Tools Folder").string());
    EXPECT_FALSE(start());

    const fs::path target = tool(folder / "Tools Folder" / "MSINFO32.EXE");
    EXPECT_TRUE(start());
    EXPECT_TRUE(ran(target));
}

TEST_F(WindowsLauncher, NothingToFindWithoutEitherValue) { EXPECT_FALSE(start()); }

TEST(WindowsFiles, OnlyOrdinaryFilesCount)
{
    platform::SystemProgramFiles files;
    const fs::path folder = fs::temp_directory_path() / "bafik files test";
    fs::create_directories(folder);
    const fs::path file = folder / "file.txt";
    {
        std::ofstream(file) << "x";
    }
    const fs::path hidden = folder / "hidden.txt";
    {
        std::ofstream(hidden) << "x";
    }
    SetFileAttributesA(hidden.string().c_str(), FILE_ATTRIBUTE_HIDDEN);

    EXPECT_TRUE(files.isOrdinaryFile(file.string()));
    EXPECT_FALSE(files.isOrdinaryFile(hidden.string()));
    EXPECT_FALSE(files.isOrdinaryFile(folder.string()));
    EXPECT_FALSE(files.isOrdinaryFile((folder / "missing").string()));
    SetFileAttributesA(hidden.string().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(folder);
}

TEST(WindowsClock, WritesTheTimeWithSecondsAndTheDateFromTheSystemsFormats)
{
    const std::string time = platform::localTimeText();
    const std::string date = platform::localDateText();
    EXPECT_EQ(std::count(time.begin(), time.end(), ':'), 2) << time;
    EXPECT_TRUE(std::any_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << date;
    EXPECT_NE(time.find_first_of("0123456789"), std::string::npos);
}

} // namespace
