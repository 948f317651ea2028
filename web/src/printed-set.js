// The printed set: the generator's own HTML documents (the pages the tool
// prints), shown in a preview frame and placed in the page for printing.
// Printing the page, by its button or the browser's menu, prints these pages
// and nothing of the page around them.

function parse(text) {
  return new DOMParser().parseFromString(text, 'text/html');
}

// One document made of several (one per class): the first one's head, every
// distinct style, the pages of all in order. Notes meant for a reader of the
// generator's file on screen are left out: the site says how to print.
export function joinDocuments(texts) {
  const [first, ...rest] = texts.map(parse);
  const styles = new Set([...first.querySelectorAll('style')].map((s) => s.textContent));
  for (const doc of rest) {
    for (const style of doc.querySelectorAll('style')) {
      if (!styles.has(style.textContent)) {
        styles.add(style.textContent);
        first.head.append(first.importNode(style, true));
      }
    }
    for (const page of doc.querySelectorAll('body > section')) first.body.append(first.importNode(page, true));
  }
  for (const note of first.querySelectorAll('.print-note')) note.remove();
  return { doc: first, styles: [...styles] };
}

export function serialize(doc) {
  return `<!DOCTYPE html>\n${doc.documentElement.outerHTML}`;
}

// Puts the pages where the page's print styles show them, and their style
// where only printing reads it.
export function placeForPrinting(joined, { pagesHolder, styleHolder }) {
  styleHolder.textContent = joined.styles.join('\n');
  pagesHolder.replaceChildren(...[...joined.doc.body.children].map((el) => document.importNode(el, true)));
  document.title = joined.doc.title || document.title;
}
