// Starting the operating system's system-information tool, found through the registry.
#pragma once

#include "registry.h"

#include <string>

namespace platform {

// The file system and the launch, as the launcher needs them.
class ProgramFiles {
public:
    ProgramFiles() = default;
    // An interface is used through references; copying one would slice its implementation.
    ProgramFiles(const ProgramFiles&) = delete;
    ProgramFiles& operator=(const ProgramFiles&) = delete;
    ProgramFiles(ProgramFiles&&) = delete;
    ProgramFiles& operator=(ProgramFiles&&) = delete;
    virtual ~ProgramFiles() = default;

    // An ordinary file: not a folder, nor hidden, nor a system file.
    virtual bool isOrdinaryFile(const std::string& path) = 0;
    // Starts exactly the program at this path, in a normal window, without waiting for it.
    virtual bool launch(const std::string& path) = 0;
};

// False when the tool could not be found or started, for any reason.
bool StartSysInfo(Registry& registry, ProgramFiles& files);

} // namespace platform
