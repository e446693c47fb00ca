# Compiler settings shared by every target of the project.
# Floating point follows the written order of evaluation: no contraction into
# fused multiply-add and no fast-math, so results are the same on every build.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wpedantic)
if(QRA_WERROR)
  add_compile_options(-Werror)
endif()
if(QRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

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
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} qra_test_qtmain GTest::gtest)
    set(env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    set(env "")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
