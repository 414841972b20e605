# Installs the build into PREFIX and checks the installed library with the
# installed skin-check, which must find the allow-list and the host-image
# list beside the library without being told.
#   cmake -DBUILD=<build dir> -DPREFIX=<prefix> -DLIBRARY=<file name> -P installedskincheck.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
set(skins "${PREFIX}/plugins/skins/neutral")
execute_process(COMMAND "${PREFIX}/bin/skin-check" "${skins}/${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
foreach(expected "allow-list: ${skins}/skin-check.allow" "host-image list: ${skins}/skin-check.host-images" "; 0 errors")
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the installed skin-check does not say '${expected}':\n${out}${err}")
    endif()
endforeach()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed skin-check failed (${status}):\n${out}${err}")
endif()

# A second install keeps an allow-list the user edited, puts the new one
# beside it as .new and says so; an unedited list is simply replaced.
file(APPEND "${skins}/skin-check.allow" "# my own reference\n")
file(READ "${skins}/skin-check.allow" edited)
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "the second cmake --install failed: ${installed}\n${out}${err}")
endif()
file(READ "${skins}/skin-check.allow" kept)
if(NOT kept STREQUAL edited)
    message(FATAL_ERROR "cmake --install overwrote the edited ${skins}/skin-check.allow")
endif()
string(FIND "${out}${err}" "skin-check.allow.new" said)
if(said EQUAL -1 OR NOT EXISTS "${skins}/skin-check.allow.new")
    message(FATAL_ERROR "the new allow-list is not beside the edited one, or the install does not say so:\n${out}${err}")
endif()
if(EXISTS "${skins}/skin-check.host-images.new")
    message(FATAL_ERROR "the unedited host-image list was taken for edited")
endif()

# skin-vet is installed beside the tools, and an installed tool vets with
# that one only: without it, vetting fails instead of reaching into the
# build tree.
set(vet "${PREFIX}/bin/skin-vet${CMAKE_EXECUTABLE_SUFFIX}")
if(NOT EXISTS "${vet}")
    message(FATAL_ERROR "skin-vet is not installed beside skin-check: ${vet}")
endif()
file(REMOVE "${vet}")
execute_process(COMMAND "${PREFIX}/bin/skin-check" "${skins}/${LIBRARY}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}${err}" "the vetting program '${vet}' is missing" at)
if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "without its skin-vet the installed skin-check did not fail on vetting (${status}):\n${out}${err}")
endif()
