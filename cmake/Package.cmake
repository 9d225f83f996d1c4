# The Debian package: `cpack -G DEB` in the build folder. It holds the app, the sample feed
# server (for those who host their own feed) and everything they read at run time.

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <soporte@velmora.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Football results for the Premier League and the Champions League")
set(CPACK_PACKAGE_DESCRIPTION
    "Fixtures day by day with running clocks, match details with events and line-ups, tables, "
    "the cup bracket, top scorers and kick-off reminders, in Spanish and English. The package "
    "also holds velmora-feed, which generates and serves a sample season of the results feed.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Every run-time package is named here: Qt loads its platform plugin, and the app its fonts and
# time zones, by path at run time, which no linker dependency would reveal.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6network6 (>= 6.4)"
    "qt6-qpa-plugins (>= 6.4)"
    "libsqlite3-0"
    "libsimdjson14"
    "libcpp-httplib0.11"
    "libstdc++6"
    "fonts-liberation2"
    "fonts-roboto-unhinted"
    "tzdata")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})
# Where dpkg-dev is at hand, it adds the version floors of the C and C++ runtimes as well.
find_program(VELMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELMORA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
