# tarabead_add_library(NAME FOLDER [SOURCE...])
#
# A static library of the folder FOLDER (relative to the source root, e.g. "chart" or
# "result/core"). Its headers are included as "FOLDER/Name.h" through an include folder of its own
# in the build tree that holds this folder alone (a link to it), made part of the library's
# interface. A library therefore sees its own headers and those of the libraries it links, and no
# others: an include of a folder above it, or of one it does not link, fails to compile.
function(tarabead_add_library name folder)
    add_library(${name} STATIC ${ARGN})
    # Qt's code generators run only for the window libraries, which turn them on.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${name} PUBLIC ${root})
endfunction()
