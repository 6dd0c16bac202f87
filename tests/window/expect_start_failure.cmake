# Runs PROGRAM with the list ARGUMENTS and passes when it exits with status 1 and its last line on
# stderr is MESSAGE (Qt may warn about the test machine before it); with ALONE set, MESSAGE must be
# all it writes there.
execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS} RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1; stderr:\n${errors}")
endif()
string(REGEX MATCH "[^\n]*\n$" last_line "${errors}")
if(NOT last_line STREQUAL "${MESSAGE}\n")
    message(FATAL_ERROR "stderr was:\n${errors}\nexpected its last line to be:\n${MESSAGE}")
endif()
if(ALONE AND NOT errors STREQUAL "${MESSAGE}\n")
    message(FATAL_ERROR "stderr was:\n${errors}\nexpected nothing before its last line")
endif()
