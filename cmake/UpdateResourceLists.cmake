# Rewrites the two resource collection descriptions in plugin/ so that they
# list exactly the files under resources/. Run from anywhere:
#   cmake -P cmake/UpdateResourceLists.cmake
# The build never runs this itself: the descriptions are reviewed like code,
# and a test fails when they and the tree drift apart.

get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

function(write_collection qrc root)
    file(GLOB_RECURSE files RELATIVE "${top}/resources" "${top}/resources/${root}/*")
    list(SORT files)
    set(text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(f IN LISTS files)
        string(REPLACE "&" "&amp;" escaped "${f}")
        set(text "${text}    <file alias=\"${escaped}\">../resources/${escaped}</file>\n")
    endforeach()
    set(text "${text}</qresource>\n</RCC>\n")
    file(WRITE "${top}/plugin/${qrc}" "${text}")
    list(LENGTH files count)
    message(STATUS "plugin/${qrc}: ${count} files")
endfunction()

write_collection(images.qrc OxelGUIToolkit)
write_collection(stylesheets.qrc OxelGUIToolKit)
