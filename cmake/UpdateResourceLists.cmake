# Rewrites the two resource collection descriptions in plugin/ so that they
# list exactly the files under skins/neutral/images/ and skins/neutral/stylesheets/.
# Below each of those folders a file lies at its resource path, so the alias
# is the path below the folder. Run from anywhere:
#   cmake -P cmake/UpdateResourceLists.cmake
# -DSKIN_TOP=DIR works on another tree laid out like this one (its skins/neutral/
# and plugin/). The build never runs this itself: the descriptions are
# reviewed like code, and a test fails when they and the tree drift apart.
#
# Links are neither followed nor listed (a link to a folder would pull in
# files from outside the tree), and neither are hidden files nor the backup
# and lock files editors leave behind.

cmake_minimum_required(VERSION 3.10)

if(DEFINED SKIN_TOP)
    get_filename_component(top "${SKIN_TOP}" ABSOLUTE)
else()
    get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

function(xml_escape out text)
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
function(is_left_out out relative)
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
    string(ASCII ${code} byte_${code})
endforeach()
set(utf8_continuation "[${byte_128}-${byte_191}]")
set(utf8_name "^([^${byte_128}-${byte_255}]|[${byte_194}-${byte_223}]${utf8_continuation}|[${byte_224}-${byte_239}]${utf8_continuation}${utf8_continuation}|[${byte_240}-${byte_244}]${utf8_continuation}${utf8_continuation}${utf8_continuation})*$")

# The files of one collection folder, as paths below it, sorted; stops with
# an error when the folder is missing or lists no file, or when a name is one
# the resource list cannot hold: CMake splits lists at ';' and takes '\' for
# a folder separator, and rcc reads names as UTF-8.
function(collection_files out folder)
    set(base "${top}/skins/neutral/${folder}")
    if(NOT IS_DIRECTORY "${base}" OR IS_SYMLINK "${base}")
        message(FATAL_ERROR "skins/neutral/${folder} is missing (or not a folder) in ${top}: nothing was "
                            "written. The tree must hold skins/neutral/images/ and skins/neutral/stylesheets/.")
    endif()
    file(GLOB_RECURSE semicolon RELATIVE "${base}" "${base}/*;*")
    if(semicolon)
        message(FATAL_ERROR "skins/neutral/${folder}/${semicolon}: a name with ';', which the resource list cannot "
                            "hold: rename it. Nothing was written.")
    endif()
    file(GLOB_RECURSE backslash RELATIVE "${base}" "${base}/*\\*")
    if(backslash)
        message(FATAL_ERROR "skins/neutral/${folder}/${backslash} (a '\\' shown as '/'): a name with '\\', which the "
                            "resource list cannot hold: rename it. Nothing was written.")
    endif()
    file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${base}" "${base}/*")
    set(files)
    foreach(f IN LISTS found)
        if(NOT f MATCHES "${utf8_name}")
            message(FATAL_ERROR "skins/neutral/${folder}/${f}: a name that is not UTF-8 text, which the resource "
                                "list cannot hold: rename it. Nothing was written.")
        endif()
        if(NOT EXISTS "${base}/${f}" AND NOT IS_SYMLINK "${base}/${f}")
            message(FATAL_ERROR "skins/neutral/${folder}/${f}: no such file; a name near it holds a character the "
                                "resource list cannot hold: rename it. Nothing was written.")
        endif()
        # GLOB_RECURSE without FOLLOW_SYMLINKS still reports a link to a
        # folder, as if it were a file.
        if(IS_SYMLINK "${base}/${f}" OR IS_DIRECTORY "${base}/${f}")
            message(STATUS "skins/neutral/${folder}/${f}: a link, left out")
            continue()
        endif()
        is_left_out(skip "${f}")
        if(skip)
            message(STATUS "skins/neutral/${folder}/${f}: hidden or a backup, left out")
            continue()
        endif()
        list(APPEND files "${f}")
    endforeach()
    if(NOT files)
        message(FATAL_ERROR "skins/neutral/${folder} holds no file in ${top}: nothing was written.")
    endif()
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(collection_text out folder)
    collection_files(files ${folder})
    set(text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(f IN LISTS files)
        xml_escape(escaped "${f}")
        set(text "${text}    <file alias=\"${escaped}\">../skins/neutral/${folder}/${escaped}</file>\n")
    endforeach()
    set(text "${text}</qresource>\n</RCC>\n")
    list(LENGTH files count)
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_count ${count} PARENT_SCOPE)
endfunction()

# Both collections are read before either is written, so a fault in one
# leaves both descriptions as they were.
collection_text(images images)
collection_text(stylesheets stylesheets)
file(WRITE "${top}/plugin/images.qrc" "${images}")
file(WRITE "${top}/plugin/stylesheets.qrc" "${stylesheets}")
message(STATUS "plugin/images.qrc: ${images_count} files")
message(STATUS "plugin/stylesheets.qrc: ${stylesheets_count} files")
