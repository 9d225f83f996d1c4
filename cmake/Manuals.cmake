# SPDX-License-Identifier: MIT
# The manual pages, made by help2man from each program's own --help and --version, so that a
# page never says other than the program; the sections --help has no room for (exit status,
# files, environment) are written in roff in docs/man. Installed compressed, as Debian wants.

find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

function(velmora_manual program)
    set(include ${PROJECT_SOURCE_DIR}/docs/man/${program}.h2m)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${HELP2MAN} --no-info --no-discard-stderr --include ${include} --output ${page}
                $<TARGET_FILE:${program}>
        COMMAND ${GZIP} -9nf ${page}
        DEPENDS ${program} ${include}
        COMMENT "Writing the manual page of ${program}")
    add_custom_target(${program}_manual ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

velmora_manual(velmora)
velmora_manual(velmora-feed)
