# How the tests run: every test with a home, a state folder and a temporary
# folder of its own, made for it alone under /tmp with a name nobody can
# guess, closed to everyone else, and removed once it ends, however it ends
# (tests/tooling/with_test_folders.cpp), so that nothing a test (or the
# program under test) writes there, such as copies kept by a save or a file
# dialog's settings, lands in the home of whoever runs the tests, and tests
# that run at once, in one run or in two runs of one build, never share them.
# /tmp is used, not the build folder, because tests that drop to another
# user open folders of their own to that user, who must be able to pass
# through to them.

# qra_test_command(<variable> <command...>): the command, run with folders of
# its own.
function(qra_test_command variable)
  set(${variable} $<TARGET_FILE:with_test_folders> ${ARGN} PARENT_SCOPE)
endfunction()

# qra_add_gtest(<name> SOURCES ... LIBS ... [QT] [UNSANITIZED] [TIMEOUT s]
#               [PROPERTIES <property> <value> ...])
# Builds one test program and registers its cases with ctest, each with the
# time limit and the test properties given (a RESOURCE_LOCK, say). QT marks a
# test that needs a QApplication: it is linked with the shared Qt test main,
# which runs offscreen. UNSANITIZED marks a test whose own libraries trip the
# sanitizers (the web engine): a sanitizer build leaves it out.
function(qra_add_gtest name)
  cmake_parse_arguments(ARG "QT;UNSANITIZED" "TIMEOUT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(ARG_UNSANITIZED AND QRA_SANITIZE)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # The cases are listed through the runner right after the build.
  add_dependencies(${name} with_test_folders)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} qra_test_qtmain GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
  endif()
  # gtest_discover_tests puts the emulator before the test program, when it
  # lists the cases and when it runs each one.
  qra_test_command(runner)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${runner}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${ARG_PROPERTIES})
endfunction()
