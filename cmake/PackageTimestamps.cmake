# CPack pre-build script (cmake/Packaging.cmake): gives every staged file
# and folder one time stamp, SOURCE_DATE_EPOCH or else 1 Jan 1980 (the
# earliest a ZIP can hold), so that two builds give the same package bytes.
# Only the staging folder CPack made is touched.
if(NOT CPACK_TEMPORARY_DIRECTORY OR NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
    message(FATAL_ERROR "PackageTimestamps.cmake runs from CPack only")
endif()
# The strip step of the install sets SOURCE_DATE_EPOCH to 0, which a ZIP
# cannot hold; 0 means 1980 here too.
set(stamp "$ENV{SOURCE_DATE_EPOCH}")
if(NOT stamp OR stamp EQUAL 0)
    set(stamp 315532800)
endif()
find_program(SKIN_TOUCH touch)
if(NOT SKIN_TOUCH)
    message(WARNING "no touch program: the package keeps the files' own time stamps")
    return()
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path IN LISTS staged)
    execute_process(COMMAND ${SKIN_TOUCH} -h -d "@${stamp}" "${path}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot set the time stamp of ${path}")
    endif()
endforeach()
