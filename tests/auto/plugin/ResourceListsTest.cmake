# cmake/SkinResourceLists.cmake, which the build runs on every skin folder,
# on small trees made for it, each holding
# a fault it must handle: links (to a folder outside the tree and to
# a file), names that need escaping in XML, hidden and editor backup files,
# and a skin folder without a collection folder, with an empty one or in the
# old layout, where it must stop with an error and leave both descriptions as
# they were. rcc must accept what it writes.
#
#   cmake -DSCRIPT=<SkinResourceLists.cmake> -DRCC=<rcc> -DWORK=<scratch folder> -P ResourceListsTest.cmake

cmake_minimum_required(VERSION 3.13)

if(NOT SCRIPT OR NOT RCC OR NOT WORK)
    message(FATAL_ERROR "give -DSCRIPT=<SkinResourceLists.cmake> -DRCC=<rcc> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")

set(failures)
function(fail text)
    set(failures ${failures} "${text}" PARENT_SCOPE)
endfunction()

function(write_files top)
    foreach(f IN LISTS ARGN)
        file(WRITE "${top}/${f}" "x\n")
    endforeach()
endfunction()

# Runs the script on <top>/skins/neutral, writing to <top>/lists; sets status
# and output (stdout and stderr).
function(run_script top)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DSKIN_DIR=${top}/skins/neutral" "-DOUTPUT_DIR=${top}/lists"
                            -P "${SCRIPT}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    # CMake wraps long messages; compare them as one line.
    string(REGEX REPLACE "[ \n]+" " " output "${out}${err}")
    set(output "${output}" PARENT_SCOPE)
endfunction()

# --- A tree the script must list, leaving out what does not belong.
set(top "${WORK}/listed")
set(listed
    images/OxelGUIToolkit/A/Images/A/plain.png
    "images/OxelGUIToolkit/A/Images/A/Tom & Jerry.png"
    stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/A.qss)
# Names no Windows file system takes; the escaping is shown on the others.
if(NOT WIN32)
    list(APPEND listed "images/OxelGUIToolkit/A/Images/A/<a> \"b\" 'c'.svg")
endif()
set(left_out
    images/OxelGUIToolkit/A/Images/A/plain.png~
    "images/OxelGUIToolkit/A/Images/A/.#plain.png"
    "images/OxelGUIToolkit/A/Images/A/#plain.png#"
    images/OxelGUIToolkit/A/Images/A/.plain.png.swp
    images/OxelGUIToolkit/A/Images/A/plain.png.bak
    images/OxelGUIToolkit/A/Images/A/.DS_Store
    images/OxelGUIToolkit/.hidden/Images/hidden.png
    stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/A.qss.swp)
foreach(f IN LISTS listed left_out)
    write_files("${top}/skins/neutral" "${f}")
endforeach()
file(MAKE_DIRECTORY "${top}/lists")
if(UNIX)
    write_files("${WORK}/outside" Images/elsewhere.png)
    execute_process(COMMAND ln -s "${WORK}/outside" "${top}/skins/neutral/images/OxelGUIToolkit/Linked")
    execute_process(COMMAND ln -s plain.png "${top}/skins/neutral/images/OxelGUIToolkit/A/Images/A/link.png")
    if(NOT IS_SYMLINK "${top}/skins/neutral/images/OxelGUIToolkit/Linked")
        fail("could not make the links of the fixture")
    endif()
endif()

run_script("${top}")
if(NOT status EQUAL 0)
    fail("a good tree was refused (status ${status}):\n${output}")
else()
    file(READ "${top}/lists/images.qrc" images)
    file(READ "${top}/lists/stylesheets.qrc" sheets)
    foreach(bad "Linked" "elsewhere" "link.png" "~" ".#" "#plain" ".swp" ".bak" ".DS_Store" ".hidden")
        string(FIND "${images}${sheets}" "${bad}" at)
        if(NOT at EQUAL -1)
            fail("a link, hidden or backup file is listed (${bad})")
        endif()
    endforeach()
    if(NOT images MATCHES "alias=\"OxelGUIToolkit/A/Images/A/Tom &amp; Jerry.png\">/[^<]*/listed/skins/neutral/images/OxelGUIToolkit/A/Images/A/Tom &amp; Jerry.png<")
        fail("& is not escaped:\n${images}")
    endif()
    if(NOT WIN32 AND NOT images MATCHES "&lt;a&gt; &quot;b&quot; &apos;c&apos;.svg")
        fail("< > \" ' are not escaped:\n${images}")
    endif()
    if(NOT sheets MATCHES "alias=\"OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/A.qss\">/[^<]*/listed/skins/neutral/stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/A.qss<")
        fail("the style sheet is not listed at its resource path:\n${sheets}")
    endif()
    # rcc reads both and finds exactly the listed files.
    set(rcc_listed)
    foreach(qrc images.qrc stylesheets.qrc)
        execute_process(COMMAND "${RCC}" --list "${top}/lists/${qrc}"
                        RESULT_VARIABLE rcc_status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT rcc_status EQUAL 0 OR err)
            fail("rcc does not take lists/${qrc}: ${err}")
        endif()
        string(REGEX REPLACE "\n$" "" out "${out}")
        string(REPLACE "\n" ";" out "${out}")
        list(APPEND rcc_listed ${out})
    endforeach()
    set(expected)
    foreach(f IN LISTS listed)
        get_filename_component(f "${top}/skins/neutral/${f}" ABSOLUTE)
        list(APPEND expected "${f}")
    endforeach()
    set(found)
    foreach(f IN LISTS rcc_listed)
        get_filename_component(f "${f}" ABSOLUTE)
        list(APPEND found "${f}")
    endforeach()
    list(SORT expected)
    list(SORT found)
    if(NOT found STREQUAL expected)
        fail("rcc lists\n  ${found}\ninstead of\n  ${expected}")
    endif()
endif()

# --- Trees the script must refuse, writing nothing.
function(expect_refusal name expected)
    set(top "${WORK}/${name}")
    foreach(f IN LISTS ARGN)
        write_files("${top}/skins/neutral" "${f}")
    endforeach()
    file(MAKE_DIRECTORY "${top}/skins/neutral" "${top}/lists")
    file(WRITE "${top}/lists/images.qrc" "kept\n")
    file(WRITE "${top}/lists/stylesheets.qrc" "kept\n")
    run_script("${top}")
    file(READ "${top}/lists/images.qrc" images)
    file(READ "${top}/lists/stylesheets.qrc" sheets)
    if(status EQUAL 0)
        fail("${name}: the script succeeded")
    elseif(NOT output MATCHES "${expected}")
        fail("${name}: the message does not say \"${expected}\":\n${output}")
    endif()
    if(NOT images STREQUAL "kept\n" OR NOT sheets STREQUAL "kept\n")
        fail("${name}: a description was written")
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

expect_refusal("no images" "skins/neutral/images is missing" stylesheets/OxelGUIToolKit/a.qss)
expect_refusal("no style sheets" "skins/neutral/stylesheets is missing" images/OxelGUIToolkit/a.png)
expect_refusal("old layout" "skins/neutral/images is missing" OxelGUIToolkit/a.png OxelGUIToolKit/Qss/a.qss)
expect_refusal("nothing" "skins/neutral/images is missing")
file(MAKE_DIRECTORY "${WORK}/empty style sheets/skins/neutral/stylesheets/OxelGUIToolKit")
expect_refusal("empty style sheets" "skins/neutral/stylesheets holds no file"
               images/OxelGUIToolkit/a.png stylesheets/OxelGUIToolKit/a.qss~)

if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "the resource list script handles links, escaping, backups and missing collections")
