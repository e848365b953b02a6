# The C++ runtime of mingw-w64's posix compiler, which every Windows program of the build loads:
# copied beside the programs of the build, and listed for the installation.
set(BAFIK_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${dll}: is g++-mingw-w64-x86-64-posix installed?")
    endif()
    file(REAL_PATH ${path} path)
    list(APPEND BAFIK_MINGW_RUNTIME ${path})
endforeach()
file(COPY ${BAFIK_MINGW_RUNTIME} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
