/* Preloaded into the tool by the command-line test: raises the signal named
 * by TOVAK_TEST_SIGNAL_AT_TEMPORARY (a number) the moment the tool's
 * temporary file exists, so that the instant between making the file and
 * watching for signals is hit on every run, not by chance. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

typedef int (*OpenAt)(int, const char*, int, ...);

static int OpenThenSignal(const char* real_name, int folder, const char* path, int flags,
                          mode_t mode) {
  OpenAt real = (OpenAt)dlsym(RTLD_NEXT, real_name);
  const int descriptor = real(folder, path, flags, mode);
  const char* signal_number = getenv("TOVAK_TEST_SIGNAL_AT_TEMPORARY");
  const char* name = strrchr(path, '/') != NULL ? strrchr(path, '/') + 1 : path;
  if (descriptor >= 0 && signal_number != NULL && strncmp(name, ".tovak-", 7) == 0) {
    raise(atoi(signal_number));
  }
  return descriptor;
}

static mode_t ModeArgument(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? (mode_t)va_arg(arguments, int) : 0;
}

int openat(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return OpenThenSignal("openat", folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeArgument(flags, arguments);
  va_end(arguments);
  return OpenThenSignal("openat64", folder, path, flags, mode);
}
