# Under emscripten: the WebAssembly module and the package folder
# (TOVAK_JS_PACKAGE_DIR) that `npm pack` packs.
set(TOVAK_EMSCRIPTEN_MINIMUM 3.1.6)
if(EMSCRIPTEN_VERSION VERSION_LESS TOVAK_EMSCRIPTEN_MINIMUM)
  message(FATAL_ERROR "tovak needs emscripten ${TOVAK_EMSCRIPTEN_MINIMUM} or later "
                      "(Debian's package emscripten), found ${EMSCRIPTEN_VERSION}")
endif()
message(STATUS "tovak: emscripten ${EMSCRIPTEN_VERSION}")

find_program(TOVAK_NODE node REQUIRED)
# emscripten's JavaScript tools need acorn; Debian keeps it with its other
# node modules, where a node found first on the path does not look.
find_path(TOVAK_EMSCRIPTEN_NODE_PATH acorn/package.json
  PATHS /usr/share/nodejs /usr/lib/nodejs /usr/lib/node_modules NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(TOVAK_EMSCRIPTEN_NODE_PATH)
  set(_link_launcher ${CMAKE_COMMAND} -E env "NODE_PATH=${TOVAK_EMSCRIPTEN_NODE_PATH}")
else()
  set(_link_launcher "")
endif()

# The package's version is the library's.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/package.json _package_json)
string(JSON _package_version GET "${_package_json}" version)
if(NOT _package_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "bindings/js/package.json says version ${_package_version}; "
                      "include/tovak/tovak.h says ${PROJECT_VERSION}")
endif()

set(TOVAK_JS_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/package)

# A standalone module (its few imports given by the package's own loader):
# emscripten's generated loader reads files with require() under node, which
# an ES module does not have, and fetch()es file paths.
# The tool's reprint command and its run of seeds come from the tool's own
# sources, so that a document equals the tool's; the linker keeps only what
# the module calls of them.
set(_cli ${PROJECT_SOURCE_DIR}/cli)
add_executable(tovak_wasm
  wasm/tovak_wasm.cpp
  wasm/document_request.cpp
  ${_cli}/options.cpp
  ${_cli}/page_options_for_run.cpp
  ${_cli}/printed_texts_check.cpp
  ${_cli}/system_random.cpp
  ${_cli}/output/message_quoting.cpp
  ${_cli}/output/path_parts.cpp
  ${_cli}/output/reprint_command.cpp
  ${_cli}/pipeline/seeds.cpp
  ${_cli}/pipeline/sheet_source.cpp)
target_include_directories(tovak_wasm PRIVATE ${_cli})
set_target_properties(tovak_wasm PROPERTIES
  OUTPUT_NAME tovak
  SUFFIX .wasm
  RUNTIME_OUTPUT_DIRECTORY ${TOVAK_JS_PACKAGE_DIR}
  CXX_LINKER_LAUNCHER "${_link_launcher}")
# The sheets are drawn by the library at full speed (-O3; -Os makes a sheet
# three times slower); the pages, made once per sheet, are built for size.
target_compile_options(tovak_page PRIVATE -Os)
target_compile_options(tovak_wasm PRIVATE -Os)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(tovak_wasm PRIVATE tovak_page tovak tovak_warnings nlohmann_json::nlohmann_json)
target_link_options(tovak_wasm PRIVATE
  --no-entry
  -sSTANDALONE_WASM
  -sALLOW_MEMORY_GROWTH
  -sEXPORTED_FUNCTIONS=_malloc,_free
  -sFILESYSTEM=0
  --js-library ${CMAKE_CURRENT_SOURCE_DIR}/wasm/host_imports.js)
set_property(TARGET tovak_wasm APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/wasm/host_imports.js)

# The package's JavaScript and documents beside the module, and the module
# again as base64 inside a JavaScript file for the one-file entry.
set(_package_sources index.js node.js inline.js api.js checks.js wasm_imports.js index.d.ts README.md
    package.json)
set(_staged "")
foreach(_file IN LISTS _package_sources)
  add_custom_command(OUTPUT ${TOVAK_JS_PACKAGE_DIR}/${_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${_file} ${TOVAK_JS_PACKAGE_DIR}/${_file}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${_file}
    VERBATIM)
  list(APPEND _staged ${TOVAK_JS_PACKAGE_DIR}/${_file})
endforeach()
add_custom_command(OUTPUT ${TOVAK_JS_PACKAGE_DIR}/wasm_base64.js
  COMMAND ${TOVAK_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/inline_wasm.mjs
          ${TOVAK_JS_PACKAGE_DIR}/tovak.wasm ${TOVAK_JS_PACKAGE_DIR}/wasm_base64.js
  DEPENDS tovak_wasm ${CMAKE_CURRENT_SOURCE_DIR}/tools/inline_wasm.mjs
  VERBATIM)
add_custom_target(tovak_js_package_files ALL
  DEPENDS ${_staged} ${TOVAK_JS_PACKAGE_DIR}/wasm_base64.js)
