# velmora_add_custom_command(OUTPUT file... <anything else add_custom_command takes>)
#
# add_custom_command(OUTPUT ...) that first makes the folders of its outputs and byproducts.
# Ninja makes them by itself, Unix Makefiles (CMake's default generator, and debhelper's) do
# not, so a command that writes into a folder of its own fails there unless it is made.
# The arguments go on to add_custom_command untouched, empty ones and semicolons included.
function(velmora_add_custom_command)
    set(keywords OUTPUT COMMAND ARGS MAIN_DEPENDENCY DEPENDS BYPRODUCTS IMPLICIT_DEPENDS
        WORKING_DIRECTORY COMMENT DEPFILE JOB_POOL VERBATIM APPEND USES_TERMINAL
        COMMAND_EXPAND_LISTS DEPENDS_EXPLICIT_ONLY)
    set(head "")
    set(tail "")
    set(folders "")
    set(section "")
    math(EXPR last "${ARGC} - 1")
    foreach(index RANGE ${last})
        set(argument "${ARGV${index}}")
        if(argument IN_LIST keywords)
            set(section ${argument})
        elseif(section STREQUAL "OUTPUT" OR section STREQUAL "BYPRODUCTS")
            # A relative output lies in the build folder of the calling CMakeLists.txt.
            cmake_path(ABSOLUTE_PATH argument BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
                OUTPUT_VARIABLE output)
            cmake_path(GET output PARENT_PATH folder)
            list(APPEND folders "${folder}")
        endif()
        # Commands run in the order given: the folders' command goes before the first one.
        if(argument STREQUAL "COMMAND" OR NOT tail STREQUAL "")
            string(APPEND tail " [===[${argument}]===]")
        else()
            string(APPEND head " [===[${argument}]===]")
        endif()
    endforeach()
    if(NOT folders)
        message(FATAL_ERROR "velmora_add_custom_command needs OUTPUT files")
    endif()
    list(REMOVE_DUPLICATES folders)
    set(make_folders "COMMAND [===[${CMAKE_COMMAND}]===] -E make_directory")
    foreach(folder IN LISTS folders)
        string(APPEND make_folders " [===[${folder}]===]")
    endforeach()
    cmake_language(EVAL CODE "add_custom_command(${head} ${make_folders} ${tail})")
endfunction()
