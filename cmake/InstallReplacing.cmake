# Install step for a library a running process may have mapped: the new file is
# written beside the old one and renamed over it, so a process that still maps
# the old file keeps reading the old bytes (copying over it in place would
# truncate the mapping under the process, which then dies of SIGBUS). On
# Windows the rename fails while the old file is loaded: the install then
# stops, says so and what to do, removes its own temporary copy and leaves
# the installed file as it was.
#
# Runs at install time (install(CODE)) with these set:
#   SKIN_INSTALL_SOURCE       the built file
#   SKIN_INSTALL_DESTINATION  its directory, relative to the install prefix
#   SKIN_INSTALL_STRIP        the strip program, used for `cmake --install --strip`
#   SKIN_INSTALL_NAME         the file's name there, if not the built file's

if(SKIN_INSTALL_NAME)
    set(skin_name "${SKIN_INSTALL_NAME}")
else()
    get_filename_component(skin_name "${SKIN_INSTALL_SOURCE}" NAME)
endif()
set(skin_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SKIN_INSTALL_DESTINATION}")
set(skin_target "${skin_dir}/${skin_name}")
set(skin_temporary "${skin_dir}/.${skin_name}.new")

message(STATUS "Installing: ${skin_target}")
file(MAKE_DIRECTORY "${skin_dir}")
file(REMOVE "${skin_temporary}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${SKIN_INSTALL_SOURCE}" "${skin_temporary}"
                RESULT_VARIABLE skin_result)
if(NOT skin_result EQUAL 0)
    message(FATAL_ERROR "Cannot write ${skin_temporary}")
endif()
if(CMAKE_INSTALL_DO_STRIP AND SKIN_INSTALL_STRIP)
    # strip writes the time of day into a PE header unless this says otherwise
    # (an ELF file has no such field).
    if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
        set(ENV{SOURCE_DATE_EPOCH} 0)
    endif()
    execute_process(COMMAND "${SKIN_INSTALL_STRIP}" "${skin_temporary}" RESULT_VARIABLE skin_result)
    if(NOT skin_result EQUAL 0)
        file(REMOVE "${skin_temporary}")
        message(FATAL_ERROR "Cannot strip ${skin_temporary}")
    endif()
endif()
# cmake -E rename reports failure in its exit status, which file(RENAME)
# gives only from CMake 3.21 on.
execute_process(COMMAND "${CMAKE_COMMAND}" -E rename "${skin_temporary}" "${skin_target}"
                RESULT_VARIABLE skin_result ERROR_VARIABLE skin_error)
if(NOT skin_result EQUAL 0)
    file(REMOVE "${skin_temporary}")
    message(FATAL_ERROR
        "Cannot replace ${skin_target}: ${skin_error}"
        "On Windows a DLL cannot be replaced while a program has it loaded. Close the host "
        "(every program that uses the skin) and install again. The installed file is unchanged.")
endif()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${skin_target}")
