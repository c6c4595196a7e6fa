// The page around the game: checks the page can run threads, reads the query, loads the
// module with a progress bar, keeps the data folder in IndexedDB, lets sound start on the
// first touch, keeps the back gesture and keys inside the game, and for scripted runs
// sends shots and files to the dev server and sets window.plumcrestDone at the end.
'use strict';
(() => {
  const kDataFolder = '/data';
  const kScriptFolder = '/page-scripts';
  // The dev server's upload paths (host/web/serve.py); a plain web server has none, and a
  // child's run sends nothing.
  const kShotUpload = 'dev/shot/';
  const kFileUpload = 'dev/file/';
  const kHostLogUpload = 'dev/host-log';
  const kIsolationSentence =
    'This page must be served with the headers Cross-Origin-Opener-Policy: same-origin and ' +
    'Cross-Origin-Embedder-Policy: require-corp, which the game\'s threads need.';

  const messageElement = document.getElementById('message');
  const loadingElement = document.getElementById('loading');
  const barElement = document.getElementById('loading-bar');
  const canvas = document.getElementById('canvas');

  const moments = {};
  window.plumcrestMoments = moments;
  window.plumcrestScenes = [];
  window.plumcrestSceneTimes = [];
  const moment = name => {
    performance.mark('plumcrest-' + name);
    moments[name] = performance.now();
  };
  const say = text => {
    messageElement.textContent = text;
    messageElement.hidden = false;
    loadingElement.hidden = true;
  };

  if (!window.crossOriginIsolated || typeof SharedArrayBuffer === 'undefined') {
    say(kIsolationSentence);
    window.plumcrestBlocked = 'isolation';
    return;
  }

  // An address from the query is taken only where it cannot send the game elsewhere: a
  // script from this page's own origin, a server on this origin or on this machine.
  const query = new URLSearchParams(location.search);
  const sameOrigin = url => url.origin === location.origin;
  const loopback = url => ['127.0.0.1', 'localhost', '[::1]'].includes(url.hostname);
  const checkedUrl = (name, allowed) => {
    const text = query.get(name);
    if (text === null) return null;
    let url;
    try {
      url = new URL(text, location.href);
    } catch (error) {
      return undefined;
    }
    if (!['http:', 'https:'].includes(url.protocol) || !allowed(url)) return undefined;
    return url;
  };
  const scriptUrl = checkedUrl('script', sameOrigin);
  const serverUrl = checkedUrl('server', url => sameOrigin(url) || loopback(url));
  const refused = [['script', scriptUrl], ['server', serverUrl]].filter(([, url]) => url === undefined);
  if (refused.length > 0) {
    say('The page ignores its ' + refused.map(([name]) => name).join(' and ') +
        ' parameter: only addresses on this site or on this computer are taken.');
    window.plumcrestBlocked = 'parameters';
    window.plumcrestDone = true;
    return;
  }
  const scripted = scriptUrl !== null;
  const arguments_ = [];
  if (query.has('seed')) arguments_.push('seed=' + query.get('seed'));
  if (serverUrl) arguments_.push('server=' + serverUrl.href.replace(/\/$/, ''));
  if (scripted) arguments_.push('script=' + kScriptFolder + decodeURIComponent(scriptUrl.pathname));
  const ratio = window.devicePixelRatio || 1;
  arguments_.push('width=' + Math.round(innerWidth * ratio));
  arguments_.push('height=' + Math.round(innerHeight * ratio));

  // Uploads of a scripted run, awaited before it says it is done.
  const uploads = [];
  const upload = (path, body) => {
    if (!scripted) return;
    uploads.push(fetch(path, {method: 'POST', body}).catch(() => {}));
  };

  // The host log, sent line by line in order to the dev server in a scripted run.
  const hostLog = [];
  window.plumcrestHostLog = hostLog;
  let hostLogSent = Promise.resolve();
  const logLine = line => {
    hostLog.push(line);
    if (!scripted) return;
    hostLogSent = hostLogSent.then(() => fetch(kHostLogUpload, {method: 'POST', body: line + '\n'}))
        .catch(() => {});
  };
  const album = new PlumcrestAlbum();
  const host = new PlumcrestHost({
    adsMode: ['fill', 'fail', 'off'].includes(query.get('ads')) ? query.get('ads') : 'fail',
    offline: query.get('offline') === '1',
    scripted,
    logLine,
    album,
  });

  let module = null;
  // One IndexedDB sync at a time; a change during a sync asks for one more after it.
  const files = {
    syncing: null,
    again: false,
    sync() {
      if (this.syncing) {
        this.again = true;
        return this.syncing;
      }
      this.syncing = new Promise(resolve => module.FS.syncfs(false, error => {
        if (error) console.warn('Plumcrest: saving the data folder failed', error);
        resolve();
      })).then(() => {
        this.syncing = null;
        if (this.again) {
          this.again = false;
          return this.sync();
        }
      });
      return this.syncing;
    },
    async uploadAll() {
      const names = module.FS.readdir(kDataFolder).filter(name => name !== '.' && name !== '..');
      for (const name of names) {
        const path = kDataFolder + '/' + name;
        if (!module.FS.isFile(module.FS.stat(path).mode)) continue;
        upload(kFileUpload + encodeURIComponent(name), module.FS.readFile(path));
      }
    },
  };

  const page = {
    moment(name) {
      moment(name);
      if (name === 'first-frame') loadingElement.hidden = true;
    },
    scene(layers, gameSeconds) {
      window.plumcrestScenes.push(layers);
      window.plumcrestSceneTimes.push([gameSeconds, layers]);
    },
    shot(name, bytes) {
      upload(kShotUpload + encodeURIComponent(name), bytes);
    },
    filesChanged() {
      files.sync();
    },
    async scriptEnded(finished, reason) {
      window.plumcrestResult = {finished, reason};
      await files.sync();
      if (scripted) await files.uploadAll();
      await Promise.all(uploads);
      await hostLogSent;
      window.plumcrestDone = true;
      window.dispatchEvent(new Event('plumcrestdone'));
    },
    toggleFullscreen() {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      } else {
        document.documentElement.requestFullscreen().catch(() => {});
      }
    },
  };

  // Browsers start sound only from a user's gesture: the first touch, click or key resumes
  // every audio context the module made.
  const resumeSound = () => {
    const sdl = module && module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  };
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, resumeSound, {capture: true});
  }

  // The browser's back gesture stays in the game: one extra history entry, put back
  // whenever it is used; the game's own back key is Escape or Backspace.
  history.pushState({plumcrest: true}, '');
  window.addEventListener('popstate', () => history.pushState({plumcrest: true}, ''));
  window.addEventListener('keydown', event => {
    if (['Backspace', 'Escape', 'F11'].includes(event.key)) event.preventDefault();
    if (event.key === 'Escape' && !albumElement.hidden) albumElement.hidden = true;
  }, {capture: true});

  // The album: every photo the game took, newest first, each a download link.
  const albumElement = document.getElementById('album');
  document.getElementById('album-button').addEventListener('click', async () => {
    if (!albumElement.hidden) {
      albumElement.hidden = true;
      return;
    }
    const list = document.getElementById('album-photos');
    for (const link of list.querySelectorAll('a')) URL.revokeObjectURL(link.href);
    list.replaceChildren();
    for (const photo of (await album.photos()).reverse()) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(photo.png);
      link.download = photo.fileName;
      const picture = document.createElement('img');
      picture.src = link.href;
      picture.alt = photo.fileName;
      link.append(picture);
      list.append(link);
    }
    albumElement.hidden = false;
  });
  document.getElementById('fullscreen').addEventListener('click', () => {
    page.toggleFullscreen();
    canvas.focus();
  });

  // The script and the scripts it includes (`include FILE`, relative to the script naming
  // it), each from this origin only, written into the module's file system under its own
  // path so the game's script reader finds them as on a disk. The reader itself refuses
  // cycles, depth and size; this only stops fetching past the same depth.
  const kMaxIncludeDepth = 8;
  const fetchScripts = async (instance, url, depth = 0, seen = new Set()) => {
    if (depth > kMaxIncludeDepth || seen.has(url.href) || !sameOrigin(url)) return;
    seen.add(url.href);
    const response = await fetch(url);
    if (!response.ok) throw new Error(url.pathname + ': HTTP ' + response.status);
    const text = await response.text();
    const file = kScriptFolder + decodeURIComponent(url.pathname);
    instance.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    instance.FS.writeFile(file, text);
    for (const line of text.split('\n')) {
      const include = /^\s*include\s+(\S+)/.exec(line);
      if (include) await fetchScripts(instance, new URL(include[1], url), depth + 1, seen);
    }
  };
  const progress = fraction => {
    barElement.style.width = Math.round(Math.min(1, Math.max(0, fraction)) * 100) + '%';
  };
  moment('navigation-start');
  createPlumcrest({
    canvas,
    arguments: arguments_,
    plumcrestPage: page,
    plumcrestHost: host,
    setStatus(text) {
      const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (counts) progress(Number(counts[1]) / Number(counts[2]));
    },
    preRun: [instance => {
      module = instance;
      host.start(instance);
      instance.FS.mkdir(kDataFolder);
      instance.FS.mount(instance.IDBFS, {}, kDataFolder);
      instance.addRunDependency('plumcrest-data');
      instance.FS.syncfs(true, error => {
        if (error) console.warn('Plumcrest: the saved data folder could not be read', error);
        instance.removeRunDependency('plumcrest-data');
      });
      if (scripted) {
        instance.addRunDependency('plumcrest-script');
        fetchScripts(instance, scriptUrl).catch(error => {
          console.warn('Plumcrest: the script could not be fetched', error);
          window.plumcrestScriptError = String(error);
        }).finally(() => instance.removeRunDependency('plumcrest-script'));
      }
    }],
    print: text => console.log(text),
    printErr: text => console.warn(text),
  }).catch(error => say('The game could not start: ' + error));
})();
