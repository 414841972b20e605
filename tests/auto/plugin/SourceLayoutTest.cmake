# The source tree must not depend on the case of letters: Windows and macOS
# check it out onto file systems where two paths that differ only in case are
# one, and then the two resource collections, whose roots differ in one
# letter, would share a folder. Checks, for the tree at TOP:
#   - no two tracked paths (files or the folders above them) differ only in
#     case: `git ls-files` when TOP is a git work tree, else every file
#     below skins/ and plugin/;
#   - every file of a skin folder skins/<name>/ lies in its images/ or
#     stylesheets/, or is one of the skin's own files beside them (skin.ini,
#     palette.json, skin-check's lists);
#   - each collection description the build wrote (in LISTS/<name>/) lists
#     files of its own folder only.
# Before that it checks the checks: each must find its fault in a small tree
# made for it.
#
#   cmake -DTOP=<source tree> -DLISTS=<build>/plugin -DWORK=<scratch folder> -P SourceLayoutTest.cmake

cmake_minimum_required(VERSION 3.13)

# The paths to look at, relative to the top: git's list when there is one.
function(tracked_paths out top)
    find_program(git_executable git)
    if(git_executable AND EXISTS "${top}/.git")
        execute_process(COMMAND "${git_executable}" -c core.quotepath=off ls-files
                        WORKING_DIRECTORY "${top}" RESULT_VARIABLE status
                        OUTPUT_VARIABLE listed ERROR_VARIABLE errors)
        if(status EQUAL 0 AND listed)
            string(REGEX REPLACE "\n$" "" listed "${listed}")
            string(REPLACE "\n" ";" listed "${listed}")
            set(${out} "${listed}" PARENT_SCOPE)
            return()
        endif()
    endif()
    file(GLOB_RECURSE listed LIST_DIRECTORIES false RELATIVE "${top}" "${top}/skins/*" "${top}/plugin/*")
    set(${out} "${listed}" PARENT_SCOPE)
endfunction()

# Appends a message for every pair of the paths (files or folders above
# them) that differ only in case.
function(check_case problems_var)
    set(problems "${${problems_var}}")
    set(paths ${ARGN})
    foreach(path IN LISTS paths)
        set(prefix "")
        string(REPLACE "/" ";" parts "${path}")
        foreach(part IN LISTS parts)
            if(prefix STREQUAL "")
                set(prefix "${part}")
            else()
                set(prefix "${prefix}/${part}")
            endif()
            string(TOLOWER "${prefix}" folded)
            if(DEFINED "seen_${folded}")
                if(NOT "${seen_${folded}}" STREQUAL "${prefix}")
                    list(APPEND problems "${seen_${folded}} and ${prefix} differ only in case")
                    set("seen_${folded}" "${prefix}")
                endif()
            else()
                set("seen_${folded}" "${prefix}")
            endif()
        endforeach()
    endforeach()
    if(NOT paths)
        list(APPEND problems "no paths to check")
    endif()
    list(REMOVE_DUPLICATES problems)
    set(${problems_var} "${problems}" PARENT_SCOPE)
endfunction()

