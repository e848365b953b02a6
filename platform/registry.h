// Reading one value of the system registry as text: the registry's calls behind an interface,
// and the handling of the value's bytes apart from them, so that it can be tested anywhere.
#pragma once

#include "interface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegistryRoot { LocalMachine };

// What a value query hands back: its type and the bytes of its data.
struct RegistryValue {
    std::uint32_t type = 0;
    std::vector<unsigned char> data;
};

inline constexpr std::uint32_t registryString = 1;
inline constexpr std::uint32_t registryNumber = 4;
// A value whose data is longer than this counts as missing.
inline constexpr std::size_t registryBufferSize = 1024;

class Registry : public common::Interface {
public:
    // Nothing when the key cannot be opened for reading, the value is missing or its data does
    // not fit the buffer.
    virtual std::optional<RegistryValue> read(RegistryRoot root, std::string_view key,
                                              std::string_view value) = 0;
};

// The value as text: a string as it is (in the system's ANSI code page), a number in decimal.
// A value of another type counts as read and leaves keyVal as it was.
bool decodeRegistryValue(const RegistryValue& value, std::string& keyVal);

// Reads one value into keyVal; false, with keyVal empty, when it was not read.
bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal);

} // namespace platform
