export const network = {
  isReachable: () => navigator.onLine,

  /** Its `milliseconds` appear when it ends, and are negative if it failed. */
  head(url, timeoutSeconds) {
    const controller = new AbortController();
    const request = {abort: () => controller.abort()};
    const timer = setTimeout(request.abort, timeoutSeconds * 1000);
    const start = performance.now();
    // Another site's status is hidden from us, so any answer from one counts.
    fetch(url, {method: 'HEAD', mode: 'no-cors', cache: 'no-store', credentials: 'omit', signal: controller.signal})
      .then((response) => response.status < 400, () => false)
      .then((isSuccess) => {
        clearTimeout(timer);
        request.milliseconds = isSuccess ? Math.round(performance.now() - start) : -1;
      });
    return request;
  },
};
