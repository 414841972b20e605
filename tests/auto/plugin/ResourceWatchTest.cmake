# The build notices by itself when a file is added to or removed from a skin
# folder: a small project writes a skin's collection descriptions the way the
# plugin build does (cmake/SkinResourceLists.cmake, WATCH), and after each
# change to the folder a plain build must leave them listing exactly the
# files there, with no configure step run by hand.
#
#   cmake -DSCRIPT=<SkinResourceLists.cmake> -DWORK=<scratch folder> [-DGENERATOR=<generator>] -P ResourceWatchTest.cmake

cmake_minimum_required(VERSION 3.13)

if(NOT SCRIPT OR NOT WORK)
    message(FATAL_ERROR "give -DSCRIPT=<SkinResourceLists.cmake> -DWORK=<scratch folder>")
endif()
file(REMOVE_RECURSE "${WORK}")
set(skin "${WORK}/skin")
set(sheet "${skin}/stylesheets/OxelGUIToolKit/Qss/Qss/OxelGUIToolkit/A.qss")
set(image "${skin}/images/OxelGUIToolkit/A/Images/A/a.png")
set(added "${skin}/images/OxelGUIToolkit/B/Images/B/added.png")
file(WRITE "${sheet}" "x\n")
file(WRITE "${image}" "x\n")
file(WRITE "${WORK}/project/CMakeLists.txt" "cmake_minimum_required(VERSION 3.13)
project(watch NONE)
include(\"${SCRIPT}\")
skin_write_resource_lists(\"${skin}\" \"\${CMAKE_BINARY_DIR}/lists\" WATCH)
add_custom_target(lists ALL)
")

set(generator_option)
if(GENERATOR)
    set(generator_option -G "${GENERATOR}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" ${generator_option} -S "${WORK}/project" -B "${WORK}/build"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the project does not configure:\n${out}")
endif()

# Builds, then checks that images.qrc names each of <present> and none of <absent>.
function(build_and_expect step present absent)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/build"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${step}: the build failed:\n${out}")
    endif()
    file(READ "${WORK}/build/lists/images.qrc" listed)
    foreach(f IN LISTS present)
        string(FIND "${listed}" ">${f}<" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${step}: ${f} is not listed:\n${listed}")
        endif()
    endforeach()
    foreach(f IN LISTS absent)
        string(FIND "${listed}" "${f}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${step}: ${f} is still listed:\n${listed}")
        endif()
    endforeach()
endfunction()

build_and_expect("first build" "${image}" "${added}")
file(WRITE "${added}" "x\n")
build_and_expect("a file added in a new folder" "${image};${added}" "")
file(REMOVE "${image}")
build_and_expect("a file removed" "${added}" "${image}")
file(REMOVE_RECURSE "${WORK}")
message(STATUS "a build picks up added and removed files of a skin folder")
