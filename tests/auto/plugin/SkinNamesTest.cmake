# cmake/SkinNames.cmake on small skins/ folders: a good skin.ini gives its
# names to the build; each fault below must stop the configure step with a
# message naming the file (and the line where there is one).
#
#   cmake -DSCRIPT=<SkinNames.cmake> -DWORK=<scratch folder> -P SkinNamesTest.cmake

cmake_minimum_required(VERSION 3.13)

if(NOT SCRIPT OR NOT WORK)
    message(FATAL_ERROR "give -DSCRIPT=<SkinNames.cmake> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
set(failures)

set(good "[skin]\nname=a\nkey=AKey\nlibrary=ALibrary\nclass=CA\ndisplayName=A\ndisplayName_zh=甲\n")

# Configures a project over <case>/skins holding skin <name> with <text>
# (and skin b with good names when <second> is set); sets status and output.
function(configure_case case name text second)
    set(top "${WORK}/${case}")
    file(WRITE "${top}/skins/${name}/skin.ini" "${text}")
    if(second)
        file(WRITE "${top}/skins/b/skin.ini" "${second}")
    endif()
    file(WRITE "${top}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.13)
project(names NONE)
include(\"${SCRIPT}\")
skin_find_skins(\"${top}/skins\")
message(STATUS \"names: \${SKIN_NAMES} key=\${SKIN_a_KEY} library=\${SKIN_a_LIBRARY} class=\${SKIN_a_CLASS} zh=\${SKIN_a_DISPLAY_NAME_ZH}\")
")
    execute_process(COMMAND "${CMAKE_COMMAND}" -S "${top}" -B "${top}/build"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " output "${out}${err}")
    set(status "${status}" PARENT_SCOPE)
    set(output "${output}" PARENT_SCOPE)
endfunction()

configure_case(good a "${good}" "")
if(NOT status EQUAL 0 OR NOT output MATCHES "names: a key=AKey library=ALibrary class=CA zh=甲")
    list(APPEND failures "a good skin.ini was not read (status ${status}): ${output}")
endif()

function(expect_refusal case name text second expected)
    configure_case("${case}" "${name}" "${text}" "${second}")
    if(status EQUAL 0)
        set(failures ${failures} "${case}: configured" PARENT_SCOPE)
    elseif(NOT output MATCHES "${expected}")
        set(failures ${failures} "${case}: the message does not say \"${expected}\": ${output}" PARENT_SCOPE)
    endif()
endfunction()

string(REPLACE "key=AKey\n" "" no_key "${good}")
string(REPLACE "key=AKey" "key=A Key" spaced_key "${good}")
string(REPLACE "class=CA" "class=C-A" bad_class "${good}")
string(REPLACE "name=a" "name=other" other_name "${good}")
string(REPLACE "displayName=A" "displayName=A\"B" quoted "${good}")
string(REPLACE "name=a" "name=b" good_b "${good}")
string(REPLACE "[skin]\n" "[skin]\nkye=typo\n" unknown "${good}")
string(REPLACE "class=CA\n" "class=CA\nnot an entry\n" stray "${good}")
expect_refusal("no key" a "${no_key}" "" "skins/a/skin.ini: \\[skin\\] lacks key=")
expect_refusal("key not an identifier" a "${spaced_key}" "" "skins/a/skin.ini: key=A Key is not an identifier")
expect_refusal("class not an identifier" a "${bad_class}" "" "class=C-A is not an identifier")
expect_refusal("name not the folder" a "${other_name}" "" "name=other but the folder is skins/a")
expect_refusal("quote in a display name" a "${quoted}" "" "displayName= must hold neither")
expect_refusal("unknown entry" a "${unknown}" "" "skins/a/skin.ini:2: unknown entry \"kye\"")
expect_refusal("not an entry" a "${stray}" "" "skins/a/skin.ini:6: not an entry")
file(MAKE_DIRECTORY "${WORK}/a folder without skin.ini/skins/c")
expect_refusal("a folder without skin.ini" a "${good}" "" "skins/c is a skin folder without skin.ini")
expect_refusal("two skins of one key" a "${good}" "${good_b}" "skins/b/skin.ini: its KEY is another skin's too")

if(failures)
    string(REPLACE ";" "\n" failures "${failures}")
    message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "skin.ini's names are read, and each fault stops the build naming its file")
