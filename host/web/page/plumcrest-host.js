// The game's host in the page, standing where the desktop Java host stands: every call the
// game makes (WebHost.cpp) arrives here by the Java classes' and methods' names, is logged
// as one host.jsonl line, and is answered as the desktop answers it. Call-backs into the
// game wait for the next tick, which the game gives once a frame with its game time, as a
// phone queues them onto its GL thread.
'use strict';
class PlumcrestHost {
  // Tunables, as the desktop host's.
  static kNetworkPresent = 2;
  static kNetworkAbsent = 0;
  static kSignInFailed = 1;
  static kMaskedEmail = '<email>';
  static kMaskedToken = '<token>';
  static kAllPlacements = ['game_start', 'game_mid', 'game_end', 'game_incentive'];
  // Which ad requests each network answers, and with which network number.
  static kInterstitialRequests = {
    'AdsHandler.adcolonyInitialize': [7],
    'AdsHandler.adMobInitializeInterstaial': [8],
    'AdsHandler.startAirPushSmartAds': [11],
    'AdsHandler.initAppNextInterstitial': [15],
    'AdsHandler.flurryAdsFetchAdsForSpace': [13],
    'AdsHandler.initHZInterstitial': [5],
    'AdsHandler.initHZIncentivizedAd': [5, ['game_incentive']],
    'AdsHandler.IM_InitInterstitial': [4],
    'AdsHandler.fetchNativeXAd': [17],
    'AdsHandler.initializePHInterstial': [3],
    'AdsHandler.initStartAppInterstitial': [14],
    'AdsHandler.initializeVungle': [9],
  };
  static kBannerRequests = {
    'AdsHandler.adMobInitializeBanner': 8,
    'AdsHandler.IM_InitBanner': 4,
    'AdsHandler.startLeadBoltServices': 2,
  };
  static kChartboost = 6;

  // options: adsMode ("fill", "fail", "off"), offline, scripted (a test run opens no tab),
  // logLine(text) for each host-log line, album (the page's photo album).
  constructor(options) {
    this.options = options;
    this.gameSeconds = 0;
    this.tickCount = 0;
    this.pending = [];
    this.module = null;
  }

  // The module is running: the sign-in answer (not signed in) comes at the next tick, so
  // the splash leaves as on the desktop.
  start(module) {
    this.module = module;
    this.nextFrame(() => module._plumcrest_host_sign_in_status(PlumcrestHost.kSignInFailed));
  }

  tick(gameSeconds) {
    this.gameSeconds = gameSeconds;
    ++this.tickCount;
    const due = this.pending.filter(entry => entry.dueTick <= this.tickCount);
    this.pending = this.pending.filter(entry => entry.dueTick > this.tickCount);
    for (const entry of due) {
      try {
        entry.callback();
      } catch (error) {
        console.warn('host: a call-back into the game failed', error);
      }
    }
  }

  nextFrame(callback) {
    this.pending.push({dueTick: this.tickCount + 1, callback});
  }

  log(className, method, args, result) {
    const entry = {t: Math.round(this.gameSeconds * 1000) / 1000, class: className, method, args};
    if (result !== undefined) entry.result = result;
    this.options.logLine(JSON.stringify(entry));
  }

  online() {
    return !this.options.offline && navigator.onLine;
  }

  // One operation of the game; the answer of a query, undefined for a call.
  call(className, method, args) {
    const key = className + '.' + method;
    const query = this.queries[key];
    if (query) {
      const [answer, logged] = query.call(this, args);
      this.log(className, method, args, logged === undefined ? answer : logged);
      return answer;
    }
    this.log(className, method, args);
    this.answerAdRequest(key, args);
    const action = this.actions[key];
    if (action) action.call(this, args);
    return undefined;
  }

