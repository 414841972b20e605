# Sets up a small build around the plugin library alone, the way the top-level
# project builds it, for the robustness builds (sanitizers, fuzzers, 32-bit)
# that must not build the whole tree. Include it from a standalone project
# right after project().
#
# Afterwards SKIN_TOP names the source tree, the skins' plugin targets (the neutral
# one is SKIN_NEUTRAL_TARGET), SkinNames and SkinSourceTree exist and CTest is enabled. SKIN_SANITIZE (a list, e.g. "address;undefined"
# or "thread") instruments the plugin and everything added after this file.

get_filename_component(SKIN_TOP "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

set(CMAKE_CXX_STANDARD 11)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC OFF)

find_package(Qt5 5.9 REQUIRED COMPONENTS Core)

# The plugin's and the plugin tests' build files are written for the top-level
# project and find the interface below its source directory.
set(PROJECT_SOURCE_DIR ${SKIN_TOP})
set(SKIN_PLUGIN_TREE ${CMAKE_BINARY_DIR}/plugins)
include(${SKIN_TOP}/cmake/SkinNames.cmake)
skin_set_up_names(${SKIN_TOP})
set(SKIN_PLUGIN_DIR ${SKIN_PLUGIN_TREE}/skins/neutral)

set(SKIN_SANITIZE "" CACHE STRING "Sanitizers for the plugin and the tests (e.g. address;undefined, thread)")
if(SKIN_SANITIZE)
    string(REPLACE ";" "," skin_sanitizers "${SKIN_SANITIZE}")
    add_compile_options(-fsanitize=${skin_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${skin_sanitizers})
endif()

enable_testing()

add_subdirectory(${SKIN_TOP}/plugin ${CMAKE_BINARY_DIR}/plugin)
add_subdirectory(${SKIN_TOP}/libs/sourcetree ${CMAKE_BINARY_DIR}/sourcetree)
