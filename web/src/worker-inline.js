// The sheet worker of the one-file edition: the WebAssembly is inside it.
import * as tovak from 'tovak/inline';
import { serve } from './worker-core.js';

serve(tovak);
