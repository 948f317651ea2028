# Finds the emscripten that builds the JavaScript package: Debian's (package
# emscripten) or any other on the path, at least TOVAK_EMSCRIPTEN_MINIMUM.
# Sets TOVAK_EMSCRIPTEN_OK and TOVAK_EMSCRIPTEN_TOOLCHAIN, or
# TOVAK_EMSCRIPTEN_MISSING to what is missing, for the tests to say.
set(TOVAK_EMSCRIPTEN_MINIMUM 3.1.6)
set(TOVAK_EMSCRIPTEN_OK OFF)
set(TOVAK_EMSCRIPTEN_MISSING "")

find_program(TOVAK_EMCC emcc)
find_program(TOVAK_NODE node)
if(NOT TOVAK_EMCC)
  set(TOVAK_EMSCRIPTEN_MISSING "emscripten (Debian package emscripten)")
elseif(NOT TOVAK_NODE)
  set(TOVAK_EMSCRIPTEN_MISSING "node (Debian package nodejs)")
else()
  execute_process(COMMAND ${TOVAK_EMCC} --version OUTPUT_VARIABLE _emcc_out
                  ERROR_QUIET RESULT_VARIABLE _emcc_status)
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" _emcc_version "${_emcc_out}")
  if(NOT _emcc_status EQUAL 0 OR NOT _emcc_version)
    set(TOVAK_EMSCRIPTEN_MISSING "a working emscripten (${TOVAK_EMCC} --version failed)")
  elseif(_emcc_version VERSION_LESS TOVAK_EMSCRIPTEN_MINIMUM)
    set(TOVAK_EMSCRIPTEN_MISSING
        "emscripten ${TOVAK_EMSCRIPTEN_MINIMUM} or later (found ${_emcc_version})")
  else()
    # emcc is a wrapper script or a link to one; the toolchain file lies beside it.
    file(REAL_PATH ${TOVAK_EMCC} _emcc_real)
    get_filename_component(_emcc_dir ${_emcc_real} DIRECTORY)
    find_file(TOVAK_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake
      HINTS ${_emcc_dir}/cmake/Modules/Platform /usr/share/emscripten/cmake/Modules/Platform
      NO_DEFAULT_PATH)
    if(TOVAK_EMSCRIPTEN_TOOLCHAIN)
      set(TOVAK_EMSCRIPTEN_OK ON)
      message(STATUS "tovak: emscripten ${_emcc_version}: the JavaScript package is built "
                     "in ${CMAKE_CURRENT_BINARY_DIR}/wasm and tested")
    else()
      set(TOVAK_EMSCRIPTEN_MISSING "emscripten's Emscripten.cmake (looked beside ${_emcc_real})")
    endif()
  endif()
endif()
if(NOT TOVAK_EMSCRIPTEN_OK)
  message(STATUS "tovak: no ${TOVAK_EMSCRIPTEN_MISSING}: the JavaScript package's tests "
                 "are skipped")
endif()
