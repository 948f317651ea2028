# The version is written by hand in four places that no build step joins:
# the C header (the source of truth, read by CMakeLists.txt), the Python
# package's pyproject.toml (pip reads it without CMake) and __version__, and
# the man page's title line. Fails naming each that differs.
#   cmake -DSOURCE_DIR=<top of the tree> -P versions_agree.cmake
file(STRINGS "${SOURCE_DIR}/include/tovak/tovak.h" _lines
     REGEX "^#define TOVAK_VERSION_(MAJOR|MINOR|PATCH) ")
foreach(_line IN LISTS _lines)
  string(REGEX MATCH "TOVAK_VERSION_(MAJOR|MINOR|PATCH) +([0-9]+)" _ "${_line}")
  set(_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
set(_version "${_MAJOR}.${_MINOR}.${_PATCH}")
if(NOT _version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "no version in include/tovak/tovak.h")
endif()

set(_places
  "bindings/python/pyproject.toml|^version = \"([^\"]*)\""
  "bindings/python/tovak/__init__.py|^__version__ = \"([^\"]*)\""
  "man/tovak.1|^\\.TH TOVAK 1 \"[^\"]*\" \"tovak ([^\"]*)\"")
set(_differ "")
foreach(_place IN LISTS _places)
  string(REPLACE "|" ";" _parts "${_place}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _pattern)
  file(STRINGS "${SOURCE_DIR}/${_file}" _found REGEX "${_pattern}" LIMIT_COUNT 1)
  string(REGEX MATCH "${_pattern}" _ "${_found}")
  if(NOT CMAKE_MATCH_1 STREQUAL _version)
    string(APPEND _differ "\n  ${_file}: '${CMAKE_MATCH_1}'")
  endif()
endforeach()
if(_differ)
  message(FATAL_ERROR "the header says version ${_version}, but:${_differ}")
endif()
message(STATUS "version ${_version} everywhere")
