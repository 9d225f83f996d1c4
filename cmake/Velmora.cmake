# SPDX-License-Identifier: MIT
# Shared build rules: every project target gets the same warnings (errors unless VELMORA_WERROR
# is off), and the sanitizer build instruments project code and its tests alike.

set(VELMORA_INSTALL_RESOURCES ${CMAKE_INSTALL_DATADIR}/velmora)
# The reverse-DNS id that names the desktop entry, the AppStream metadata and the icon.
set(VELMORA_APP_ID app.velmora.Velmora)

function(velmora_warnings target)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${VELMORA_WERROR}>:-Werror>)
    if(VELMORA_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# A library made of every source file under one subsystem folder. Folders are small and have one
# job each, so listing the folder is the list of sources.
function(velmora_library name dir)
    cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${pattern}")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
        velmora_warnings(${name})
        if(VELMORA_SANITIZE)
            target_link_options(${name} INTERFACE -fsanitize=address,undefined)
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()
