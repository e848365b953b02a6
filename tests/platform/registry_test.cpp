// The registry reader turns a value's bytes into text, and the launcher tries the two values
// in their order, starting nothing but the file they name.
#include "registry.h"
#include "system_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using platform::RegistryValue;

// The decoding cases hand a type number and raw bytes to decodeRegistryValue and check whether it
// succeeds and what text it gives. The launcher cases fill an in-memory registry and file list,
// run StartSysInfo, and then read what the fakes recorded. That shows which values were asked for,
// in what order, and which paths were looked at or launched, besides the result itself. Fake
// registry entries are found by key and value name joined with a bar, and files by their exact
// path.
struct DecodeCase {
    const char* name;
    RegistryValue value;
    bool read;
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of a dump of its bytes.
void PrintTo(const DecodeCase& decode, std::ostream* out) { *out << decode.name; }

// Zeros inside the view are kept, but a plain literal converts to a view that ends at its first
// zero. Rows that need zeros in their data therefore give the length themselves, as with the 14
// that counts 13 characters and one zero.
std::vector<unsigned char> bytes(std::string_view text) { return {text.begin(), text.end()}; }

class DecodeRegistryValue : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRegistryValue, GivesTheValuesText)
{
    std::string keyVal;
    EXPECT_EQ(platform::decodeRegistryValue(GetParam().value, keyVal), GetParam().read);
    // The text is compared only after a successful read, so the empty text in the failing rows
    // claims nothing about the output.
    if (GetParam().read) {
        EXPECT_EQ(keyVal, GetParam().text);
    }
}

// The longest string the cases expect to be accepted. One more character makes the read fail
// instead of cutting the text short.
const std::string longPath(1024, 'x');

