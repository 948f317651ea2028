// A mark beside an answer, in words and a sign as well as colour.
import { markAnswer } from './answers.js';

const WORDS = { right: 'Right', wrong: 'Wrong', empty: 'No answer', unreadable: 'Not a number' };

// write: the answer as the sheet shows numbers.
export function markField(input, markElement, answerText, form, write = (text) => text.replace(/^-/, '\u2212')) {
  const mark = markAnswer(input.value, answerText, form);
  const right = mark === 'right';
  markElement.className = `mark ${right ? 'right' : 'wrong'}`;
  markElement.textContent = right ? `\u2713 ${WORDS.right}` : `\u2717 ${WORDS[mark]}: the answer is ${write(answerText)}`;
  input.setAttribute('aria-invalid', right ? 'false' : 'true');
  return right;
}

export function clearMark(input, markElement) {
  markElement.className = 'mark';
  markElement.textContent = '';
  input.removeAttribute('aria-invalid');
}
