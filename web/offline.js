// Installs the page for offline play where the browser can: a service worker
// keeps every file of the site after the first visit. From a file: address,
// or without service workers, the page plays as it always did.
'use strict';

// It registers once the title shows: filling its cache, the music included,
// would otherwise compete with the files of the page's first frame.
if ('serviceWorker' in navigator && (location.protocol === 'http:' || location.protocol === 'https:')) {
  window.addEventListener('murvello-first-frame', () => {
    navigator.serviceWorker.register('service-worker.js')
      .catch((error) => console.warn(`murvello: no offline play: ${error.message}`));
  }, { once: true });
}
