# Packages, made by `cpack` in the build directory:
#   - a Windows build: one ZIP per skin holding the library as the host's tree
#     wants it, plugins/skins/<name>/ (the DLL and skin-check's lists);
#   - a Linux build: one .tar.gz of the plugin and the designer tools
#     (bin/skin-check, skin-vet, skin-artwork, skin-gallery; Qt is not in it).
# Each comes with <package>.sha256. The bytes do not depend on when or where
# the build ran: every file gets the same time stamp (SOURCE_DATE_EPOCH, else
# 1 Jan 1980) before archiving, CPack adds them in sorted order, and the
# gzip header carries no time.

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "OxelGUIToolKit")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The neutral skin of the OxelGUIToolkit host and its designer tools")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
# Stripped, as `cmake --install --strip` installs them.
set(CPACK_STRIP_FILES ON)
# No top folder of the package's own: it unpacks straight into the host's tree.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY OFF)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_COMPONENTS_ALL)
    foreach(skin IN LISTS SKIN_NAMES)
        list(APPEND CPACK_COMPONENTS_ALL skin-${skin})
        string(TOUPPER "skin-${skin}" component)
        set(CPACK_ARCHIVE_${component}_FILE_NAME "${SKIN_${skin}_LIBRARY}-${PROJECT_VERSION}-win32")
    endforeach()
else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_ARCHIVE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
    set(CPACK_PACKAGE_FILE_NAME "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}")
endif()

# Both run from CMake 3.19 on: one file time for everything staged, and no
# time in the gzip header.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageTimestamps.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageGzipHeader.cmake)

include(CPack)
