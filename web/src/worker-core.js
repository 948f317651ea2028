// Makes sheets away from the page, so that a long set never freezes it.
// Messages in: { id, task: 'sheet', level, seed }
//              { id, task: 'documents', parts: [html() options...], reprint: { base, choices } }
// Messages out: { task: 'ready', version, languages }, { id, progress, total },
//               { id, result } or { id, error }.

import { writeAddress } from './address.js';

// The reprint line of a sheet: the site's address of that one sheet, with
// the set's paper, key and language and the sheet's own title (the one the
// generator passes for a class of a set, else the part's). Called once per
// sheet as the set is made, it also reports the progress.
function reprintLine({ base, choices }, partTitle, onSheet) {
  return (level, seed, title) => {
    onSheet();
    const own = typeof title === 'string' ? title : partTitle;
    return base + writeAddress({ ...choices, view: 'teacher', mode: 'sheet', classes: [{ level, count: 1, title: own ?? '' }], seed });
  };
}

// The languages html() prints in, each { code, name }, English first.
function languagesOf(tovak) {
  return tovak.languages.map(({ code, name }) => ({ code, name }));
}

// Whether html() takes a list of classes, each with its own level, count
// and title (one document, keys after all sheets, as the tool prints it).
function takesClasses(tovak) {
  try {
    tovak.html({ classes: [{ level: 10, count: 1, title: 'A' }], seed: 1, key: 'none' });
    return true;
  } catch {
    return false;
  }
}

export function serve(tovak, scope = globalThis) {
  const languages = languagesOf(tovak);
  const classes = takesClasses(tovak);

  function documents(id, parts, reprint) {
    const sheetsOf = (p) => (p.classes ? p.classes.reduce((sum, c) => sum + c.count, 0)
      : (Array.isArray(p.levels) ? p.levels.length : 1) * (p.count ?? 1));
    const total = parts.reduce((sum, p) => sum + sheetsOf(p), 0);
    let made = 0;
    const onSheet = () => {
      made += 1;
      scope.postMessage({ id, progress: Math.min(made, total), total });
    };
    return parts.map((options) => tovak.html({ ...options, reprint: reprintLine(reprint, options.title, onSheet) }));
  }

  scope.onmessage = ({ data }) => {
    const { id } = data;
    try {
      let result;
      if (data.task === 'sheet') result = tovak.generate(data.level, data.seed);
      else if (data.task === 'documents') result = documents(id, data.parts, data.reprint);
      else throw new TypeError(`unknown task ${data.task}`);
      scope.postMessage({ id, result });
    } catch (error) {
      scope.postMessage({ id, error: `${error.name}: ${error.message}` });
    }
  };

  scope.postMessage({ task: 'ready', version: tovak.version, languages, classes });
}
