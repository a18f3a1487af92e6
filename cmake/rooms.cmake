# The rooms of the tree. A room is a folder and the one library built from it, named as the folder
# with "_" for "/" (window/main builds window_main). Each library has an include root of its own
# that holds its folder alone (a link to it), so "search/x.h" is spelled as always and a header of
# a room the library does not use is not found: an include that runs up a layer does not compile.

# Our own targets' warnings; code of others (GoogleTest) is built without them.
add_library(velmora_warnings INTERFACE)
target_compile_options(velmora_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    $<$<BOOL:${VELMORA_WERROR}>:-Werror>)

# Gives target the include root that holds folder alone.
function(velmora_include_root target folder)
    set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
    if(NOT EXISTS ${root}/${folder})
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_include_directories(${target} PRIVATE ${root})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# The library of the room in the current folder:
# velmora_add_room([USES room...] [LINKS library...] SOURCES file...)
# USES names the rooms below it that it includes (by folder); LINKS other libraries (Qt's).
function(velmora_add_room)
    cmake_parse_arguments(room "" "" "USES;LINKS;SOURCES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" name ${folder})
    add_library(${name} STATIC ${room_SOURCES})
    velmora_include_root(${name} ${folder})
    foreach(used IN LISTS room_USES)
        string(REPLACE "/" "_" used_name ${used})
        target_link_libraries(${name} PUBLIC ${used_name})
    endforeach()
    target_link_libraries(${name} PUBLIC ${room_LINKS} PRIVATE velmora_warnings)
    # Qt's code generators run only for rooms on Qt, directly or through a room they use.
    set(on_qt OFF)
    if(room_LINKS MATCHES "Qt6::")
        set(on_qt ON)
    endif()
    foreach(used IN LISTS room_USES)
        string(REPLACE "/" "_" used_name ${used})
        get_property(used_on_qt GLOBAL PROPERTY velmora_room_on_qt_${used_name})
        if(used_on_qt)
            set(on_qt ON)
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY velmora_room_on_qt_${name} ${on_qt})
    set_target_properties(${name} PROPERTIES AUTOMOC ${on_qt} AUTOUIC ${on_qt} AUTORCC ${on_qt})
    set_property(GLOBAL APPEND PROPERTY velmora_rooms ${folder})
    set_property(GLOBAL PROPERTY velmora_room_uses_${name} ${room_USES})
endfunction()

# The rooms that room (a folder) sees: itself and every room it uses, directly or not.
function(velmora_rooms_seen room result)
    set(seen ${room})
    set(todo ${room})
    while(todo)
        list(POP_FRONT todo current)
        string(REPLACE "/" "_" current_name ${current})
        get_property(uses GLOBAL PROPERTY velmora_room_uses_${current_name})
        foreach(used IN LISTS uses)
            if(NOT used IN_LIST seen)
                list(APPEND seen ${used})
                list(APPEND todo ${used})
            endif()
        endforeach()
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# A test for every room and every room it does not see: a header of the unseen room, included
# with the room's include path, is not found. Labelled "layering".
function(velmora_add_layering_tests)
    get_property(rooms GLOBAL PROPERTY velmora_rooms)
    foreach(room IN LISTS rooms)
        string(REPLACE "/" "_" name ${room})
        velmora_rooms_seen(${room} seen)
        foreach(other IN LISTS rooms)
            if(other IN_LIST seen)
                continue()
            endif()
            file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${other}/*.h)
            list(SORT headers)
            list(GET headers 0 header)
            string(MAKE_C_IDENTIFIER "${name}_includes_${header}" probe)
            set(source ${CMAKE_CURRENT_BINARY_DIR}/layering/${probe}.cpp)
            file(WRITE ${source} "#include \"${header}\"\n")
            add_test(NAME layering_${probe}
                     COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                             "-I$<JOIN:$<TARGET_PROPERTY:${name},INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
                             ${source}
                     COMMAND_EXPAND_LISTS)
            set_tests_properties(layering_${probe} PROPERTIES LABELS layering
                PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
        endforeach()
    endforeach()
endfunction()
