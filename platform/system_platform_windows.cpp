// The Windows registry, file test and launch, through their ANSI functions.
#include "system_platform.h"

#include <windows.h>

#include <array>

namespace platform {

namespace {

HKEY rootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    }
    return nullptr;
}

} // namespace

// Read access is all it takes: a standard user is refused write access to HKEY_LOCAL_MACHINE.
// The key and the value come in the interface's order, which is the registry calls' own.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<RegistryValue> SystemRegistry::read(RegistryRoot root, std::string_view key,
                                                  std::string_view value)
{
    const std::string keyName(key);
    const std::string valueName(value);
    HKEY handle = nullptr;
    if (RegOpenKeyExA(rootKey(root), keyName.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    std::array<unsigned char, registryBufferSize> buffer{};
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG result =
        RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, buffer.data(), &size);
    RegCloseKey(handle);
    if (result != ERROR_SUCCESS || size > buffer.size())
        return std::nullopt;
    return RegistryValue{type, {buffer.begin(), buffer.begin() + size}};
}

bool SystemProgramFiles::isOrdinaryFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    constexpr DWORD notOrdinary =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return !path.empty() && attributes != INVALID_FILE_ATTRIBUTES && !(attributes & notOrdinary);
}

// The path is the application's name, so exactly that file starts: an unquoted path with
// spaces is never searched for a shorter program name.
bool SystemProgramFiles::launch(const std::string& path)
{
    if (path.empty())
        return false;
    std::string commandLine = "\"" + path + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace platform
