# The note in the licences on where the source of everything shipped under the LGPL is: the
# game's own, the Qt that scripts/build-qt-windows built (Debian's source package, its version
# and the configure options, as that build recorded them) and the Tahoma's.
file(READ ${BAFIK_QT_WINDOWS}/debian-source-version BAFIK_QT_SOURCE_VERSION)
string(STRIP "${BAFIK_QT_SOURCE_VERSION}" BAFIK_QT_SOURCE_VERSION)
file(STRINGS ${BAFIK_QT_WINDOWS}/configure-options options)
list(TRANSFORM options PREPEND "    ")
list(JOIN options "\n" BAFIK_QT_CONFIGURE_OPTIONS)
execute_process(COMMAND dpkg-query -W [=[-f=${source:Package} ${source:Version}]=] fonts-wine
                OUTPUT_VARIABLE BAFIK_FONTS_SOURCE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/LICENSES/sources.md.in sources.md @ONLY)
