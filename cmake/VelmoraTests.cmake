# One function a kind of test. Each builds what it is given and registers the test in the same
# call, so that no test is built without being run; velmora_check_test_sources() then fails the
# configuration for a test source under tests/ that no call registered.
#
# Every test of a Qt program runs in ${velmora_test_environment} (the sanitizers' settings for
# Qt's libraries) and then the ENVIRONMENT it is given, which wins for a variable that both set;
# each test carries the label of its kind besides any LABELS it is given.

include(GoogleTest)

function(_velmora_register_sources)
    foreach(source IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
        set_property(GLOBAL APPEND PROPERTY VELMORA_REGISTERED_TEST_SOURCES "${source}")
    endforeach()
endfunction()

# velmora_add_core_tests(name SOURCES file... [LIBRARIES target...] [ENVIRONMENT var=value])
#
# One GoogleTest program of standard C++, without Qt, linked with gtest's main; each of its
# tests is a ctest test of its own, labelled core.
function(velmora_add_core_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ENVIRONMENT" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}" LABELS core)
    _velmora_register_sources(${arg_SOURCES})
endfunction()

# velmora_add_qt_test(name SOURCES file... [LIBRARIES target...] [ENVIRONMENT var=value...]
#                     [TIMEOUT seconds] [LABELS label...])
#
# One QtTest program run as the ctest test `name`, 120 s at most unless TIMEOUT says otherwise,
# labelled qt.
function(velmora_add_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test Velmora::CompileOptions)
    add_test(NAME ${name} COMMAND ${name})
    set(environment ${velmora_test_environment} ${arg_ENVIRONMENT})
    set(labels qt ${arg_LABELS})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT} LABELS "${labels}")
    _velmora_register_sources(${arg_SOURCES})
endfunction()

# velmora_add_window_test(name SOURCES file... [LIBRARIES target...] [ENVIRONMENT var=value...]
#                         [TIMEOUT seconds] [LABELS label...])
#
# A QtTest program of the window or the toolkit, headless on Qt's offscreen platform, linked
# with tests/window's support (the toolkit and QtTest), labelled window. The offscreen screen
# is a laptop's 1280 x 800, which holds the window at its stored place; Qt's own 800 x 800 does
# not quite, and the window would move in from its right edge.
function(velmora_add_window_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS")
    velmora_add_qt_test(${name} SOURCES ${arg_SOURCES}
        LIBRARIES window_test_support ${arg_LIBRARIES}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/window/offscreen-screen.json"
            ${arg_ENVIRONMENT}
        TIMEOUT ${arg_TIMEOUT}
        LABELS window ${arg_LABELS})
endfunction()

# velmora_add_e2e_test(name [SCRIPT file] [ARGUMENTS argument...] [ENVIRONMENT var=value...]
#                      [TIMEOUT seconds] [LABELS label...] [RESOURCE_LOCK lock...])
#
# The end-to-end script SCRIPT (<name>_e2e.py beside the calling CMakeLists.txt unless given)
# as the ctest test e2e_<name>, run by ${VELMORA_E2E_PYTHON} on the real program with the
# options every script takes (--program, --output-dir) and then ARGUMENTS; 120 s at most unless
# TIMEOUT says otherwise, labelled e2e. The script starts the servers and buses it needs itself.
function(velmora_add_e2e_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;TIMEOUT" "ARGUMENTS;ENVIRONMENT;LABELS;RESOURCE_LOCK")
    if(NOT arg_SCRIPT)
        set(arg_SCRIPT ${name}_e2e.py)
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 120)
    endif()
    cmake_path(ABSOLUTE_PATH arg_SCRIPT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
    add_test(NAME e2e_${name}
        COMMAND ${VELMORA_E2E_PYTHON} ${arg_SCRIPT}
            --program $<TARGET_FILE:velmora> --output-dir ${CMAKE_CURRENT_BINARY_DIR} ${arg_ARGUMENTS})
    set(environment ${velmora_test_environment} ${arg_ENVIRONMENT})
    set(labels e2e ${arg_LABELS})
    set_tests_properties(e2e_${name} PROPERTIES
        ENVIRONMENT "${environment}" TIMEOUT ${arg_TIMEOUT} LABELS "${labels}")
    if(arg_RESOURCE_LOCK)
        set_tests_properties(e2e_${name} PROPERTIES RESOURCE_LOCK "${arg_RESOURCE_LOCK}")
    endif()
    _velmora_register_sources(${arg_SCRIPT})
endfunction()

# velmora_check_test_sources(GLOB pattern...)
#
# Fails the configuration for each file under tests/ that matches a pattern (relative to
# tests/) and that none of the functions above registered: a test source that is not built
# and run is a test that silently never runs.
function(velmora_check_test_sources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "GLOB")
    set(patterns "")
    foreach(pattern IN LISTS arg_GLOB)
        list(APPEND patterns "${PROJECT_SOURCE_DIR}/tests/${pattern}")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    get_property(registered GLOBAL PROPERTY VELMORA_REGISTERED_TEST_SOURCES)
    set(unregistered "")
    foreach(source IN LISTS sources)
        if(NOT source IN_LIST registered)
            list(APPEND unregistered "${source}")
        endif()
    endforeach()
    if(unregistered)
        list(JOIN unregistered "\n  " listed)
        message(FATAL_ERROR "These tests are never built or run: register each with velmora_add_core_tests, "
            "velmora_add_qt_test, velmora_add_window_test or velmora_add_e2e_test:\n  ${listed}")
    endif()
endfunction()
