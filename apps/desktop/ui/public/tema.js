/* global window, document */
// Runs before the first paint: the stored theme, so the page never flashes the other one.
(function () {
  var tema = 'koyu';
  try {
    tema = window.localStorage.getItem('tessarin.tema') || 'koyu';
  } catch {
    // No storage: the default theme.
  }
  // "sistem" is light unless the system says it prefers dark.
  var light =
    tema === 'acik' ||
    (tema === 'sistem' &&
      !(window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches));
  document.documentElement.setAttribute('data-theme', light ? 'light' : 'dark');
})();
