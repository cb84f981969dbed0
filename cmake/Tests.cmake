# qv_add_test_executable(<name> SOURCES <file>... [LIBS <target>...] [QT])
#
# Builds a GoogleTest executable and registers each of its tests with CTest.
# Tests are listed when CTest runs them, so listing works under the sanitizers.
# Parameterised tests keep the names their tables give, without the printed
# parameter. GoogleTest's headers, and Qt's for a test of windows (QT), are
# precompiled once per executable: they weigh most in the compile time.
function(qv_add_test_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBS")
    if(NOT arg_SOURCES)
        message(FATAL_ERROR "qv_add_test_executable(${name}): SOURCES is required")
    endif()

    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gmock GTest::gtest_main qv_options)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
    if(arg_QT)
        target_precompile_headers(${name} PRIVATE <QtWidgets>)
    endif()
    gtest_discover_tests(${name}
        TEST_PREFIX "${name}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    )
endfunction()
