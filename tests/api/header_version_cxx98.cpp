// The C89 check of the header, compiled as C++98.
#include "header_version.c"
