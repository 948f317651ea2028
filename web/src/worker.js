// The sheet worker of the served site: the generator's WebAssembly is
// fetched from beside this file.
import * as tovak from 'tovak';
import { serve } from './worker-core.js';

serve(tovak);
