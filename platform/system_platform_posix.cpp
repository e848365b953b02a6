// Elsewhere than on Windows there is no registry to read; the file test and the launch are the
// system's own.
#include "system_platform.h"

#include <spawn.h>
#include <sys/stat.h>

#include <filesystem>

extern char** environ;

namespace platform {

std::optional<RegistryValue> SystemRegistry::read(RegistryRoot, std::string_view, std::string_view)
{
    return std::nullopt;
}

bool SystemProgramFiles::isOrdinaryFile(const std::string& path)
{
    struct stat status {};
    const std::string name = std::filesystem::path(path).filename().string();
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
        && !name.starts_with('.');
}

// The path is run as the program itself, never through a shell.
bool SystemProgramFiles::launch(const std::string& path)
{
    if (!isOrdinaryFile(path))
        return false;
    char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments, environ) == 0;
}

} // namespace platform
