# The skin plugin's build recipe, shared by plugin/ and by the builds that
# make variants of it (bench/): the compile and link settings of a skin
# library and the compiling of its resource collections.
#
#   skin_add_skin(<skin name>
#       [TARGET <target>]               # default: SKIN_<name>_TARGET, skin-<name>
#       [RCC_OPTIONS <option>...]
#       [OUTPUT_DIRECTORY <dir>]        # default: SKIN_<name>_PLUGIN_DIR, else SKIN_PLUGIN_TREE/skins/<name>
#       [WORK_DIRECTORY <dir>])         # default: <current binary dir>/<name>
#
# builds one skin folder's plugin: the plugin class written from plugin/'s
# templates with the names of its skin.ini, the collection descriptions
# written from its images/ and stylesheets/ (globbed again before each build,
# so added and removed files are seen), the library named as skin.ini says.
# It rests on
#
#   skin_add_plugin(<target>
#       SOURCES <file>...
#       [COLLECTIONS <qrc> <symbol> [<qrc> <symbol>]...]
#       [RCC_OPTIONS <option>...]       # default: -no-compress
#       [OUTPUT_DIRECTORY <dir>]
#       [OUTPUT_NAME <name>]
#       [WORK_DIRECTORY <dir>])         # for the generated files; default: the current binary dir
#
# Each collection is written by rcc in binary form and turned by rccembed into
# a constant EmbeddedCollection named <symbol>. A <qrc> path is taken
# relative to the current source directory.
#
# Included by every directory that calls it, so no include guard.

get_filename_component(SKIN_PLUGIN_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/../plugin" ABSOLUTE)
get_filename_component(SKIN_INTERFACE_DIR "${CMAKE_CURRENT_LIST_DIR}/../interface" ABSOLUTE)

include(${CMAKE_CURRENT_LIST_DIR}/SkinNames.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SkinResourceLists.cmake)
if(NOT DEFINED SKIN_NAMES)
    get_filename_component(skin_folders "${CMAKE_CURRENT_LIST_DIR}/../skins" ABSOLUTE)
    skin_find_skins(${skin_folders})
endif()

# A cross build (a Windows DLL from Linux, say) cannot run a rccembed built
# for its target; it names one built for the build machine instead.
set(SKIN_RCCEMBED_EXECUTABLE "" CACHE FILEPATH
    "rccembed built for the build machine, for cross builds")

# Builds one collection; the generated source goes to out_var.
function(skin_embed_collection qrc symbol out_var)
    cmake_parse_arguments(arg "" "WORK_DIRECTORY" "RCC_OPTIONS" ${ARGN})
    get_filename_component(qrc_path ${qrc} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(stem ${qrc} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR})
    if(arg_WORK_DIRECTORY)
        set(work ${arg_WORK_DIRECTORY})
    endif()
    set(binary ${work}/${stem}.rcc)
    set(source ${work}/${stem}_collection.cpp)
    get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
    if(SKIN_RCCEMBED_EXECUTABLE)
        set(rccembed ${SKIN_RCCEMBED_EXECUTABLE})
    else()
        set(rccembed rccembed)
    endif()
    # Every file is stored as its plain bytes unless asked otherwise; Qt
    # 5.13's rcc defaults to a newer format, so ask for version 2 where the
    # option exists.
    set(options -no-compress)
    if(DEFINED arg_RCC_OPTIONS)
        set(options ${arg_RCC_OPTIONS})
    endif()
    if(Qt5Core_VERSION VERSION_GREATER_EQUAL 5.13)
        list(APPEND options --format-version 2)
    endif()
    # The files a collection lists are its dependencies; read them from the
    # description itself so that a changed image rebuilds the library.
    execute_process(COMMAND ${rcc} --list ${qrc_path}
                    OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" listed "${listed}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc_path})
    set(make_work)
    if(NOT work STREQUAL CMAKE_CURRENT_BINARY_DIR)
        set(make_work COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
    endif()
    add_custom_command(
        OUTPUT ${source}
        ${make_work}
        COMMAND ${rcc} ${options} --binary -o ${binary} ${qrc_path}
        COMMAND ${rccembed} ${binary} ${source} ${symbol}
        DEPENDS ${qrc_path} ${listed} ${rccembed}
        COMMENT "Embedding resource collection ${qrc}"
        VERBATIM)
    set(${out_var} ${source} PARENT_SCOPE)
endfunction()

function(skin_add_plugin target)
    cmake_parse_arguments(arg "" "OUTPUT_DIRECTORY;OUTPUT_NAME;WORK_DIRECTORY" "SOURCES;COLLECTIONS;RCC_OPTIONS"
                          ${ARGN})
    set(collection_options)
    if(DEFINED arg_RCC_OPTIONS)
        set(collection_options RCC_OPTIONS ${arg_RCC_OPTIONS})
    endif()
    if(arg_WORK_DIRECTORY)
        list(APPEND collection_options WORK_DIRECTORY ${arg_WORK_DIRECTORY})
    endif()
    set(generated)
    set(pairs ${arg_COLLECTIONS})
    list(LENGTH pairs remaining)
    while(remaining GREATER 1)
        list(GET pairs 0 qrc)
        list(GET pairs 1 symbol)
        list(REMOVE_AT pairs 0 1)
        skin_embed_collection(${qrc} ${symbol} source ${collection_options})
        list(APPEND generated ${source})
        list(LENGTH pairs remaining)
    endwhile()
    if(remaining EQUAL 1)
        message(FATAL_ERROR "skin_add_plugin(${target}): COLLECTIONS takes pairs of <qrc> <symbol>")
    endif()

    add_library(${target} MODULE ${arg_SOURCES} ${generated})

    target_include_directories(${target} PRIVATE ${SKIN_PLUGIN_SOURCE_DIR} ${SKIN_INTERFACE_DIR})
    target_link_libraries(${target} PRIVATE Qt5::Core)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)

    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    # The plugin and its interface keep to C++11 (MSVC 2015 and Qt 5.9),
    # whatever the rest of a build asks for.
    set_target_properties(${target} PROPERTIES
        CXX_STANDARD 11
        CXX_STANDARD_REQUIRED ON
        CXX_EXTENSIONS OFF)
    if(arg_OUTPUT_DIRECTORY)
        # A generator expression keeps multi-config generators (Visual Studio,
        # Ninja Multi-Config) from adding a Release/ or Debug/ folder: the
        # library lands where the host looks for it in every configuration.
        set_target_properties(${target} PROPERTIES
            LIBRARY_OUTPUT_DIRECTORY $<1:${arg_OUTPUT_DIRECTORY}>
            RUNTIME_OUTPUT_DIRECTORY $<1:${arg_OUTPUT_DIRECTORY}>)
    endif()
    if(arg_OUTPUT_NAME)
        set_target_properties(${target} PROPERTIES OUTPUT_NAME ${arg_OUTPUT_NAME})
    endif()

    if(WIN32)
        # The host expects <library>.dll, without MinGW's "lib".
        set_target_properties(${target} PROPERTIES PREFIX "")
    endif()

    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GNU unique symbols make glibc mark the library NODELETE, so it would
        # never be unmapped and its collections would outlive an unload.
        target_compile_options(${target} PRIVATE -fno-gnu-unique)
    endif()

    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        # Export the two plugin entry points and nothing else.
        target_link_libraries(${target} PRIVATE
            "-Wl,--version-script=${SKIN_PLUGIN_SOURCE_DIR}/exports.map"
            -Wl,--no-undefined)
        set_property(TARGET ${target} APPEND PROPERTY
            LINK_DEPENDS ${SKIN_PLUGIN_SOURCE_DIR}/exports.map)
    endif()
