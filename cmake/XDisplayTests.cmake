# qra_add_x_display_test(<name> TARGET <QT test program> FILTER <cases> [TIMEOUT s]
#                        [WITHOUT_WEB_BROWSER])
# Runs the chosen cases (a --gtest_filter pattern) of a QT test program once
# more on an X server of their own without a window manager
# (tests/tooling/on_x_display.cpp), for what only a real display shows: there
# a window that closes leaves the keyboard nowhere unless the program gives
# it back. A pattern that matches no case fails the test. WITHOUT_WEB_BROWSER
# runs them as on a machine where no web browser can be started.
function(qra_add_x_display_test name)
  cmake_parse_arguments(ARG "WITHOUT_WEB_BROWSER" "TARGET;FILTER;TIMEOUT" "" ${ARGN})
  if(NOT TARGET ${ARG_TARGET})
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(options)
  if(ARG_WITHOUT_WEB_BROWSER)
    set(options --without-web-browser)
  endif()
  qra_test_command(command $<TARGET_FILE:on_x_display> ${options}
                   $<TARGET_FILE:${ARG_TARGET}> --gtest_filter=${ARG_FILTER})
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} FAIL_REGULAR_EXPRESSION "Running 0 tests")
endfunction()
