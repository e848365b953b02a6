# The one time every output of the build carries, as Debian's reproducible builds take it: the
# environment's SOURCE_DATE_EPOCH, else the time of the last commit. Every custom command (the
# compiled-in resources, the packages) runs with it, so two builds of one commit give the same
# bytes wherever and whenever they run. The links go without it: the time a Windows linker writes
# into a program reaches no download, since split-debug's objcopy writes this one over it.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(BAFIK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git REQUIRED)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE BAFIK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        message(FATAL_ERROR "No git history to take the build's time from: set SOURCE_DATE_EPOCH")
    endif()
    # A new commit is a new time: configure again when HEAD moves.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS "${head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
    endif()
endif()
set(launcher "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BAFIK_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM ${launcher})