endfunction()

function(skin_add_skin name)
    cmake_parse_arguments(arg "" "TARGET;OUTPUT_DIRECTORY;WORK_DIRECTORY" "RCC_OPTIONS" ${ARGN})
    if(NOT DEFINED SKIN_${name}_KEY)
        message(FATAL_ERROR "skin_add_skin(${name}): no skins/${name}/skin.ini")
    endif()
    set(target skin-${name})
    if(arg_TARGET)
        set(target ${arg_TARGET})
    endif()
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name})
    if(arg_WORK_DIRECTORY)
        set(work ${arg_WORK_DIRECTORY})
    endif()
    set(output ${SKIN_PLUGIN_TREE}/skins/${name})
    if(SKIN_${name}_PLUGIN_DIR)
        set(output ${SKIN_${name}_PLUGIN_DIR})
    endif()
    if(arg_OUTPUT_DIRECTORY)
        set(output ${arg_OUTPUT_DIRECTORY})
    endif()
    set(extra)
    if(DEFINED arg_RCC_OPTIONS)
        set(extra RCC_OPTIONS ${arg_RCC_OPTIONS})
    endif()

    # The plugin class, named after skin.ini.
    set(SKIN_KEY ${SKIN_${name}_KEY})
    set(SKIN_CLASS ${SKIN_${name}_CLASS})
    string(TOLOWER "${SKIN_CLASS}" stem)
    set(SKIN_HEADER ${stem}.h)
    string(TOUPPER "${SKIN_KEY}_${SKIN_CLASS}_H" SKIN_HEADER_GUARD)
    configure_file(${SKIN_PLUGIN_SOURCE_DIR}/skinplugin.h.in ${work}/${stem}.h @ONLY)
    configure_file(${SKIN_PLUGIN_SOURCE_DIR}/skinplugin.cpp.in ${work}/${stem}.cpp @ONLY)

    skin_write_resource_lists(${SKIN_${name}_DIR} ${work} WATCH)

    skin_add_plugin(${target}
        SOURCES
            ${work}/${stem}.cpp
            ${work}/${stem}.h
            ${SKIN_PLUGIN_SOURCE_DIR}/embeddedcollection.h
            ${SKIN_PLUGIN_SOURCE_DIR}/resourceregistration.cpp
        COLLECTIONS
            ${work}/images.qrc imageCollection
            ${work}/stylesheets.qrc styleSheetCollection
        ${extra}
        WORK_DIRECTORY ${work}
        OUTPUT_DIRECTORY ${output}
        OUTPUT_NAME ${SKIN_${name}_LIBRARY})
    target_include_directories(${target} PRIVATE ${work})
    # Where the written plugin class lies, for the tests that include it.
    set_target_properties(${target} PROPERTIES SKIN_GENERATED_DIR ${work} SKIN_PLUGIN_HEADER ${stem}.h)
    target_compile_definitions(${target} PRIVATE SKIN_NAMESPACE=${SKIN_KEY})
    if(MINGW)
        # No link time in the PE header: two builds of one tree give the same bytes.
        target_link_libraries(${target} PRIVATE -Wl,--no-insert-timestamp)
    endif()
endfunction()
