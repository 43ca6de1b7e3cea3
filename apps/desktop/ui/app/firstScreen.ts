import { mark } from '../client/marks';

// A frame, then the task after it: by then that frame has been painted.
function afterPaint(then: () => void): void {
  requestAnimationFrame(() => setTimeout(then));
}

/**
 * After the first screen with data has been committed: marks that moment and the first paint
 * that shows its heading, then calls `painted` (at once where nothing paints, as in tests).
 */
export function firstScreenShown(painted: () => void): void {
  mark('islendi');
  if (typeof requestAnimationFrame !== 'function') {
    painted();
    return;
  }
  let frames = 0;
  const look = () => {
    // A start that shows no screen heading (a load failure) stops looking after a few seconds.
    if (!document.querySelector('main h1') && ++frames < 300) {
      requestAnimationFrame(look);
      return;
    }
    afterPaint(() => {
      mark('ekran');
      painted();
    });
  };
  requestAnimationFrame(look);
}
