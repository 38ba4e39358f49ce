// The page as an app that opens without the network: the manifest a browser installs it from, in
// the page's language, and the service worker (service-worker.js) that keeps the page's files once
// the program runs. Where the browser has no service worker or refuses one (a page served neither
// over https nor from localhost, private browsing, a full disk), the page runs from the network
// as it always did, and says so in one line of the console alone.
"use strict";

// The manifest whose start_url opens the installed app in `language`.
function linkManifest(language) {
  const link = document.createElement("link");
  link.rel = "manifest";
  link.href = `manifest-${language}.webmanifest`;
  document.head.append(link);
}

// Keeps the page's files for the next visits, network or none. `replaced()` is called when a new
// version from the server has taken the place of the one this page was served from: it is then
// kept whole, and the next visit opens it.
function keepOffline({ replaced }) {
  const onlineOnly = () =>
    console.info("Caloriva runs from the network only: this browser keeps no copy of the page.");
  let workers;
  try {
    workers = navigator.serviceWorker;
  } catch {
    workers = undefined;  // a browser that refuses even to be asked
  }
  if (!workers) {
    onlineOnly();
    return;
  }
  // Without a worker when it opened, the page stays so: a controller arriving later would be the
  // first version, not a new one. The new version is said once it has dropped the one before.
  const servedByWorker = Boolean(workers.controller);
  workers.addEventListener("controllerchange", () => {
    const worker = workers.controller;
    if (!servedByWorker || !worker) return;
    if (worker.state === "activated") {
      replaced();
    } else {
      worker.addEventListener("statechange", () => {
        if (worker.state === "activated") replaced();
      });
    }
  });
  // A new version, once it holds every file, waits for a page whose program runs: this one.
  const letTakeOver = worker => {
    const whenInstalled = () => {
      if (worker.state === "installed") worker.postMessage("take-over");
    };
    worker.addEventListener("statechange", whenInstalled);
    whenInstalled();
  };
  workers.register("service-worker.js").then(registration => {
    for (const worker of [registration.installing, registration.waiting]) {
      if (worker) letTakeOver(worker);
    }
    registration.addEventListener("updatefound", () => letTakeOver(registration.installing));
  }).catch(onlineOnly);
}
