// Starting the operating system's system-information tool, found through the registry.
#pragma once

#include "interface.h"

#include "registry.h"

#include <string>

namespace platform {

// The file system and the launch, as the launcher needs them.
class ProgramFiles : public common::Interface {
public:
    // An ordinary file: not a folder, nor hidden, nor a system file.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
    // Starts exactly the program at this path, in a normal window, without waiting for it.
    virtual bool launch(const std::string& path) = 0;
};

// False when the tool could not be found or started, for any reason.
bool StartSysInfo(Registry& registry, ProgramFiles& files);

} // namespace platform
