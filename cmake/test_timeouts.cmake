# Every test ends within a bound, so that a fault that loops (a level
# redrawing forever, a tool waiting on a pipe) fails instead of running on.
# Most take a few seconds under the sanitizers; tests that run whole builds
# or many processes set their own, longer TIMEOUT.
set(TOVAK_TEST_TIMEOUT 60)

# Gives every test of the calling folder that has no TIMEOUT of its own
# TOVAK_TEST_TIMEOUT seconds. Called at the end of each folder that adds
# tests; GoogleTest's discovered tests get theirs through
# gtest_discover_tests(... PROPERTIES TIMEOUT).
function(tovak_bound_tests)
  get_property(_tests DIRECTORY PROPERTY TESTS)
  foreach(_test IN LISTS _tests)
    get_test_property(${_test} TIMEOUT _timeout)
    if(NOT _timeout)
      set_tests_properties(${_test} PROPERTIES TIMEOUT ${TOVAK_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
