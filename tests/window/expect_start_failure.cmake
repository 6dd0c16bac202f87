# Runs PROGRAM with the list ARGUMENTS and passes when it exits with status 1 and its last line on
# stderr is MESSAGE (Qt may warn about the test machine before it); with ALONE set, MESSAGE must be
# all it writes there. With ABORT set it must end by SIGABRT instead, as Qt ends a program whose
# warnings were made fatal; it leaves no core file behind.
if(ABORT)
    execute_process(COMMAND sh -c "ulimit -c 0 && exec \"$0\" \"$@\"" "${PROGRAM}" ${ARGUMENTS}
        RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
    set(expected "Subprocess aborted")
else()
    execute_process(COMMAND "${PROGRAM}" ${ARGUMENTS} RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
    set(expected 1)
endif()
if(NOT status STREQUAL expected)
    message(FATAL_ERROR "exit status ${status}, expected ${expected}; stderr:\n${errors}")
endif()
string(REGEX MATCH "[^\n]*\n$" last_line "${errors}")
if(NOT last_line STREQUAL "${MESSAGE}\n")
    message(FATAL_ERROR "stderr was:\n${errors}\nexpected its last line to be:\n${MESSAGE}")
endif()
if(ALONE AND NOT errors STREQUAL "${MESSAGE}\n")
    message(FATAL_ERROR "stderr was:\n${errors}\nexpected nothing before its last line")
endif()
