# Run by cpack once it has staged the package's files, before it packs them: every folder is
# 755, as Debian has them. CMake's install makes folders with mkdir under the packer's umask
# (700 under 077, 775 under 002), and the package records the modes it finds.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY}
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
