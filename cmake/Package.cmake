# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in the build folder. It holds the app, the sample feed
# server (for those who host their own feed) and everything they read at run time.

set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <soporte@velmora.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Football results for the Premier League and the Champions League")
set(CPACK_PACKAGE_DESCRIPTION
    "Fixtures day by day with running clocks, match details with events and\n"
    "line-ups, tables, the cup bracket, top scorers and kick-off reminders, in\n"
    "Spanish and English. The package also holds velmora-feed, which generates\n"
    "and serves a sample season of the results feed.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

# The Debian revision comes from the newest entry of debian/changelog, whose upstream part must be
# the project's version, so that the package and its changelog never disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^velmora \\(([^)-]+)-([^)]+)\\)")
    message(FATAL_ERROR "debian/changelog does not begin with an entry \"velmora (VERSION-REVISION)\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "debian/changelog's newest entry is ${CMAKE_MATCH_1}, the project ${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

# What Debian asks of every package's documentation folder: the copyright in DEP-5 form, the
# changelog compressed without a time stamp, and the licence the copyright refers to.
set(velmora_doc ${CMAKE_INSTALL_DATADIR}/doc/velmora)
set(velmora_changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(
    OUTPUT ${velmora_changelog}
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/debian/changelog > ${velmora_changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog
    COMMENT "Compressing the Debian changelog")
add_custom_target(velmora_changelog ALL DEPENDS ${velmora_changelog})
install(FILES ${velmora_changelog} debian/copyright LICENSE DESTINATION ${velmora_doc})
install(FILES debian/velmora.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME velmora)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Every run-time package is named here, the same on every build machine: Qt loads its platform
# plugin, and the app its fonts and time zones, by path at run time, which no linker dependency
# would reveal. The version floors are those of Debian 12.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34)"
    "libgcc-s1 (>= 3.0)"
    "libstdc++6 (>= 12)"
    "libqt6core6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6network6 (>= 6.4)"
    "libqt6dbus6 (>= 6.4)"
    "qt6-qpa-plugins (>= 6.4)"
    "libsqlite3-0 (>= 3.7.15)"
    "libsimdjson14"
    "libcpp-httplib0.11"
    "libicu72"
    "zlib1g (>= 1:1.1.4)"
    "libpng16-16 (>= 1.6.26)"
    "fonts-liberation2"
    "fonts-roboto-unhinted"
    "tzdata")
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS})

include(CPack)
