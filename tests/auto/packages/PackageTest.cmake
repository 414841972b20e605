# The Linux package as a user gets it: cpack makes it twice with the same
# bytes and the SHA-256 sum beside it is right; unpacked into a fresh host
# tree, the installed skin-check loads the installed skin through the skin
# host and passes, and the installed gallery's default skin is the installed
# one, not this build tree's.
#
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DCPACK=<cpack> -DLIBRARY=<file name> -P PackageTest.cmake
cmake_minimum_required(VERSION 3.13)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
    endif()
    set(run_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(sums)
foreach(round first second)
    run("${CPACK}" --config "${BUILD}/CPackConfig.cmake" -B "${WORK}/${round}")
    file(GLOB package "${WORK}/${round}/*.tar.gz")
    list(LENGTH package count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "cpack made ${count} packages, not one .tar.gz: ${package}")
    endif()
    file(SHA256 "${package}" sum)
    file(READ "${package}.sha256" written)
    if(NOT written MATCHES "^${sum} ")
        message(FATAL_ERROR "${package}.sha256 says ${written}, the file's sum is ${sum}")
    endif()
    list(APPEND sums ${sum})
endforeach()
list(GET sums 0 first)
list(GET sums 1 second)
if(NOT first STREQUAL second)
    message(FATAL_ERROR "two runs of cpack gave other bytes (${first}, ${second})")
endif()

set(host "${WORK}/host")
file(MAKE_DIRECTORY "${host}")
file(GLOB package "${WORK}/first/*.tar.gz")
run("${CMAKE_COMMAND}" -E chdir "${host}" "${CMAKE_COMMAND}" -E tar xzf "${package}")
foreach(file plugins/skins/neutral/${LIBRARY} plugins/skins/neutral/skin-check.allow
             plugins/skins/neutral/skin-check.host-images bin/skin-check bin/skin-vet bin/skin-artwork bin/skin-gallery)
    if(NOT EXISTS "${host}/${file}")
        message(FATAL_ERROR "the package lacks ${file}")
    endif()
endforeach()

set(ENV{QT_QPA_PLATFORM} offscreen)
run("${host}/bin/skin-check" "${host}/plugins/skins/neutral/${LIBRARY}")
if(NOT run_output MATCHES "allow-list: ${host}/plugins/skins/neutral/skin-check.allow"
   OR NOT run_output MATCHES "ok +unload")
    message(FATAL_ERROR "the installed skin-check did not check the installed skin with its lists:\n${run_output}")
endif()
run("${host}/bin/skin-gallery" --help)
# The help text wraps the path anywhere, also at a "/".
string(REGEX REPLACE "[ \n]+" "" help "${run_output}")
if(NOT help MATCHES "default${host}/plugins")
    message(FATAL_ERROR "the installed gallery does not default to the installed skins:\n${run_output}")
endif()
message(STATUS "package ${first}: reproducible, unpacked and checked")
