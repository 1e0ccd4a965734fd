// The program's core, compiled to WebAssembly, and its entry points: the session the page
// tells what a person did (each answer the operations to carry out, carried out by
// program.js), what a window shows, and the sizes and the raster the surface paints with.
//
// Its script is run after the page's runtime, so that the first window is taken over
// before the core is read; the core is compiled after that window has been painted (or a
// tenth of a second later, where the browser paints nothing, as in a tab in the background).
export async function loadCore() {
  if (document.readyState === "loading")
    await new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve, { once: true }));
  await new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve, 0));
    setTimeout(resolve, 100);
  });
  // (carried gzip-compressed as base64, inflated by the browser)
  const packed = Uint8Array.from(atob(document.getElementById("core-wasm").textContent), (c) => c.charCodeAt(0));
  const wasmBinary = await new Response(new Blob([packed]).stream()
    .pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
  const core = await SchimatiosCore({ wasmBinary });
  // Every entry point answers one JSON document: {ops: [...], ...} or {error}.
  const entry = (name, ...types) => {
    const f = core.cwrap("schimatios_" + name, "string", types);
    return (...args) => JSON.parse(f(...args));
  };
  const S = "string", N = "number";
  return {
    program: entry("program")(),
    start: entry("start", S, S),
    openLink: entry("open_link", S),
    moved: entry("moved", S, S, N, N),
    thumb: entry("thumb", S, S, N),
    wheel: entry("wheel", S, S, N),
    clicked: entry("clicked", S, S),
    key: entry("key", S, S, S, N),
    menu: entry("menu", S),
    command: entry("command", S, S),
    closed: entry("closed", S),
    timer: entry("timer", S),
    // What a window shows: {worked, link: {link, encoded, scheme, readableScheme}, values,
    // file, picture}.
    window: entry("window", S, S, N, N, N),
    // The printed page's plan: {texts: [[text, pt, x, top, height], ...], figure, qr, size}.
    page: entry("page", S, S, N),
    spoken: entry("spoken", S, S, N, S),
    // The picture a button shows at a scale in device pixels: {file}.
    picture: entry("picture", S, N),
    // The desk: {scale, centre} for the worked window in a viewport; {at} a window's place.
    desk: entry("desk", N, N, N, N, N, N),
    place: entry("place", N, N, N, N, N, N, N),
    // [pen, letters, margin] in device pixels at a scale, the focus ring in CSS pixels.
    sizes: entry("sizes", N, N),
    // The rectangles [x, y, w, h, ...] a line or a circle sets, as a view of the core's
    // memory that holds until the next call.
    raster(circle, x1, y1, x2, y2, pen, width, height) {
      const at = core._schimatios_raster(circle ? 1 : 0, x1, y1, x2, y2, pen, width, height) >> 2;
      const heap = core.HEAP32;
      return heap.subarray(at + 1, at + 1 + 4 * heap[at]);
    },
  };
}
