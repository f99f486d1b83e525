# Fails when a source file reaches upwards or sideways across the layers:
#   core            uses core
#   global, utils   use core, global, utils
#   features/<f>    use core, global, utils and features/<f>
#   app             uses everything
# C++ is checked by its rooted includes ("core/…"), QML by the types it names: a QML file may name
# the types (QML files and QML_ELEMENT classes) of its own layer and the layers below, never those
# of another feature.
#
# Run: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)

function(layer_of path out)
    if(path MATCHES "^features/([^/]+)/")
        set(${out} "features/${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(path MATCHES "^([^/]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

# Whether code of layer `from` may use layer `to`.
function(may_use from to out)
    set(ok FALSE)
    if(from STREQUAL "app" OR from STREQUAL to OR to STREQUAL "core")
        set(ok TRUE)
    elseif(to STREQUAL "global" OR to STREQUAL "utils")
        if(NOT from STREQUAL "core")
            set(ok TRUE)
        endif()
    endif()
    set(${out} ${ok} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE cpp_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
file(GLOB_RECURSE qml_files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.qml)

set(problems "")

# C++: every quoted include that names a layer.
foreach(file IN LISTS cpp_files)
    layer_of(${file} from)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
        if(target MATCHES "^\\.\\./")
            list(APPEND problems "${file}: relative include \"${target}\" (root it at src/)")
            continue()
        endif()
        if(NOT target MATCHES "^(core|global|utils|features|app)/")
            continue()
        endif()
        layer_of(${target} to)
        may_use("${from}" "${to}" ok)
        if(NOT ok)
            list(APPEND problems "${file}: ${from} includes \"${target}\" from ${to}")
        endif()
    endforeach()
endforeach()

# The QML types each layer owns.
set(owners "")
foreach(file IN LISTS qml_files)
    layer_of(${file} layer)
    get_filename_component(type ${file} NAME_WE)
    set(owner_${type} ${layer})
    list(APPEND owners ${type})
endforeach()
foreach(file IN LISTS cpp_files)
    if(NOT file MATCHES "\\.h$")
        continue()
    endif()
    layer_of(${file} layer)
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^(class|struct) [A-Za-z0-9_]+|QML_ELEMENT|QML_NAMED_ELEMENT")
    set(class "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^(class|struct) ([A-Za-z0-9_]+)")
            set(class ${CMAKE_MATCH_2})
        elseif(line MATCHES "QML_NAMED_ELEMENT\\(([A-Za-z0-9_]+)\\)")
            set(owner_${CMAKE_MATCH_1} ${layer})
            list(APPEND owners ${CMAKE_MATCH_1})
        elseif(line MATCHES "QML_ELEMENT" AND class)
            set(owner_${class} ${layer})
            list(APPEND owners ${class})
        endif()
    endforeach()
endforeach()

# QML: every capitalised name that starts an object, a member access or a type annotation.
foreach(file IN LISTS qml_files)
    layer_of(${file} from)
    file(READ ${SOURCE_DIR}/${file} text)
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "\"[^\"\n]*\"" "\"\"" text "${text}")
    string(REGEX MATCHALL "[A-Z][A-Za-z0-9_]*" names "${text}")
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
        if(DEFINED owner_${name})
            may_use("${from}" "${owner_${name}}" ok)
            if(NOT ok)
                list(APPEND problems "${file}: ${from} uses the QML type ${name} of ${owner_${name}}")
            endif()
        endif()
    endforeach()
endforeach()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Layer check failed: a layer reaches above itself or into another feature.\n  ${text}")
endif()
if(STAMP)
    file(TOUCH ${STAMP})
endif()
