// The host's reprint line of one sheet: imported from the package's
// JavaScript, which calls the page's function (with the sheet's level, seed
// and class title, "" for none) or fills in the address the page gave. The
// line comes back as NUL-terminated UTF-8 that the host wrote into memory
// from the module's malloc, for the module to free; null when the host's
// function failed (the package then throws its error).
#pragma once

#include <cstdint>

extern "C" __attribute__((import_module("env"), import_name("tovak_host_reprint_line"))) char*
tovak_host_reprint_line(int level, uint32_t seed, const char* title);