# check_collections(<problems var> <top> <lists folder>)
function(check_collections problems_var top lists)
    set(problems "${${problems_var}}")
    file(GLOB skins LIST_DIRECTORIES true RELATIVE "${top}/skins" "${top}/skins/*")
    if(NOT skins)
        list(APPEND problems "skins/ holds no skin folder")
    endif()
    foreach(skin IN LISTS skins)
        if(NOT IS_DIRECTORY "${top}/skins/${skin}")
            list(APPEND problems "skins/${skin} is not a skin folder")
            continue()
        endif()
        file(GLOB_RECURSE stray LIST_DIRECTORIES false RELATIVE "${top}/skins/${skin}" "${top}/skins/${skin}/*")
        foreach(f IN LISTS stray)
            if(NOT f MATCHES "^(images|stylesheets)/"
               AND NOT f MATCHES "^(skin\\.ini|palette\\.json|skin-check\\.allow|skin-check\\.host-images)$")
                list(APPEND problems "skins/${skin}/${f} lies in neither skins/${skin}/images/ nor skins/${skin}/stylesheets/")
            endif()
        endforeach()
        foreach(pair "images.qrc;images" "stylesheets.qrc;stylesheets")
            list(GET pair 0 qrc)
            list(GET pair 1 folder)
            if(NOT EXISTS "${lists}/${skin}/${qrc}")
                list(APPEND problems "${skin}/${qrc} was not written")
                continue()
            endif()
            file(STRINGS "${lists}/${skin}/${qrc}" lines REGEX "<file")
            foreach(line IN LISTS lines)
                string(FIND "${line}" ">${top}/skins/${skin}/${folder}/" at)
                if(at EQUAL -1)
                    list(APPEND problems "${skin}/${qrc} lists a file outside skins/${skin}/${folder}/: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(${problems_var} "${problems}" PARENT_SCOPE)
endfunction()

function(write_files top)
    foreach(f IN LISTS ARGN)
        file(WRITE "${top}/${f}" "x\n")
    endforeach()
endfunction()

# The checks must find each fault: in a list of paths made to hold it (a
# tree could not hold it on a file system that ignores case) or in a tree.
function(expect_fault name expected)
    set(problems)
    if(ARGN)
        check_case(problems ${ARGN})
    else()
        check_collections(problems "${WORK}/${name}" "${WORK}/${name}/lists")
    endif()
    string(REPLACE ";" "\n" found "${problems}")
    if(NOT found MATCHES "${expected}")
        message(FATAL_ERROR "the check misses a fault (${name}): expected \"${expected}\", found:\n${found}")
    endif()
endfunction()

if(NOT TOP OR NOT LISTS OR NOT WORK)
    message(FATAL_ERROR "give -DTOP=<source tree> -DLISTS=<build>/plugin -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")

expect_fault("folders in case" "skins/neutral/OxelGUIToolKit and skins/neutral/OxelGUIToolkit differ only in case"
             skins/neutral/OxelGUIToolKit/Qss/a.qss skins/neutral/OxelGUIToolkit/B/b.png)
expect_fault("files in case" "A/a.png and .*A/A.png differ only in case"
             skins/neutral/images/OxelGUIToolkit/A/a.png skins/neutral/images/OxelGUIToolkit/A/A.png)
write_files("${WORK}/stray" skins/neutral/images/OxelGUIToolkit/A/a.png skins/neutral/skin.ini skins/neutral/notes.txt)
expect_fault("stray" "skins/neutral/notes.txt lies in neither")
write_files("${WORK}/stray in another skin" skins/neutral/skin.ini skins/brand/palette.json skins/brand/images.txt)
expect_fault("stray in another skin" "skins/brand/images.txt lies in neither")
write_files("${WORK}/mixed" skins/neutral/images/OxelGUIToolkit/A/a.png)
file(WRITE "${WORK}/mixed/lists/neutral/images.qrc"
     "<file alias=\"OxelGUIToolkit/A/a.png\">${WORK}/mixed/skins/neutral/images/OxelGUIToolkit/A/a.png</file>\n")
file(WRITE "${WORK}/mixed/lists/neutral/stylesheets.qrc"
     "<file alias=\"OxelGUIToolKit/a.qss\">${WORK}/mixed/skins/neutral/OxelGUIToolKit/a.qss</file>\n")
expect_fault("mixed" "neutral/stylesheets.qrc lists a file outside skins/neutral/stylesheets/")

set(problems)
tracked_paths(paths "${TOP}")
check_case(problems ${paths})
check_collections(problems "${TOP}" "${LISTS}")
if(problems)
    string(REPLACE ";" "\n  " problems "${problems}")
    message(FATAL_ERROR "the source tree depends on letter case or mixes the collections:\n  ${problems}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "no two paths differ only in case; each collection keeps to its folder")
