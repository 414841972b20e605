# Reads a Windows DLL's headers with the MinGW objdump and fails unless it is a
# 32-bit x86 image with no link time stamp that exports exactly the two plugin
# entry points and imports from nothing but Qt Core, the system's and C
# runtime's DLLs and the compiler's runtime (GCC's unwinder and libstdc++).
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<file.dll> -P CheckPeTables.cmake

cmake_minimum_required(VERSION 3.13)

execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${LIBRARY}")
endif()

set(errors "")
if(NOT headers MATCHES "file format pei-i386")
    string(APPEND errors "not a 32-bit x86 PE image\n")
endif()
# A time stamp would make every build's bytes differ: the file header's and
# the export directory's are both zero.
if(NOT headers MATCHES "\nTime/Date[ \t]+(Thu Jan  1 00:00:00 1970|00000000)\n")
    string(REGEX MATCH "\nTime/Date[^\n]*" stamp "${headers}")
    string(APPEND errors "the file header carries a time: ${stamp}\n")
endif()
if(NOT headers MATCHES "\nTime/Date stamp[ \t]+0\n")
    string(REGEX MATCH "\nTime/Date stamp[^\n]*" stamp "${headers}")
    string(APPEND errors "the export directory carries a time: ${stamp}\n")
endif()

# The export name table: a heading, then lines "\t[   0] qt_plugin_instance"
# up to an empty line.
set(name_table "")
string(FIND "${headers}" "[Ordinal/Name Pointer] Table" at)
if(at GREATER -1)
    string(SUBSTRING "${headers}" ${at} -1 name_table)
    string(FIND "${name_table}" "\n\n" end)
    string(SUBSTRING "${name_table}" 0 ${end} name_table)
endif()
string(REGEX MATCHALL "\n\t\\[ *[0-9]+\\] [^\n]+" export_lines "${name_table}")
set(exports "")
foreach(line IN LISTS export_lines)
    string(REGEX REPLACE "^\n\t\\[ *[0-9]+\\] " "" name "${line}")
    list(APPEND exports ${name})
endforeach()
list(SORT exports)
if(NOT exports STREQUAL "qt_plugin_instance;qt_plugin_query_metadata")
    string(APPEND errors "exports ${exports} instead of qt_plugin_instance and qt_plugin_query_metadata\n")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" import_lines "${headers}")
set(imports "")
foreach(line IN LISTS import_lines)
    string(REGEX REPLACE "^DLL Name: " "" name "${line}")
    list(APPEND imports ${name})
endforeach()
set(allowed Qt5Core.dll KERNEL32.dll msvcrt.dll libgcc_s_dw2-1.dll libstdc++-6.dll)
foreach(name IN LISTS imports)
    if(NOT name IN_LIST allowed)
        string(APPEND errors "imports from ${name}\n")
    endif()
endforeach()
if(NOT "Qt5Core.dll" IN_LIST imports)
    string(APPEND errors "does not import from Qt5Core.dll\n")
endif()

if(errors)
    message(FATAL_ERROR "${LIBRARY}:\n${errors}")
endif()
message(STATUS "exports: ${exports}; imports: ${imports}")
