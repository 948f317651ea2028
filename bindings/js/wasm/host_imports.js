// For the linker only: the functions the module imports from the package's
// JavaScript (wasm_imports.js gives them), named so that emscripten lets
// them be imports rather than undefined symbols.
mergeInto(LibraryManager.library, {
  tovak_host_reprint_line: function (level, seed) {},
});
