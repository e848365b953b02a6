#include "registry.h"

namespace platform {

namespace {

// The bytes are the number least significant first; no bytes give no digits, and more than eight
// bytes are no number at all.
std::optional<std::string> numberText(const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return std::string();
    if (bytes.size() > sizeof(std::uint64_t))
        return std::nullopt;
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = (number << 8) | *byte;
    return std::to_string(number);
}

} // namespace

bool decodeRegistryValue(const RegistryValue& value, std::string& keyVal)
{
    if (value.data.size() > registryBufferSize)
        return false;
    std::vector<unsigned char> bytes = value.data;
    // A string stored with its zero byte loses it; a number's dropped zero is its top byte.
    if (!bytes.empty() && bytes.back() == 0)
        bytes.pop_back();
    switch (value.type) {
    case registryString: keyVal.assign(bytes.begin(), bytes.end()); return true;
    case registryNumber:
        if (const auto text = numberText(bytes)) {
            keyVal = *text;
            return true;
        }
        return false;
    default: return true;
    }
}

bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, std::string_view KeyName,
                 std::string_view SubKeyRef, std::string& KeyVal)
{
    const auto value = registry.read(KeyRoot, KeyName, SubKeyRef);
    if (value && decodeRegistryValue(*value, KeyVal))
        return true;
    KeyVal.clear();
    return false;
}

} // namespace platform
