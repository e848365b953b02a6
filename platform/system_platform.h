// The registry, the file system and the launch of the system the program runs on.
#pragma once

#include "registry.h"
#include "system_info.h"

namespace platform {

// Without a Windows registry, every read fails.
class SystemRegistry : public Registry {
public:
    std::optional<RegistryValue> read(RegistryRoot root, std::string_view key,
                                      std::string_view value) override;
};

class SystemProgramFiles : public ProgramFiles {
public:
    bool isOrdinaryFile(const std::string& path) override;
    bool launch(const std::string& path) override;
};

} // namespace platform
