# The Qt for Windows of a build folder is the one BAFIK_QT_WINDOWS names now. CMake keeps in the
# cache where it found each of Qt's packages; when BAFIK_QT_WINDOWS names another Qt than the one
# they were found in (scripts/build-qt-windows builds each configuration of Qt into a folder of its
# own), every entry that lies in that one is dropped, and with them the features that Qt's packages
# recorded, so that all of it is read again from the new one and an incremental build never goes
# on with the Qt of an earlier configuration.
if(DEFINED CACHE{Qt6_DIR})
    string(REGEX REPLACE "/lib/cmake/Qt6/?$" "" bafik_found_in "$CACHE{Qt6_DIR}")
    string(REGEX REPLACE "/$" "" bafik_wanted "${BAFIK_QT_WINDOWS}")
    if(NOT bafik_found_in STREQUAL bafik_wanted)
        message(STATUS "Qt for Windows is now ${bafik_wanted}, no longer ${bafik_found_in}")
        get_cmake_property(bafik_entries CACHE_VARIABLES)
        foreach(entry IN LISTS bafik_entries)
            string(FIND "$CACHE{${entry}}" "${bafik_found_in}/" at)
            if(at EQUAL 0 OR entry MATCHES "^QT_FEATURE_")
                unset(${entry} CACHE)
            endif()
        endforeach()
    endif()
endif()
