// The page's side of the sheet worker: one request at a time per purpose,
// answered by promises. A request that is no longer wanted (the teacher
// changed a choice) is ended by ending the worker, since a set is made in
// one call that cannot be interrupted; a new worker then takes over.

function workerUrl() {
  // The one-file edition carries the worker's code in the page itself.
  const inline = document.getElementById('worker-source');
  if (!inline) return new URL('worker.js', document.baseURI).href;
  const bytes = new TextEncoder().encode(inline.textContent);
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return `data:text/javascript;base64,${btoa(binary)}`;
}

export class Generator {
  constructor() {
    this.url = workerUrl();
    this.nextId = 1;
    this.pending = new Map();
    this.start();
  }

  start() {
    this.worker = new Worker(this.url, { type: 'module' });
    this.ready = new Promise((resolve, reject) => {
      this.worker.onerror = (event) => {
        const error = new Error(`the sheet maker did not start: ${event.message ?? 'unknown error'}`);
        reject(error);
        for (const p of this.pending.values()) p.reject(error);
        this.pending.clear();
      };
      this.worker.onmessage = ({ data }) => {
        if (data.task === 'ready') {
          resolve({ version: data.version, languages: data.languages, classes: data.classes });
          return;
        }
        const p = this.pending.get(data.id);
        if (!p) return;
        if ('progress' in data) {
          p.onProgress?.(data.progress, data.total);
        } else {
          this.pending.delete(data.id);
          if ('error' in data) p.reject(new Error(data.error));
          else p.resolve(data.result);
        }
      };
    });
  }

  // Sent once the worker says it is ready: a message that came in while its
  // module was still compiling the WebAssembly would find no listener.
  request(message, onProgress) {
    const id = this.nextId++;
    const worker = this.worker;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, onProgress });
      this.ready.then(() => {
        if (this.pending.has(id) && this.worker === worker) worker.postMessage({ ...message, id });
      }, reject);
    });
  }

  sheet(level, seed) {
    return this.request({ task: 'sheet', level, seed });
  }

  // parts: html() options, one per document; reprint: { base, choices } of
  // the address each sheet's reprint line gives.
  documents(parts, reprint, onProgress) {
    return this.request({ task: 'documents', parts, reprint }, onProgress);
  }

  // Ends every request still being made; they reject with `reason`.
  restart(reason = 'replaced by a newer request') {
    this.worker.terminate();
    for (const p of this.pending.values()) p.reject(Object.assign(new Error(reason), { cancelled: true }));
    this.pending.clear();
    this.start();
  }
}
