// The teacher's page: the classes of a set, its paper, key and language,
// a preview of the sheets at once, and printing through the browser.
import { classSeeds, isDay, LEVELS, MAX_CLASSES, MAX_COUNT, writeAddress } from './address.js';
import { h, newId, select } from './dom.js';
import { joinDocuments, placeForPrinting, serialize } from './printed-set.js';
import { randomSeed } from './seeds.js';

const KEY_LABELS = [['after', 'After the sheets'], ['only', 'Only the keys'], ['none', 'No key']];
const PAPER_LABELS = [['a4', 'A4'], ['letter', 'Letter']];
const DIGIT_LABELS = [['', "The language's usual"], ['latin', '0 to 9'], ['native', "The language's own"]];

// What the reprint line of every sheet is made of: the page's address
// without its query, and the set's choices that print the sheet the same.
function reprintOf(choices) {
  const { paper, key, lang, digits, date } = choices;
  return { base: location.href.split(/[?#]/)[0], choices: { paper, key, lang, digits, date } };
}

// html() options of each document of the set: one for a list of levels that
// share a count and a title (the tool's mixed set, keys after all sheets);
// for classes of their own counts or titles, one with the list of classes
// where the generator takes one, else one per class, each class on the
// seeds after the one before.
function documentParts(choices, info) {
  const { classes } = choices;
  const common = { paper: choices.paper, key: choices.key };
  if (info.languages.length > 1) common.lang = choices.lang;
  if (info.languages.length > 1 && choices.digits) common.digits = choices.digits;
  if (choices.date) common.date = choices.date;
  const alike = classes.every((c) => c.count === classes[0].count && c.title === classes[0].title);
  const part = (c, seed, levels) => ({ ...common, levels, seed, count: c.count, ...(c.title ? { title: c.title } : {}) });
  if (alike) return [part(classes[0], choices.seed, classes.map((c) => c.level))];
  if (info.classes) {
    return [{ ...common, seed: choices.seed, classes: classes.map(({ level, count, title }) => ({ level, count, title })) }];
  }
  const seeds = classSeeds(classes, choices.seed);
  return classes.map((c, i) => part(c, seeds[i], [c.level]));
}

// A part's options but its list of classes.
const withoutClasses = ({ classes, ...rest }) => rest;

const sheetsIn = (p) => (p.classes ? p.classes.reduce((s, c) => s + c.count, 0) : p.levels.length * p.count);

export function teacherView(root, { choices, generator, info, update, holders }) {
  const status = h('p', { id: 'set-status', role: 'status' });
  const progress = h('progress', { id: 'set-progress', max: 1, value: 0, 'aria-label': 'Sheets made', hidden: true });
  const printButton = h('button', { type: 'button', id: 'print', disabled: true, onclick: () => window.print() }, 'Print the set');
  const preview = h('iframe', { id: 'preview', title: 'Preview of the printed sheets' });
  // The printed page is wider than the frame beside the choices: shown whole,
  // smaller, as a page in a print preview is.
  const fitPreview = () => {
    const doc = preview.contentDocument;
    const page = doc?.querySelector('section.page');
    if (!page) return;
    doc.documentElement.style.zoom = '';
    const zoom = Math.min(1, (preview.clientWidth - 24) / (page.offsetWidth + 16));
    doc.documentElement.style.zoom = String(Math.max(0.3, zoom));
  };
  preview.addEventListener('load', fitPreview);
  window.addEventListener('resize', fitPreview);
  const classRows = h('tbody');
  const practise = h('a', { id: 'practise-link' }, 'Practise the first sheet on screen');

  const classesTable = h('table', { id: 'classes' },
    h('caption', {}, 'Classes'),
    h('thead', {}, h('tr', {},
      h('th', { scope: 'col' }, 'Class'), h('th', { scope: 'col' }, 'Level'),
      h('th', { scope: 'col' }, 'Sheets'), h('th', { scope: 'col' }, 'Title on each sheet'),
      h('th', { scope: 'col' }, h('span', { class: 'visually-hidden' }, 'Remove')))),
    classRows);

  function drawClasses() {
    classRows.replaceChildren(...choices.classes.map((c, i) => {
      const n = i + 1;
      const level = select({ 'aria-label': `Level of class ${n}`, 'data-field': 'level',
        onchange: (e) => change(() => { choices.classes[i].level = Number(e.target.value); }) },
      LEVELS.map((l) => [l, `Level ${l}`]), c.level);
      const count = h('input', { type: 'number', min: 1, max: MAX_COUNT, value: c.count, required: true,
        'aria-label': `Sheets for class ${n}`, 'data-field': 'count', inputmode: 'numeric',
        onchange: (e) => {
          const value = Math.round(Number(e.target.value));
          if (value >= 1 && value <= MAX_COUNT) change(() => { choices.classes[i].count = value; });
          else e.target.value = choices.classes[i].count;
        } });
      const title = h('input', { type: 'text', value: c.title, maxlength: 60, 'aria-label': `Title of class ${n}`,
        'data-field': 'title', onchange: (e) => change(() => { choices.classes[i].title = e.target.value.replace(/[\r\n]+/g, ' ').trim(); }) });
      const remove = h('button', { type: 'button', 'aria-label': `Remove class ${n}`, disabled: choices.classes.length === 1,
        onclick: () => change(() => { choices.classes.splice(i, 1); }, true) }, 'Remove');
      return h('tr', {}, h('th', { scope: 'row' }, String(n)), h('td', {}, level), h('td', {}, count), h('td', {}, title), h('td', {}, remove));
    }));
  }

  const seedId = newId('seed');
  const seedInput = h('input', { id: seedId, type: 'number', min: 1, max: 4294967295, value: choices.seed, inputmode: 'numeric',
    onchange: (e) => {
      const value = Number(e.target.value);
      if (Number.isInteger(value) && value >= 1 && value <= 4294967295) change(() => { choices.seed = value; });
      else e.target.value = choices.seed;
    } });
  const labelled = (label, control) => {
    const id = control.id || newId('field');
    control.id = id;
    return h('p', { class: 'field' }, h('label', { for: id }, label), control);
  };

  root.replaceChildren(
    h('h1', {}, 'Worksheets for a class'),
    h('form', { id: 'set-form', onsubmit: (e) => e.preventDefault() },
      classesTable,
      h('p', {}, h('button', { type: 'button', id: 'add-class', disabled: choices.classes.length >= MAX_CLASSES,
        onclick: () => change(() => { choices.classes.push({ ...choices.classes.at(-1) }); }, true) }, 'Add a class')),
      h('div', { class: 'choices' },
        labelled('Paper', select({ id: 'paper', onchange: (e) => change(() => { choices.paper = e.target.value; }) }, PAPER_LABELS, choices.paper)),
        labelled('Answer key', select({ id: 'key', onchange: (e) => change(() => { choices.key = e.target.value; }) }, KEY_LABELS, choices.key)),
        labelled('Language of the sheets', select({ id: 'lang', onchange: (e) => change(() => { choices.lang = e.target.value; }) },
          info.languages.map((l) => [l.code, l.name]), choices.lang)),
        info.languages.length > 1 ? labelled('Digits', select({ id: 'digits', onchange: (e) => change(() => { choices.digits = e.target.value; }) },
          DIGIT_LABELS, choices.digits)) : null,
        labelled('Date on the sheets (optional)', h('input', { type: 'date', id: 'date', value: choices.date,
          onchange: (e) => {
            if (e.target.value === '' || isDay(e.target.value)) change(() => { choices.date = e.target.value; });
            else e.target.value = choices.date;
          } })),
        labelled('First seed', seedInput),
        h('p', { class: 'field' }, h('button', { type: 'button', id: 'new-seed', onclick: () => change(() => { choices.seed = randomSeed(); }) }, 'New sheets (new seed)')))),
    h('div', { class: 'actions' }, printButton, practise),
    h('div', { class: 'progress-line' }, status, progress),
    h('p', { class: 'hint' }, 'The address of this page makes the same sheets again: keep it. The foot of every printed sheet gives the address of that sheet. ',
      'In the print dialogue choose the paper above at 100% scale; each page brings its own margins.'),
    h('section', { class: 'preview', 'aria-labelledby': 'preview-heading' }, h('h2', { id: 'preview-heading' }, 'Preview'), preview),
  );
  root.classList.add('teacher');
  if (info.languages.length < 2) root.querySelector('#lang').closest('.field').append(
    h('span', { class: 'note' }, ' (the sheets are in English only in this version)'));

  let made = 0;
  async function make() {
    const run = ++made;
    const parts = documentParts(choices, info);
    const total = parts.reduce((s, p) => s + sheetsIn(p), 0);
    seedInput.value = choices.seed;
    practise.href = writeAddress({ ...choices, view: 'practice', classes: [{ ...choices.classes[0], count: 1 }] });
    printButton.disabled = true;
    holders.pagesHolder.replaceChildren(h('p', {}, 'The sheets were still being made: print again when the page says they are ready.'));
    status.textContent = 'Making the first sheet…';
    generator.restart();
    try {
      const firstClass = choices.classes[0];
      const first = { ...withoutClasses(parts[0]), levels: [firstClass.level], count: 1, key: choices.key === 'only' ? 'only' : 'none' };
      if (firstClass.title) first.title = firstClass.title;
      const [firstSheet] = await generator.documents([first], reprintOf(choices));
      if (run !== made) return;
      preview.srcdoc = serialize(joinDocuments([firstSheet.text]).doc);
      progress.hidden = total < 2;
      progress.max = total;
      progress.value = 0;
      status.textContent = total > 1 ? `Making ${total} sheets…` : 'Making the sheet…';
      const documents = [];
      for (let i = 0; i < parts.length; i++) {
        const before = parts.slice(0, i).reduce((s, p) => s + sheetsIn(p), 0);
        const [doc] = await generator.documents([parts[i]], reprintOf(choices), (done) => {
          if (run !== made) return;
          progress.value = before + done;
          status.textContent = `Made ${before + done} of ${total} sheets…`;
        });
        documents.push(doc.text);
      }
      if (run !== made) return;
      const joined = joinDocuments(documents);
      placeForPrinting(joined, holders);
      if (total > 1) preview.srcdoc = serialize(joined.doc);
      progress.value = total;
      const pages = holders.pagesHolder.querySelectorAll('section').length;
      status.textContent = `Ready to print: ${total} ${total === 1 ? 'sheet' : 'sheets'}, ${pages} ${pages === 1 ? 'page' : 'pages'}.`;
      printButton.disabled = false;
      root.dataset.ready = String(run);
    } catch (error) {
      if (!error.cancelled && run === made) status.textContent = `The sheets could not be made: ${error.message}`;
    }
  }

  function change(apply, redraw = false) {
    apply();
    update(choices);
    if (redraw) {
      drawClasses();
      root.querySelector('#add-class').disabled = choices.classes.length >= MAX_CLASSES;
    }
    make();
  }

  drawClasses();
  make();
}
