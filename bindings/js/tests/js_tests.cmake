# The JavaScript package's tests, run by node (and through node, by headless
# Chromium and Firefox), registered by the build that has the package and
# the native tool to compare it with.
#
#   tovak_add_js_tests(PACKAGE_DIR dir NATIVE_TOOL tovak NATIVE_SHEETS bin
#                      WORK_DIR dir [MISSING "what is missing"])
#
# Without a package (MISSING says why) every test says so and is skipped,
# or fails when the environment sets CI, where the package must be tested.
set(TOVAK_BROWSER_DEPS_DIR "${CMAKE_BINARY_DIR}/browser-deps" CACHE PATH
  "Folder whose node_modules holds playwright-core, puppeteer-core and typescript")

function(tovak_add_js_tests)
  cmake_parse_arguments(ARG "" "PACKAGE_DIR;NATIVE_TOOL;NATIVE_SHEETS;WORK_DIR;MISSING" "" ${ARGN})
  set(_tests_dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  # name:script:timeout in seconds
  set(_tests
    js.node_identity:node_identity_test.mjs:300
    js.api:api_test.mjs:120
    js.documents:documents_test.mjs:300
    js.browsers:browsers_test.mjs:300
    js.npm_package:npm_package_test.mjs:300)
  find_program(TOVAK_NODE node)
  foreach(_test IN LISTS _tests)
    string(REPLACE ":" ";" _entry ${_test})
    list(GET _entry 0 _name)
    list(GET _entry 1 _script)
    list(GET _entry 2 _timeout)
    if(ARG_MISSING OR NOT TOVAK_NODE)
      set(_why "${ARG_MISSING}")
      if(NOT _why)
        set(_why "node (Debian package nodejs)")
      endif()
      add_test(NAME ${_name} COMMAND bash ${_tests_dir}/skip_or_fail.sh "${_why}")
    else()
      add_test(NAME ${_name}
        COMMAND ${TOVAK_NODE} ${_tests_dir}/${_script}
          --package ${ARG_PACKAGE_DIR}
          --tovak ${ARG_NATIVE_TOOL}
          --native-sheets ${ARG_NATIVE_SHEETS}
          --deps ${TOVAK_BROWSER_DEPS_DIR}
          --work ${ARG_WORK_DIR}/${_name})
    endif()
    set_tests_properties(${_name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${_timeout})
  endforeach()
endfunction()
