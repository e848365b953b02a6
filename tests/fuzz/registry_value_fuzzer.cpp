// Any registry value, of any type, size and bytes: the reader never crashes, never reads past its
// data, and never gives a value for data that counts as missing.
#include "registry.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

// A registry that holds the one value the fuzzer made.
class OneValueRegistry : public platform::Registry {
public:
    explicit OneValueRegistry(platform::RegistryValue value) : value_(std::move(value)) {}

    std::optional<platform::RegistryValue> read(platform::RegistryRoot, std::string_view,
                                                std::string_view) override
    {
        return value_;
    }

private:
    platform::RegistryValue value_;
};

void require(bool holds)
{
    // A trap stops the run in any build, whereas assert vanishes under NDEBUG.
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first four bytes become the type and the rest the data; a shorter input cannot fill the
    // type.
    if (size < sizeof(std::uint32_t))
        return 0;
    platform::RegistryValue value;
    std::memcpy(&value.type, data, sizeof value.type);
    value.data.assign(data + sizeof value.type, data + size);
    // The expected bytes are worked out apart from the decoder: one trailing zero is dropped, not
    // more.
    std::string kept(value.data.begin(), value.data.end());
    if (!kept.empty() && kept.back() == 0)
        kept.pop_back();

    // A marker the decoder cannot produce from a number, so a value of another type can be shown
    // to leave the text alone.
    std::string keyVal = "untouched";
    const bool read = platform::decodeRegistryValue(value, keyVal);
    if (value.data.size() > platform::registryBufferSize)
        require(!read);
    if (read && value.type == platform::registryString)
        require(keyVal == kept);
    if (read && value.type == platform::registryNumber) {
        require(kept.size() <= 8);
        std::uint64_t number = 0;
        // Last byte first: 2C 01 gives 1, then 1 * 256 + 44 = 300.
        for (auto byte = kept.rbegin(); byte != kept.rend(); ++byte)
            number = (number << 8) | static_cast<unsigned char>(*byte);
        require(keyVal == (kept.empty() ? std::string() : std::to_string(number)));
    }
    if (read && value.type != platform::registryString && value.type != platform::registryNumber)
        require(keyVal == "untouched");

    // The same value through the whole reader must give the same verdict, and a failed read must
    // clear what the string held before.
    OneValueRegistry registry(value);
    std::string path = "left over";
    const bool found =
        platform::GetKeyValue(registry, platform::RegistryRoot::LocalMachine, "KEY", "VALUE", path);
    require(found == read);
    if (!found)
        require(path.empty());
    return 0;
}
