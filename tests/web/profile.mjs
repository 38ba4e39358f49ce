// Where the page's main thread spends a paced run: a DevTools sampling profile split into the
// program's step, the windows' painting, the toolkit's compositing, the WebGL calls, the
// browser's own work and idle time; and how late the toolkit's timer fires. The page test
// prints both when CALORIVA_PAGE_PROFILE is set (Chromium; function names need a program linked
// with --profiling-funcs).

// The first part of the split that a sample's stack reaches, from its innermost frame out: a
// WebGL call made while compositing counts as WebGL, a repaint made inside the step as painting.
const parts = [
  ["WebGL calls", name => /^_(emscripten_)?gl[A-Z]/.test(name)],
  ["compositing (toolkit)", name => name.includes("QWasmCompositor")],
  ["painting the windows", name => /QWidgetRepaintManager|paintEvent|QWasmBackingStore/.test(name)],
  ["the program's step", name => /SimulationRun(4|::)Tick/.test(name)],
];
const browserParts = { "(idle)": "idle", "(garbage collector)": "garbage collection",
                       "(program)": "the browser's own work" };

// { part: milliseconds } over the profile's time from `from` to `to` (the page's clock, which runs
// `offset` ms ahead of the profile's).
export function splitProfile({ nodes, samples, timeDeltas, startTime }, from = -Infinity,
                             to = Infinity, offset = 0) {
  const byId = new Map(nodes.map(node => [node.id, node]));
  const parent = new Map();
  for (const node of nodes) {
    for (const child of node.children ?? []) parent.set(child, node.id);
  }
  const partOf = new Map();
  const classify = id => {
    if (partOf.has(id)) return partOf.get(id);
    const name = byId.get(id).callFrame.functionName;
    let part = browserParts[name];
    for (let at = id; !part && at !== undefined; at = parent.get(at)) {
      const frame = byId.get(at).callFrame.functionName;
      part = parts.find(([, test]) => test(frame))?.[0];
    }
    part ??= "other program or toolkit work";
    partOf.set(id, part);
    return part;
  };
  const split = {};
  let at = startTime / 1000 + offset;
  samples.forEach((id, i) => {
    at += timeDeltas[i] / 1000;
    if (at < from || at > to) return;
    const part = classify(id);
    split[part] = (split[part] ?? 0) + (timeDeltas[i + 1] ?? 0) / 1000;
  });
  return split;
}

// The split as lines of milliseconds and shares of the whole.
export function describeSplit(split) {
  const whole = Object.values(split).reduce((sum, ms) => sum + ms, 0);
  return Object.entries(split).sort(([, a], [, b]) => b - a)
    .map(([part, ms]) => `  ${part.padEnd(32)} ${ms.toFixed(0).padStart(6)} ms ` +
                         `${(100 * ms / whole).toFixed(1).padStart(5)} %`).join("\n");
}

// Installed in the page before it loads: each timer's lateness, from the time it was due to the
// time its callback ran, with that time, [time, lateness] (milliseconds), in window.timerLateness.
export const timerWatch = `(() => {
  window.timerLateness = [];
  const setTimeoutPlain = window.setTimeout;
  window.setTimeout = (callback, delay = 0, ...rest) => {
    const due = performance.now() + Number(delay);
    return setTimeoutPlain(() => {
      if (delay >= 1) timerLateness.push([performance.now(), performance.now() - due]);
      if (typeof callback === "function") callback(...rest);
    }, delay);
  };
})()`;

// The lateness's median, 95th percentile and maximum, and how many were a period late or more.
export function describeLateness(lateness, period) {
  const sorted = [...lateness].sort((a, b) => a - b);
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  const overPeriod = sorted.filter(ms => ms >= period).length;
  return `${sorted.length} timers: lateness median ${at(0.5).toFixed(1)} ms, ` +
         `p95 ${at(0.95).toFixed(1)} ms, max ${sorted.at(-1).toFixed(1)} ms; ` +
         `${overPeriod} late by a period (${period} ms) or more`;
}
