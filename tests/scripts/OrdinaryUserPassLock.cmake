# Read by ctest after the cases of test_ordinary_user_pass were added: they
# share the machine's account and lock of the ordinary user's pass, so ctest
# runs one at a time.
if(test_ordinary_user_pass_TESTS)
  set_tests_properties(${test_ordinary_user_pass_TESTS} PROPERTIES RESOURCE_LOCK qra-ordinary-user)
endif()
