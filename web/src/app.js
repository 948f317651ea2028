// The site's start: read the address, draw a seed if it has none (and write
// it back, so that the address always makes the same sheets again), then
// show the page it asks for.
import { readAddress, writeAddress } from './address.js';
import { h } from './dom.js';
import { Generator } from './generator-client.js';
import { historyView } from './history-view.js';
import { practiceView } from './practice-view.js';
import { randomSeed } from './seeds.js';
import { teacherView } from './teacher-view.js';

const LARGE_TYPE = 'tovak.large-type';

function storageOrMemory() {
  try {
    localStorage.getItem(LARGE_TYPE);
    return localStorage;
  } catch {
    // Storage switched off: the history lasts as long as the page.
    const items = new Map();
    return { getItem: (k) => items.get(k) ?? null, setItem: (k, v) => items.set(k, String(v)), removeItem: (k) => items.delete(k) };
  }
}

function largeTypeSwitch(storage) {
  const apply = (on) => document.documentElement.classList.toggle('large-type', on);
  const on = storage.getItem(LARGE_TYPE) === '1';
  apply(on);
  const box = h('input', { type: 'checkbox', id: 'large-type', checked: on,
    onchange: (e) => { apply(e.target.checked); storage.setItem(LARGE_TYPE, e.target.checked ? '1' : '0'); } });
  return h('p', { class: 'large-type-switch' }, box, h('label', { for: 'large-type' }, 'Large type'));
}

function navigation(choices) {
  const link = (view, label) => h('a', {
    href: writeAddress({ ...choices, view, mode: view === 'practice' ? choices.mode : 'sheet' }),
    'aria-current': choices.view === view ? 'page' : null,
  }, label);
  return h('nav', { 'aria-label': 'Pages' }, h('ul', {},
    h('li', {}, link('teacher', 'Print sheets')),
    h('li', {}, link('practice', 'Practise')),
    h('li', {}, link('history', 'History'))));
}

async function main() {
  const storage = storageOrMemory();
  const header = document.getElementById('site-header');
  const root = document.getElementById('main');
  const problemsBox = document.getElementById('address-problems');
  const generator = new Generator();
  let info;
  try {
    info = await generator.ready;
  } catch (error) {
    root.replaceChildren(h('h1', {}, 'tovak'), h('p', { role: 'alert' }, error.message));
    return;
  }
  const { choices, problems } = readAddress(location.search, info.languages.map((l) => l.code));
  if (choices.seed === null) choices.seed = randomSeed();
  const update = (next) => {
    Object.assign(choices, next);
    history.replaceState(null, '', writeAddress(choices) + location.hash);
    header.querySelector('nav')?.replaceWith(navigation(choices));
  };
  update(choices);
  header.replaceChildren(h('p', { class: 'site-name' }, 'tovak'), navigation(choices), largeTypeSwitch(storage));
  if (problems.length) {
    problemsBox.hidden = false;
    problemsBox.replaceChildren(h('p', {}, 'This address asked for something the site cannot make:'),
      h('ul', {}, problems.map((p) => h('li', {}, p))));
  }
  const holders = { pagesHolder: document.getElementById('print-pages'), styleHolder: document.getElementById('print-style') };
  const context = { choices, generator, info, update, storage, holders };
  if (choices.view === 'teacher') teacherView(root, context);
  else if (choices.view === 'practice') await practiceView(root, context);
  else historyView(root, context);
  document.body.dataset.view = choices.view;
}

main();
