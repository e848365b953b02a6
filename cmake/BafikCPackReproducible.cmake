# Read by cpack before it packs: the Debian package's times are the build's one time (CPack's DEB
# generator takes them from SOURCE_DATE_EPOCH), whoever runs cpack and from wherever.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_BAFIK_SOURCE_DATE_EPOCH}")
