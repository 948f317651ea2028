// Makes sheets away from the page, so that a long set never freezes it.
// Messages in: { id, task: 'sheet', level, seed }
//              { id, task: 'documents', parts: [html() options...], reprint }
// Messages out: { task: 'ready', version, languages }, { id, progress, total },
//               { id, result } or { id, error }.

// The reprint line of a sheet: the site's address for that sheet, made from
// a template in which {level} and {seed} stand for the sheet's own. Called
// once per sheet as the set is made, it also reports the progress.
function reprintLine(template, onSheet) {
  return (level, seed) => {
    onSheet();
    return template.replace('{level}', String(level)).replace('{seed}', String(seed));
  };
}

export function serve(tovak, scope = globalThis) {
  const languages = Array.isArray(tovak.languages) && tovak.languages.length ? tovak.languages : ['en'];

  function documents(id, parts, template) {
    const total = parts.reduce((sum, p) => sum + (Array.isArray(p.levels) ? p.levels.length : 1) * (p.count ?? 1), 0);
    let made = 0;
    const onSheet = () => {
      made += 1;
      scope.postMessage({ id, progress: Math.min(made, total), total });
    };
    return parts.map((options) => tovak.html({ ...options, reprint: reprintLine(template, onSheet) }));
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

  scope.postMessage({ task: 'ready', version: tovak.version, languages });
}
