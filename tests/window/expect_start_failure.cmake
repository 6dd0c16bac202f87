# Runs PROGRAM and passes when it exits with status 1 and its last line on stderr is MESSAGE
# (Qt may warn about the test machine before it).
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "exit status ${status}, expected 1; stderr:\n${errors}")
endif()
string(REGEX MATCH "[^\n]*\n$" last_line "${errors}")
if(NOT last_line STREQUAL "${MESSAGE}\n")
    message(FATAL_ERROR "stderr was:\n${errors}\nexpected its last line to be:\n${MESSAGE}")
endif()
