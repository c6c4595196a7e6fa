// The main-thread half of HttpTransferFetch.cpp: one fetch() with the desktop client's
// deadlines and body cap. Proxied: a worker's call runs here, on the page's main thread,
// whose event loop runs between frames. Whatever happens it ends by calling
// plumcrest_fetch_finished exactly once.
mergeInto(LibraryManager.library, {
  plumcrestStartFetch__proxy: 'async',
  plumcrestStartFetch__sig: 'viiidddd',
  plumcrestStartFetch: function(state, urlText, headerText, connectMs, readMs, transferMs, maxBodyBytes) {
    const url = UTF8ToString(urlText);
    const lines = UTF8ToString(headerText).split('\n').filter(line => line.length > 0);
    const headers = new Headers();
    let headerError = '';
    for (const line of lines) {
      const colon = line.indexOf(':');
      try {
        headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
      } catch (error) {
        headerError = 'header line refused by the browser: ' + line.slice(0, colon);
      }
    }
    let ended = false;
    const finish = (completed, status, chunks, length, overCap, errorText) => {
      if (ended) return;
      ended = true;
      clearTimeout(transferTimer);
      clearTimeout(phaseTimer);
      let bodyPointer = 0;
      if (chunks && length > 0) {
        bodyPointer = _malloc(length);
        let offset = 0;
        for (const chunk of chunks) {
          HEAPU8.set(chunk, bodyPointer + offset);
          offset += chunk.length;
        }
      }
      const errorBytes = lengthBytesUTF8(errorText) + 1;
      const errorPointer = _malloc(errorBytes);
      stringToUTF8(errorText, errorPointer, errorBytes);
      _plumcrest_fetch_finished(state, completed ? 1 : 0, status, bodyPointer, length,
                   overCap ? 1 : 0, errorPointer);
      _free(errorPointer);
    };
    if (headerError) {
      finish(false, 0, null, 0, false, headerError);
      return;
    }
    const controller = new AbortController();
    let abortReason = '';
    const abortWith = reason => {
      abortReason = reason;
      controller.abort();
    };
    const transferTimer = transferMs > 0 ? setTimeout(() => abortWith(
      'Operation timed out after ' + Math.round(transferMs) + ' milliseconds'), transferMs) : 0;
    let phaseTimer = connectMs > 0 ? setTimeout(() => abortWith(
      'Connection timed out after ' + Math.round(connectMs) + ' milliseconds'), connectMs) : 0;
    const restartReadTimer = () => {
      clearTimeout(phaseTimer);
      if (readMs > 0) phaseTimer = setTimeout(() => abortWith(
        'read time-out: no data received for ' + (readMs / 1000) + ' s'), readMs);
    };
    const failed = error => finish(false, 0, null, 0, false,
                   abortReason || ('fetch failed: ' + error));
    fetch(url, {
      method: 'GET', headers, mode: 'cors', credentials: 'omit', cache: 'no-store',
      redirect: lines.length > 0 ? 'manual' : 'follow', signal: controller.signal
    }).then(async response => {
      if (response.type === 'opaqueredirect') {
        finish(false, 0, null, 0, false,
           'redirect refused (the request has header lines)');
        return;
      }
      const declared = Number(response.headers.get('Content-Length'));
      if (declared > maxBodyBytes) {
        controller.abort();
        finish(false, response.status, null, 0, true,
           'response body larger than ' + maxBodyBytes + ' bytes');
        return;
      }
      restartReadTimer();
      const reader = response.body ? response.body.getReader() : null;
      const chunks = [];
      let length = 0;
      while (reader) {
        const part = await reader.read();
        if (part.done) break;
        length += part.value.length;
        if (length > maxBodyBytes) {
          controller.abort();
          finish(false, response.status, null, 0, true,
             'response body larger than ' + maxBodyBytes + ' bytes');
          return;
        }
        chunks.push(part.value);
        restartReadTimer();
      }
      finish(true, response.status, chunks, length, false, '');
    }).catch(failed);
  },
});
