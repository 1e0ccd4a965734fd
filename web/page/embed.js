// A host page that shows the page in an iframe follows it and steers it with messages
// (window.postMessage), each an object with a `type`:
//   from the page: {type: "schimatios.ready", version} once it can be steered;
//                  {type: "schimatios.changed", link, address} when a window opens or
//                  closes or its bars come to rest (the link as a person reads it, ""
//                  for the menu; its web address where the page is served, else null);
//   to the page:   {type: "schimatios.open", link} opens a link, as the address would.
// Only the page's own origin, and those the embedder lists in the address's query
// (?host=https://school.example, as often as needed), may steer it or hear from it;
// nothing a message asks can do more than a link.

export function joinHost(openLink) {
  if (window.parent === window) return { ready() {}, changed() {} };
  const query = new URLSearchParams(location.search).getAll("host");
  const origins = [location.origin, ...query].filter((o) => o && o !== "null" && o !== "*");
  const send = (message) => {
    for (const origin of origins) {
      try {
        window.parent.postMessage(message, origin);
      } catch (e) {
        // (an origin written wrong in the address: never the pupil's fault)
      }
    }
  };
  window.addEventListener("message", (e) => {
    if (e.source !== window.parent || !origins.includes(e.origin)) return;
    const m = e.data;
    if (m && m.type === "schimatios.open" && typeof m.link === "string" && m.link.length <= 1000) openLink(m.link);
  });
  return {
    ready: (version) => send({ type: "schimatios.ready", version }),
    changed: (link, address) => send({ type: "schimatios.changed", link, address }),
  };
}
