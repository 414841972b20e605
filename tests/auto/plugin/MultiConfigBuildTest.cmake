# Builds the plugin alone with a multi-config generator (Ninja Multi-Config,
# as Visual Studio is one) and checks what a field build relies on:
#   - the library lands in plugins/skins/neutral/, not in a Release/ below it;
#   - the plugin compiles as C++11 (-std=c++11);
#   - `cmake --install --config Release` puts it into the host's tree;
#   - an install that cannot replace the installed file (as on Windows while
#     the host has the DLL loaded) fails, says so, and leaves nothing behind.
#
#   cmake -DTOP=<source> -DWORK=<scratch dir> -DNINJA=<ninja> -P MultiConfigBuildTest.cmake
cmake_minimum_required(VERSION 3.13)

file(REMOVE_RECURSE "${WORK}")
set(build "${WORK}/build")
set(host "${WORK}/host")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
    endif()
endfunction()

run("${CMAKE_COMMAND}" -S "${TOP}" -B "${build}" -G "Ninja Multi-Config" -DCMAKE_MAKE_PROGRAM=${NINJA}
    -DSKIN_PLUGIN_ONLY=ON)
run("${CMAKE_COMMAND}" --build "${build}" --config Release --target skin-neutral)

file(GLOB built "${build}/plugins/skins/neutral/*OxelGUIToolKitNeutralSkin*")
if(NOT built)
    file(GLOB_RECURSE anywhere "${build}/*OxelGUIToolKitNeutralSkin.so" "${build}/*OxelGUIToolKitNeutralSkin.dll")
    message(FATAL_ERROR "the library is not in plugins/skins/neutral/ but at: ${anywhere}")
endif()
if(EXISTS "${build}/plugins/skins/neutral/Release")
    message(FATAL_ERROR "the multi-config build made plugins/skins/neutral/Release/")
endif()

# The plugin's objects are the ones compiled with hidden visibility.
file(READ "${build}/CMakeFiles/impl-Release.ninja" rules)
string(REGEX MATCH "FLAGS = [^\n]*-fvisibility=hidden[^\n]*-std=c\\+\\+11" standard "${rules}")
if(NOT standard)
    message(FATAL_ERROR "the plugin is not compiled with -std=c++11")
endif()

run("${CMAKE_COMMAND}" --install "${build}" --config Release --prefix "${host}")
get_filename_component(name "${built}" NAME)
set(installed "${host}/plugins/skins/neutral/${name}")
if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "the install did not write ${installed}")
endif()

# A file that cannot be replaced: a folder of the same name, with content.
file(REMOVE "${installed}")
file(WRITE "${installed}/keep" "in use")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${build}" --config Release --prefix "${host}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "installing over a file that cannot be replaced succeeded:\n${output}")
endif()
if(NOT output MATCHES "Cannot[ \n]+replace" OR NOT output MATCHES "Close[ \n]+the[ \n]+host")
    message(FATAL_ERROR "the failed install does not say what happened and what to do:\n${output}")
endif()
file(GLOB leftovers "${host}/plugins/skins/neutral/.*.new")
if(leftovers OR NOT EXISTS "${installed}/keep")
    message(FATAL_ERROR "the failed install left ${leftovers} or changed the installed file")
endif()
message(STATUS "multi-config build, C++11 and install checked")
