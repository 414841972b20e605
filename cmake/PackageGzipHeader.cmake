# CPack post-build script (cmake/Packaging.cmake): gzip writes the time of
# packing into its header (bytes 4-7), the only part of a .tar.gz that
# differs between two runs; it is set to 0, "no time", before CPack writes
# the package's SHA-256 sum. Only CPack's own package files are touched.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.tar\\.gz$")
        continue()
    endif()
    file(READ "${package}" header LIMIT 4 HEX)
    if(NOT header STREQUAL "1f8b0800")
        message(FATAL_ERROR "${package} does not start with a plain gzip header")
    endif()
    execute_process(COMMAND dd if=/dev/zero of=${package} bs=1 seek=4 count=4 conv=notrunc
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cannot clear the time in ${package}'s gzip header")
    endif()
endforeach()
