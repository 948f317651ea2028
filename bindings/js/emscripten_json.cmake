# nlohmann-json for an emscripten build. The header is the host's (Debian's
# nlohmann-json3-dev puts it in /usr/include), which emscripten's sysroot
# does not search and must not: /usr/include also holds the host's C library
# headers. So the target nlohmann_json::nlohmann_json that find_package
# gives is made here, over a folder holding only a link to nlohmann/.
find_path(TOVAK_NLOHMANN_JSON_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include
  NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT TOVAK_NLOHMANN_JSON_DIR)
  message(FATAL_ERROR "tovak: nlohmann/json.hpp not found (Debian package nlohmann-json3-dev)")
endif()
set(_json_config_dir ${CMAKE_BINARY_DIR}/emscripten-json)
file(MAKE_DIRECTORY ${_json_config_dir}/include)
file(CREATE_LINK ${TOVAK_NLOHMANN_JSON_DIR}/nlohmann ${_json_config_dir}/include/nlohmann SYMBOLIC)
file(WRITE ${_json_config_dir}/nlohmann_jsonConfig.cmake "
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES \"${_json_config_dir}/include\"
    INTERFACE_INCLUDE_DIRECTORIES \"${_json_config_dir}/include\")
endif()
")
# The version, for find_package's check: where 3.11 keeps it, else in json.hpp.
set(_json_version_header ${TOVAK_NLOHMANN_JSON_DIR}/nlohmann/detail/abi_macros.hpp)
if(NOT EXISTS ${_json_version_header})
  set(_json_version_header ${TOVAK_NLOHMANN_JSON_DIR}/nlohmann/json.hpp)
endif()
file(READ ${_json_version_header} _json_header)
string(REGEX MATCH "NLOHMANN_JSON_VERSION_MAJOR ([0-9]+)" _ "${_json_header}")
set(_json_major ${CMAKE_MATCH_1})
string(REGEX MATCH "NLOHMANN_JSON_VERSION_MINOR ([0-9]+)" _ "${_json_header}")
file(WRITE ${_json_config_dir}/nlohmann_jsonConfigVersion.cmake "
set(PACKAGE_VERSION ${_json_major}.${CMAKE_MATCH_1})
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION_MAJOR AND NOT PACKAGE_FIND_VERSION_MAJOR EQUAL ${_json_major})
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
")
set(nlohmann_json_DIR ${_json_config_dir} CACHE PATH "nlohmann-json for emscripten" FORCE)
