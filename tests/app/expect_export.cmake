# Runs PROGRAM on the assignment ASSIGNMENT in a session without any display and expects either
# the three files written in OUTPUT_DIR and status 0, or, with MESSAGE, status 2, MESSAGE as
# the last line on stderr and nothing written; with UNWRITABLE, OUTPUT_DIR is not made, and the first file's failure
# is the last line on stderr, with status 1.
file(REMOVE_RECURSE ${OUTPUT_DIR})
if(NOT UNWRITABLE)
    file(MAKE_DIRECTORY ${OUTPUT_DIR})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        ${PROGRAM} --assignment ${ASSIGNMENT} --worksheet ${OUTPUT_DIR}/sheet.pdf
        --moodle-xml ${OUTPUT_DIR}/bank.xml --gift ${OUTPUT_DIR}/bank.txt
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(UNWRITABLE)
    if(NOT status EQUAL 1 OR NOT errors MATCHES "velmora: cannot write [^\n]*/sheet.pdf: No such file or directory\n$")
        message(FATAL_ERROR "expected status 1 and the failure to write sheet.pdf, got status ${status} and\n${errors}")
    endif()
    return()
endif()
if(DEFINED MESSAGE)
    # Qt may warn first, as of a session without XDG_RUNTIME_DIR, once it has started.
    string(REGEX REPLACE "^(.*\n)?([^\n]*\n)$" "\\2" last "${errors}")
    if(NOT status EQUAL 2 OR NOT last STREQUAL "${MESSAGE}\n")
        message(FATAL_ERROR "expected status 2 and the line\n${MESSAGE}\ngot status ${status} and\n${errors}")
    endif()
    file(GLOB written ${OUTPUT_DIR}/*)
    if(written)
        message(FATAL_ERROR "a refused assignment wrote ${written}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "status ${status}: ${errors}")
endif()
foreach(pair "sheet.pdf;%PDF-" "bank.xml;<?xml" "bank.txt;// Velmora: ")
    list(GET pair 0 name)
    list(GET pair 1 start)
    file(READ ${OUTPUT_DIR}/${name} head LIMIT 64)
    string(FIND "${head}" "${start}" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "${name} begins with '${head}', not '${start}'")
    endif()
endforeach()