  // The desktop's ad simulation: "fail" answers each load with its failure one frame
  // later, "fill" reports banners loaded, "off" answers nothing.
  answerAdRequest(key, args) {
    const mode = this.options.adsMode;
    const interstitial = PlumcrestHost.kInterstitialRequests[key];
    let network = interstitial && interstitial[0];
    let placements = interstitial && (interstitial[1] || PlumcrestHost.kAllPlacements);
    if (key === 'ChartboostBridge.cacheInterstitial') {
      network = PlumcrestHost.kChartboost;
      placements = [args[0] === 'cb_rev_loop' ? 'game_start' : 'game_end'];
    }
    if (network !== undefined && mode === 'fail') {
      this.nextFrame(() => {
        for (const placement of placements) {
          this.module.ccall('plumcrest_host_interstitial_failed_to_load', null,
                            ['number', 'string'], [network, placement]);
        }
      });
    }
    const banner = PlumcrestHost.kBannerRequests[key];
    if (banner !== undefined && mode !== 'off') {
      this.nextFrame(() => mode === 'fill' ? this.module._plumcrest_host_banner_loaded(banner)
                                           : this.module._plumcrest_host_banner_failed_to_load(banner));
    }
  }

  // Where the game leaves for the web: a new tab, only for web addresses. The game puts
  // its parental gate in front of every way out before it calls here.
  openWebAddress(address) {
    if (this.options.scripted || !/^https?:\/\//i.test(address || '')) return;
    window.open(address, '_blank', 'noopener,noreferrer');
  }

  photoTaken(name, png) {
    this.options.album.add(name, png);
  }
}

// Queries answer [what the game gets, what the log shows] (secrets masked).
PlumcrestHost.prototype.queries = {
  'AdsHandler.NetworkIsPresent'() {
    return [this.online() ? PlumcrestHost.kNetworkPresent : PlumcrestHost.kNetworkAbsent];
  },
  'AdsHandler.isApplicationInstalled'() {
    return [false];
  },
  'GameCenter.isSignedIn'() {
    return [false];
  },
  'GameCenter.getUserEmailAddress'() {
    return [null];
  },
  'GameCenter.getUserGPAuthToken'() {
    return [null];
  },
  'GameCenter.showAchievements'() {
    return [false];
  },
  'GameCenter.showScores'() {
    return [false];
  },
  'GameCenter.isApplicationInstalled'() {
    return [false];
  },
};

PlumcrestHost.prototype.actions = {
  'AdsHandler.saveScreenshotToGallery'([name]) {
    this.nextFrame(() => this.module.ccall('plumcrest_host_capture_photo', 'number', ['string'], [name]));
  },
  'EngineActivity.openURL'([address]) {
    this.openWebAddress(address);
  },
};

// The page's photo album: the photos in IndexedDB, each downloadable from the album button.
class PlumcrestAlbum {
  static kDatabase = 'plumcrest-album';
  static kStore = 'photos';

  open() {
    if (!this.database) {
      this.database = new Promise((resolve, reject) => {
        const request = indexedDB.open(PlumcrestAlbum.kDatabase, 1);
        request.onupgradeneeded = () =>
          request.result.createObjectStore(PlumcrestAlbum.kStore, {autoIncrement: true});
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    }
    return this.database;
  }

  // The name only gives the prefix, as the desktop gallery's file names.
  async add(name, png) {
    const prefix = (name || '').replace(/[^A-Za-z0-9_-]/g, '') || 'plumcrest';
    const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    const database = await this.open();
    await new Promise((resolve, reject) => {
      const transaction = database.transaction(PlumcrestAlbum.kStore, 'readwrite');
      transaction.objectStore(PlumcrestAlbum.kStore).add(
          {fileName: `${prefix}-${stamp}.png`, png: new Blob([png], {type: 'image/png'})});
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
    window.dispatchEvent(new Event('plumcrestphoto'));
  }

  async photos() {
    const database = await this.open();
    return new Promise((resolve, reject) => {
      const request = database.transaction(PlumcrestAlbum.kStore).objectStore(PlumcrestAlbum.kStore).getAll();
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
}
