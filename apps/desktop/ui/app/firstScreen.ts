import { mark } from '../client/marks';

// Marks the commit of the first screen with data, then the first frame that shows its heading
// (a frame, then the task after it: the paint has happened by then).
export function markFirstScreen(): void {
  mark('islendi');
  if (typeof requestAnimationFrame !== 'function') return;
  const look = () => {
    if (document.querySelector('main h1')) setTimeout(() => mark('ekran'));
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}
