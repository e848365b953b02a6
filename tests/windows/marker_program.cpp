// A stand-in for the system-information tool: it leaves "<its own path>.ran" beside itself, with
// the command line it was given, so a test sees that exactly this file was started and how, and
// then stays a while, so a test sees whether its launcher waited for it.
#include <windows.h>

#include <fstream>
#include <string>

int main()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::ofstream(std::string(path) + ".ran") << GetCommandLineA();
    Sleep(1500);
    return 0;
}
