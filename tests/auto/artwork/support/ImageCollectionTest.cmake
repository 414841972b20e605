# image_collection_test(name [sources...]): a test of the images the built
# plugin's collection holds, from name.cpp and the sources given, run once
# the plugin is built, without a display.

find_package(Qt5 5.9 REQUIRED COMPONENTS Gui Svg Test)

function(image_collection_test name)
    add_executable(${name} ${name}.cpp ${ARGN})
    target_link_libraries(${name} PRIVATE artwork-test-support)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_dependencies(${name} OxelGUIToolKitNeutralSkin)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
