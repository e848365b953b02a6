#include "system_info.h"

namespace platform {

bool StartSysInfo(Registry& registry, ProgramFiles& files)
{
    try {
        std::string path;
        // The first value names the tool itself, so it is launched without a look first.
        if (GetKeyValue(registry, RegistryRoot::LocalMachine,
                        "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path))
            return files.launch(path);
        if (!GetKeyValue(registry, RegistryRoot::LocalMachine,
                         "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path))
            return false;
        const std::string tool = path + "\\MSINFO32.EXE";
        return files.isOrdinaryFile(tool) && files.launch(tool);
    } catch (...) {
        return false;
    }
}

} // namespace platform
