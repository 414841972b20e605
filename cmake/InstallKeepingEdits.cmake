# Install step for a file the user may edit after installing it (skin-check's
# allow-list and host-image list): an edited copy is kept, as package
# managers keep an edited configuration file, and the new one is installed
# beside it as <name>.new, which the install says. A copy is taken for
# unedited when it is still what the last install wrote, whose SHA-256 a
# hidden .<name>.installed beside it holds; without that record a copy that
# differs from the new one counts as edited. A link at the file is never
# written through.
#
# Runs at install time (install(CODE)) with these set:
#   SKIN_INSTALL_SOURCE       the file to install
#   SKIN_INSTALL_DESTINATION  its directory, relative to the install prefix
#   SKIN_INSTALL_NAME         its name there

set(skin_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SKIN_INSTALL_DESTINATION}")
set(skin_target "${skin_dir}/${SKIN_INSTALL_NAME}")
set(skin_record "${skin_dir}/.${SKIN_INSTALL_NAME}.installed")
file(SHA256 "${SKIN_INSTALL_SOURCE}" skin_new_hash)

file(MAKE_DIRECTORY "${skin_dir}")
set(skin_edited FALSE)
if(IS_SYMLINK "${skin_target}" OR (EXISTS "${skin_target}" AND IS_DIRECTORY "${skin_target}"))
    set(skin_edited TRUE)
elseif(EXISTS "${skin_target}")
    file(SHA256 "${skin_target}" skin_old_hash)
    set(skin_recorded "")
    if(EXISTS "${skin_record}" AND NOT IS_SYMLINK "${skin_record}")
        file(STRINGS "${skin_record}" skin_recorded LIMIT_COUNT 1)
    endif()
    if(NOT skin_old_hash STREQUAL skin_new_hash AND NOT skin_old_hash STREQUAL skin_recorded)
        set(skin_edited TRUE)
    endif()
endif()

if(skin_edited)
    set(skin_new "${skin_target}.new")
    if(IS_SYMLINK "${skin_new}" OR IS_DIRECTORY "${skin_new}")
        message(FATAL_ERROR "Kept the edited ${skin_target}, but cannot put the new one at ${skin_new}: "
                            "something else than a file is there")
    endif()
    message(WARNING "Kept the edited ${skin_target}; the new one is ${skin_new}: compare the two and merge "
                    "what you need, then remove ${skin_new}.")
    set(skin_install_as "${SKIN_INSTALL_NAME}.new")
else()
    set(skin_install_as "${SKIN_INSTALL_NAME}")
endif()
# Written beside and renamed over, as the library is; never stripped. The
# install scripts share one scope: nothing set here is left for the next.
set(SKIN_INSTALL_NAME "${skin_install_as}")
set(SKIN_INSTALL_STRIP "")
include("${CMAKE_CURRENT_LIST_DIR}/InstallReplacing.cmake")
unset(SKIN_INSTALL_NAME)
if(NOT skin_edited)
    if(IS_SYMLINK "${skin_record}")
        file(REMOVE "${skin_record}")
    endif()
    file(WRITE "${skin_record}" "${skin_new_hash}\n")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${skin_record}")
endif()
