# Writes the two resource collection descriptions of one skin folder,
# images.qrc and stylesheets.qrc, listing exactly the files under its images/
# and stylesheets/. Below each of those folders a file lies at its resource
# path, so the alias is the path below the folder and the file is named by its
# absolute path.
#
# The build calls skin_write_resource_lists() at configure time for every skin
# folder and globs again before each build, so an added or removed file is
# picked up by itself. As a script (the tests use it on small trees):
#   cmake -DSKIN_DIR=<skin folder> -DOUTPUT_DIR=<folder for the .qrc> -P cmake/SkinResourceLists.cmake
#
# Links are neither followed nor listed (a link to a folder would pull in
# files from outside the tree), and neither are hidden files nor the backup
# and lock files editors leave behind. A description whose text is unchanged
# is not written again, so nothing rebuilds.

cmake_minimum_required(VERSION 3.13)

function(skin_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# True when a file is an editor's leftover or hidden: *~, .#*, #*#, *.swp,
# *.bak, .DS_Store and any name (of the file or a folder above it) that
# starts with a dot.
function(skin_is_left_out out relative)
    set(result FALSE)
    string(REPLACE "/" ";" parts "${relative}")
    foreach(part IN LISTS parts)
        if(part MATCHES "^\\.")
            set(result TRUE)
        endif()
    endforeach()
    get_filename_component(name "${relative}" NAME)
    if(name MATCHES "~$" OR name MATCHES "^#.*#$" OR name MATCHES "\\.(swp|bak)$")
        set(result TRUE)
    endif()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# A name that is UTF-8 text: bytes of sequences of one to four (CMake's
# regular expressions work on bytes).
foreach(code 128 191 194 223 224 239 240 244 255)
    string(ASCII ${code} skin_byte_${code})
endforeach()
set(skin_utf8_continuation "[${skin_byte_128}-${skin_byte_191}]")
set(skin_utf8_name
    "^([^${skin_byte_128}-${skin_byte_255}]|[${skin_byte_194}-${skin_byte_223}]${skin_utf8_continuation}|[${skin_byte_224}-${skin_byte_239}]${skin_utf8_continuation}${skin_utf8_continuation}|[${skin_byte_240}-${skin_byte_244}]${skin_utf8_continuation}${skin_utf8_continuation}${skin_utf8_continuation})*$")

# The files of one collection folder, as paths below it, sorted; stops with
# an error when the folder is missing or lists no file, or when a name is one
# the resource list cannot hold: CMake splits lists at ';' and takes '\' for
# a folder separator, and rcc reads names as UTF-8. With WATCH, a build
# globs the folder again and configures anew when the list changed.
function(skin_collection_files out skin_dir folder)
    cmake_parse_arguments(arg "WATCH" "" "" ${ARGN})
    set(base "${skin_dir}/${folder}")
    if(NOT IS_DIRECTORY "${base}" OR IS_SYMLINK "${base}")
        message(FATAL_ERROR "${skin_dir}/${folder} is missing (or not a folder): nothing was written. "
                            "A skin folder must hold images/ and stylesheets/.")
    endif()
    set(watch)
    if(arg_WATCH AND NOT CMAKE_VERSION VERSION_LESS 3.12)
        set(watch CONFIGURE_DEPENDS)
    endif()
    file(GLOB_RECURSE semicolon RELATIVE "${base}" "${base}/*;*")
    if(semicolon)
        message(FATAL_ERROR "${skin_dir}/${folder}/${semicolon}: a name with ';', which the resource list cannot "
                            "hold: rename it. Nothing was written.")
    endif()
    file(GLOB_RECURSE backslash RELATIVE "${base}" "${base}/*\\*")
    if(backslash)
        message(FATAL_ERROR "${skin_dir}/${folder}/${backslash} (a '\\' shown as '/'): a name with '\\', which "
                            "the resource list cannot hold: rename it. Nothing was written.")
    endif()
    file(GLOB_RECURSE found LIST_DIRECTORIES true ${watch} RELATIVE "${base}" "${base}/*")
    set(files)
    foreach(f IN LISTS found)
        if(IS_DIRECTORY "${base}/${f}" AND NOT IS_SYMLINK "${base}/${f}")
            if(arg_WATCH AND CMAKE_VERSION VERSION_LESS 3.12)
                # Without CONFIGURE_DEPENDS a folder's time stamp is what
                # tells an added or removed file.
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${base}/${f}")
            endif()
            continue()
        endif()
        # GLOB_RECURSE without FOLLOW_SYMLINKS still reports a link to a
        # folder, as if it were a file.
        if(IS_SYMLINK "${base}/${f}")
            message(STATUS "${skin_dir}/${folder}/${f}: a link, left out")
            continue()
        endif()
        if(NOT f MATCHES "${skin_utf8_name}")
            message(FATAL_ERROR "${skin_dir}/${folder}/${f}: a name that is not UTF-8 text, which the resource "
                                "list cannot hold: rename it. Nothing was written.")
        endif()
        skin_is_left_out(skip "${f}")
        if(skip)
            message(STATUS "${skin_dir}/${folder}/${f}: hidden or a backup, left out")
            continue()
        endif()
        list(APPEND files "${f}")
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "${skin_dir}/${folder} holds no file: nothing was written.")
    endif()
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(skin_collection_text out skin_dir folder)
    skin_collection_files(files "${skin_dir}" ${folder} ${ARGN})
    set(text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(f IN LISTS files)
        skin_xml_escape(alias "${f}")
        skin_xml_escape(path "${skin_dir}/${folder}/${f}")
        set(text "${text}    <file alias=\"${alias}\">${path}</file>\n")
    endforeach()
    set(text "${text}</qresource>\n</RCC>\n")
    list(LENGTH files count)
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_count ${count} PARENT_SCOPE)
endfunction()

function(skin_write_if_changed path text)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${text}")
endfunction()

# skin_write_resource_lists(<skin folder> <output folder> [WATCH])
# Both collections are read before either is written, so a fault in one
# leaves both descriptions as they were.
function(skin_write_resource_lists skin_dir output_dir)
    get_filename_component(skin_dir "${skin_dir}" ABSOLUTE)
    skin_collection_text(images "${skin_dir}" images ${ARGN})
    skin_collection_text(stylesheets "${skin_dir}" stylesheets ${ARGN})
    file(MAKE_DIRECTORY "${output_dir}")
    skin_write_if_changed("${output_dir}/images.qrc" "${images}")
    skin_write_if_changed("${output_dir}/stylesheets.qrc" "${stylesheets}")
    if(NOT ARGN)
        message(STATUS "${output_dir}/images.qrc: ${images_count} files")
        message(STATUS "${output_dir}/stylesheets.qrc: ${stylesheets_count} files")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT SKIN_DIR OR NOT OUTPUT_DIR)
        message(FATAL_ERROR "give -DSKIN_DIR=<skin folder> -DOUTPUT_DIR=<folder for the .qrc>")
    endif()
    skin_write_resource_lists("${SKIN_DIR}" "${OUTPUT_DIR}")
endif()
