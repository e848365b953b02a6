# The Windows program file's icon, version block and manifest, made from the project's one version.
function(bafik_windows_resources target)
    # The version block writes the version as 1.00.0002: minor in two digits, revision in four.
    string(LENGTH "${PROJECT_VERSION_MINOR}" length)
    math(EXPR zeros "2 - ${length}")
    string(REPEAT "0" ${zeros} minor)
    string(LENGTH "${PROJECT_VERSION_TWEAK}" length)
    math(EXPR zeros "4 - ${length}")
    string(REPEAT "0" ${zeros} revision)
    set(BAFIK_VERSION_TEXT
        "${PROJECT_VERSION_MAJOR}.${minor}${PROJECT_VERSION_MINOR}.${revision}${PROJECT_VERSION_TWEAK}")
    set(BAFIK_ICON ${PROJECT_SOURCE_DIR}/assets/bafik.ico)
    set(BAFIK_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/bafik.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/assets/bafik.manifest.in ${BAFIK_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/assets/bafik.rc.in ${CMAKE_CURRENT_BINARY_DIR}/bafik.rc @ONLY)
    # windres reads the icon and the manifest itself; the build has to be told.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/bafik.rc PROPERTIES
                                OBJECT_DEPENDS "${BAFIK_ICON};${BAFIK_MANIFEST}")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/bafik.rc)
endfunction()