// Type 1 is decoded as a string and type 4 as an unsigned number with its lowest byte first: 05 01
// 00 00 is 5 + 1 * 256 = 261. A number of no bytes, or of a single zero byte, gives empty text and
// not "0". Types 2 and 3 also count as read but give empty text, which the launcher case with a
// first value of another type builds on.
INSTANTIATE_TEST_SUITE_P(
    Values, DecodeRegistryValue,
    ::testing::Values(
        DecodeCase{"stringWithItsZero",
                   {1, bytes(std::string_view("C:\\msinfo.exe\0", 14))},
                   true,
                   "C:\\msinfo.exe"},
        DecodeCase{"stringWithoutItsZero", {1, bytes("C:\\msinfo.exe")}, true, "C:\\msinfo.exe"},
        // Only the last zero goes: one in the middle stays part of the data.
        DecodeCase{"stringWithTwoZeros",
                   {1, bytes(std::string_view("ab\0\0", 4))},
                   true,
                   std::string("ab\0", 3)},
        DecodeCase{"emptyString", {1, {}}, true, ""},
        DecodeCase{"numberInStoredOrder", {4, {0x05, 0x01, 0x00, 0x00}}, true, "261"},
        DecodeCase{"numberWithItsTopBitSet", {4, {0xFF, 0xFF, 0xFF, 0xFF}}, true, "4294967295"},
        DecodeCase{"numberOfOneByte", {4, {0x2A}}, true, "42"},
        DecodeCase{"emptyNumber", {4, {}}, true, ""},
        DecodeCase{"numberOfOnlyItsZero", {4, {0x00}}, true, ""},
        // Eight bytes are the longest number there is.
        DecodeCase{"numberOfEightBytes",
                   {4, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
                   true,
                   "578437695752307201"},
        DecodeCase{"numberTooLongToBeOne", {4, std::vector<unsigned char>(9, 0x11)}, false, ""},
        DecodeCase{"expandableStringIsAnotherType", {2, bytes("%SystemRoot%")}, true, ""},
        DecodeCase{"binaryIsAnotherType", {3, {0xDE, 0xAD}}, true, ""},
        DecodeCase{"exactlyTheBuffer", {1, bytes(longPath)}, true, longPath},
        DecodeCase{"overTheBuffer", {1, bytes(longPath + "y")}, false, ""}),
    [](const auto& decode) { return std::string(decode.param.name); });

// Registry values by key and name; every read is recorded.
class FakeRegistry : public platform::Registry {
public:
    std::optional<RegistryValue> read(platform::RegistryRoot, std::string_view key,
                                      std::string_view value) override
    {
        // Recorded before the lookup, so that reads which find nothing are seen too. The same
        // joined string then serves as the map key, which lets tests compare the records directly
        // with firstValue and secondValue. The root is left out of both.
        reads.push_back(std::string(key) + "|" + std::string(value));
        const auto found = values.find(reads.back());
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }

    std::map<std::string, RegistryValue> values;
    std::vector<std::string> reads;
};

class FakeProgramFiles : public platform::ProgramFiles {
public:
    bool isOrdinaryFile(const std::string& path) override
    {
        tested.push_back(path);
        // Being in the map is what counts. The bool stored there is not looked at, so an entry set
        // to false would still be a file.
        return files.count(path) > 0;
    }
    // Does not touch the list of tested paths, so a test can tell a launch after a look from one
    // without. A path that is not in the map is still recorded, but the launch fails.
    bool launch(const std::string& path) override
    {
        launched.push_back(path);
        return files.count(path) > 0;
    }

    std::map<std::string, bool> files;
    std::vector<std::string> tested;
    std::vector<std::string> launched;
};

const std::string firstValue = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO|PATH";
const std::string secondValue = "SOFTWARE\\Microsoft\\Shared Tools Location|MSINFO";

// Builds a string value as the registry usually stores it, type 1 with a closing zero, which the
// decoder takes off again.
RegistryValue text(const std::string& value)
{
    std::vector<unsigned char> data(value.begin(), value.end());
    data.push_back(0);
    return {1, data};
}

// The registry is empty, so the read fails. The text put in beforehand shows that the output is
// cleared and not merely left alone.
TEST(GetKeyValue, EmptiesTheValueWhenItIsNotRead)
{
    FakeRegistry registry;
    std::string keyVal = "left over";
    EXPECT_FALSE(
        platform::GetKeyValue(registry, platform::RegistryRoot::LocalMachine, "A", "B", keyVal));
    EXPECT_EQ(keyVal, "");
}

// The launcher against a registry and files the test writes down.
class StartSysInfo : public ::testing::Test {
protected:
    // The qualification is needed because the fixture has the same name as the function, and
    // inside the class the bare name means the class.
    bool start() { return platform::StartSysInfo(registry, files); }

    FakeRegistry registry;
    FakeProgramFiles files;
};

TEST_F(StartSysInfo, TheFirstValueNamesTheToolAndIsLaunchedWithoutALook)
{
    registry.values[firstValue] = text("C:\\Program Files\\Tools\\msinfo32.exe");
    files.files["C:\\Program Files\\Tools\\msinfo32.exe"] = true;

    EXPECT_TRUE(start());
    EXPECT_EQ(registry.reads, std::vector<std::string>{firstValue});
    EXPECT_TRUE(files.tested.empty());
    EXPECT_EQ(files.launched, std::vector<std::string>{"C:\\Program Files\\Tools\\msinfo32.exe"});
}

// The second value and its file would make a launch succeed, so the failure shows that a first
// value which was read settles the matter, even when its launch fails.
TEST_F(StartSysInfo, AFirstValueThatNamesNothingFailsWithoutTryingTheSecond)
{
    registry.values[firstValue] = text("C:\\nothing.exe");
    registry.values[secondValue] = text("C:\\Tools");
    files.files["C:\\Tools\\MSINFO32.EXE"] = true;

    EXPECT_FALSE(start());
    EXPECT_EQ(registry.reads, std::vector<std::string>{firstValue});
}

// The value is read successfully but decodes to empty text. The launcher therefore does not move
// on to the second value, and it passes the empty path to launch, which fails because no such file
// is listed.
TEST_F(StartSysInfo, AFirstValueOfAnotherTypeLaunchesNothingThatExists)
{
    registry.values[firstValue] = {3, {1, 2, 3}};

    EXPECT_FALSE(start());
    EXPECT_EQ(files.launched, std::vector<std::string>{""});
}

// The second value names only a folder, so the tool's file name is appended to it. The expected
// reads also fix the order, first value before second.
TEST_F(StartSysInfo, WithoutTheFirstTheToolIsLookedForInTheSecondsFolder)
{
    registry.values[secondValue] = text("C:\\Program Files\\Common Files\\MSInfo");
    files.files["C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"] = true;

    EXPECT_TRUE(start());
    EXPECT_EQ(registry.reads, (std::vector<std::string>{firstValue, secondValue}));
    EXPECT_EQ(files.launched,
              std::vector<std::string>{"C:\\Program Files\\Common Files\\MSInfo\\MSINFO32.EXE"});
}

// On this path the file is looked for before it is launched, so a missing tool leaves one tested
// path and no launch at all.
TEST_F(StartSysInfo, FailsWhenTheFolderHoldsNoTool)
{
    registry.values[secondValue] = text("C:\\Empty");

    EXPECT_FALSE(start());
    EXPECT_EQ(files.tested, std::vector<std::string>{"C:\\Empty\\MSINFO32.EXE"});
    EXPECT_TRUE(files.launched.empty());
}

TEST_F(StartSysInfo, FailsWhenNeitherValueIsThere)
{
    EXPECT_FALSE(start());
    EXPECT_TRUE(files.launched.empty());
}

// The exception has to be caught inside StartSysInfo and turned into false. If it escaped,
// GoogleTest would report the test as failed. The override may be private because the call goes
// through the base class.
TEST(StartSysInfoOnError, IsAFailureNotACrash)
{
    class ThrowingRegistry : public platform::Registry {
        std::optional<RegistryValue> read(platform::RegistryRoot, std::string_view,
                                          std::string_view) override
        {
            throw std::runtime_error("broken");
        }
    } registry;
    FakeProgramFiles files;
    EXPECT_FALSE(platform::StartSysInfo(registry, files));
}

} // namespace
