// A learning platform (Open eClass, Moodle…) that launches the page as a SCORM package:
// the page finds the platform's run-time the standard way (up the chain of parent
// windows, then the opener's), keeps the link of the window being worked in
// suspend_data each time the address would follow it, and brings it back when the pupil
// returns (entry "resume"). The lesson is "incomplete" once opened and "completed" once
// the pupil has moved a figure's bars and they came to rest. With no platform, nothing.

// The two versions' names for the same few things; 2004's run-time is looked for first.
const SCORM_VERSIONS = [
  { api: "API_1484_11", initialize: "Initialize", get: "GetValue", set: "SetValue", commit: "Commit",
    finish: "Terminate", entry: "cmi.entry", status: "cmi.completion_status", notStarted: ["not attempted", "unknown"],
    exit: "cmi.exit", time: "cmi.session_time", duration: (s) => "PT" + s + "S" },
  { api: "API", initialize: "LMSInitialize", get: "LMSGetValue", set: "LMSSetValue", commit: "LMSCommit",
    finish: "LMSFinish", entry: "cmi.core.entry", status: "cmi.core.lesson_status", notStarted: ["not attempted", ""],
    exit: "cmi.core.exit", time: "cmi.core.session_time",
    duration: (s) => [Math.floor(s / 3600), Math.floor(s / 60) % 60, s % 60]
      .map((n) => String(n).padStart(2, "0")).join(":") },
];

// The run-time called name in the window start or one above it (a window of another site, which
// may not be read, ends the search).
function runtimeAbove(start, name) {
  for (let w = start, depth = 0; w && depth < 100; w = w.parent, depth++) {
    try {
      if (w[name]) return w[name];
    } catch (e) {
      return null;
    }
    if (w.parent === w) break;
  }
  return null;
}

// The platform's lesson, or null where there is none (or it refuses to start).
export function joinLesson() {
  for (const version of SCORM_VERSIONS) {
    let api = runtimeAbove(window, version.api);
    try {
      api = api || (window.opener ? runtimeAbove(window.opener, version.api) : null);
    } catch (e) {
      api = null;
    }
    if (api) return startLesson(api, version);
  }
  return null;
}

function startLesson(api, v) {
  const call = (name, ...args) => {
    try {
      return String(api[v[name]](...args));
    } catch (e) {
      return ""; // (a platform's fault is never the pupil's: the page works on)
    }
  };
  if (call("initialize", "") !== "true") return null;
  const started = Date.now();
  const resumed = call("get", v.entry) === "resume" ? call("get", "cmi.suspend_data") : "";
  if (v.notStarted.includes(call("get", v.status))) call("set", v.status, "incomplete");
  let kept = resumed, completed = false, finished = false;
  const figureOf = (encoded) => encoded.split("/")[1] || "";
  return {
    // The link the pupil left the lesson at ("" when new).
    resumed,
    // The window being worked is now `encoded` (a figure's link, or "" for the menu).
    follow(encoded) {
      if (finished || encoded === kept) return;
      if (!completed && encoded && figureOf(encoded) === figureOf(kept)) {
        completed = true; // its bars moved and came to rest
        call("set", v.status, "completed");
      }
      kept = encoded;
      call("set", "cmi.suspend_data", encoded);
      call("commit", "");
    },
    // The page is going away: the lesson is suspended, to be resumed where it was.
    finish() {
      if (finished) return;
      finished = true;
      call("set", v.exit, "suspend");
      call("set", v.time, v.duration(Math.round((Date.now() - started) / 1000)));
      call("commit", "");
      call("finish", "");
    },
  };
}
