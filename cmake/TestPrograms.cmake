# How the tests run: every test with a home, a state folder and a temporary
# folder of its own, so that nothing a test (or the program under test)
# writes there, such as copies kept by a save or a file dialog's settings,
# lands in the home of whoever runs the tests.
#
# The folders lie in one folder under /tmp, named after this build, which the
# ctest fixture qra_test_folders makes before the first test and removes
# after the last, also after a test that failed or ran out of time. /tmp is
# used, not the build folder, because tests that drop to another user need a
# temporary folder that user may reach; the test folder itself is open to
# all (0755) and its temporary folder is shared as /tmp is (1777).
string(MD5 _qra_build_hash "${PROJECT_BINARY_DIR}")
string(SUBSTRING "${_qra_build_hash}" 0 12 _qra_build_hash)
set(QRA_TEST_FOLDER "/tmp/qra-tests-${_qra_build_hash}")
set(QRA_TEST_ENVIRONMENT
  "HOME=${QRA_TEST_FOLDER}/home"
  "XDG_STATE_HOME=${QRA_TEST_FOLDER}/state"
  "TMPDIR=${QRA_TEST_FOLDER}/tmp")

add_test(NAME qra_make_test_folders
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/test_folders.sh make ${QRA_TEST_FOLDER})
add_test(NAME qra_remove_test_folders
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/test_folders.sh remove ${QRA_TEST_FOLDER})
set_tests_properties(qra_make_test_folders PROPERTIES FIXTURES_SETUP qra_test_folders)
set_tests_properties(qra_remove_test_folders PROPERTIES FIXTURES_CLEANUP qra_test_folders)

# qra_test_command(<variable> <command...>): the command, run with the tests'
# own folders.
function(qra_test_command variable)
  set(${variable} env ${QRA_TEST_ENVIRONMENT} ${ARGN} PARENT_SCOPE)
endfunction()

# qra_add_gtest(<name> SOURCES ... LIBS ... [QT] [UNSANITIZED] [TIMEOUT s])
# Builds one test program and registers its cases with ctest. QT marks a test
# that needs a QApplication: it is linked with the shared Qt test main, which
# runs offscreen. UNSANITIZED marks a test whose own libraries trip the
# sanitizers (the web engine): a sanitizer build leaves it out.
function(qra_add_gtest name)
  cmake_parse_arguments(ARG "QT;UNSANITIZED" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(ARG_UNSANITIZED AND QRA_SANITIZE)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # An empty ENVIRONMENT would vanish from the list of properties and take
  # the name of the next one as its value, so a program without one gives
  # none.
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} qra_test_qtmain GTest::gtest)
    set(env ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    set(env)
  endif()
  # gtest_discover_tests takes a single ENVIRONMENT entry through its
  # PROPERTIES, so the folders come through env, which gtest_discover_tests
  # puts before the test program (as it would an emulator).
  qra_test_command(runner)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${runner}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${env} FIXTURES_REQUIRED qra_test_folders)
endfunction()
