# Run by cpack once it has packed, before the checksums: each package loses what CPack took from
# the packer's file system and umask (desktop/settle-deb).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND /usr/bin/python3 ${CPACK_BAFIK_SETTLE_DEB} ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
