// What the module imports: the host's reprint line of a sheet, the system
// calls the C++ runtime links in, and the notice of a grown memory. A seeded sheet reaches no system call; they
// are here for the paths that end a program (abort and its message), which
// the module takes only on a fault of its own, and for the clock of a seed
// of 0, which the package never passes.

const WASI_EBADF = 8;

export class ModuleFault extends Error {
  constructor(message) {
    super(`tovak: the WebAssembly module failed (${message})`);
    this.name = 'ModuleFault';
  }
}

// `host.memory()` is the module's memory; `host.reprintLine(level, seed,
// title)` gives a sheet's reprint line, in the module's memory, `title`
// being where the sheet's class title is (host_reprint.h).
export function wasmImports(host) {
  const memoryOf = () => host.memory();
  return {
    env: {
      tovak_host_reprint_line: (level, seed, title) => host.reprintLine(level, seed >>> 0, title),
      // The package views the memory afresh after every call.
      emscripten_notify_memory_growth() {},
    },
    wasi_snapshot_preview1: {
      clock_time_get(clockId, precision, timeOut) {
        const nanoseconds = BigInt(Date.now()) * 1000000n;
        new DataView(memoryOf().buffer).setBigUint64(timeOut, nanoseconds, true);
        return 0;
      },
      proc_exit(code) {
        throw new ModuleFault(`exit ${code}`);
      },
      fd_write() {
        return WASI_EBADF;
      },
      fd_seek() {
        return WASI_EBADF;
      },
      fd_close() {
        return WASI_EBADF;
      },
    },
  };
}
