#!/usr/bin/env python3
"""Puts the browser edition together into one HTML file: the page, its style and
runtime, the core as WebAssembly (inside its JavaScript), the font and the pictures."""
import argparse
import base64
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import tempfile
import struct
import zlib

MIME = {".bmp": "image/bmp", ".gif": "image/gif", ".jpg": "image/jpeg", ".png": "image/png"}


def data_url(data, mime):
    return "data:%s;base64,%s" % (mime, base64.b64encode(data).decode("ascii"))


def bmp_to_png(bmp):
    """The same pixels as an uncompressed 4- or 24-bit Windows bitmap, as a PNG: a
    fraction of the size for the page to carry."""
    if bmp[:2] != b"BM":
        raise ValueError("not a bitmap")
    offset = struct.unpack_from("<I", bmp, 10)[0]
    header = struct.unpack_from("<I", bmp, 14)[0]
    width, height = struct.unpack_from("<ii", bmp, 18)
    bits, compression = struct.unpack_from("<HI", bmp, 28)
    if compression != 0 or bits not in (4, 8, 24):
        raise ValueError("unsupported bitmap")
    palette = []
    if bits <= 8:
        count = struct.unpack_from("<I", bmp, 46)[0] or (1 << bits)
        for i in range(count):
            b, g, r = bmp[14 + header + 4 * i : 14 + header + 4 * i + 3]
            palette.append(bytes((r, g, b)))
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        source = height - 1 - y if height > 0 else y  # bottom-up unless the height is negative
        row = bmp[offset + source * stride : offset + (source + 1) * stride]
        out = bytearray(b"\0")  # filter: none
        for x in range(width):
            if bits == 24:
                b, g, r = row[3 * x : 3 * x + 3]
                out += bytes((r, g, b))
            elif bits == 8:
                out += palette[row[x]]
            else:
                out += palette[(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15]
        rows.append(bytes(out))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, abs(height), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def size(data):
    """Width and height of a PNG, GIF or JPEG, read from its header."""
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack_from(">II", data, 16)
    if data[:4] == b"GIF8":
        return struct.unpack_from("<HH", data, 6)
    i = 2  # JPEG: the first start-of-frame marker
    while i < len(data):
        marker, length = data[i + 1], struct.unpack_from(">H", data, i + 2)[0]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack_from(">HH", data, i + 5)
            return width, height
        i += 2 + length
    raise ValueError("no size")


def recompressed(png):
    """The same pixels, smaller: Debian's zopflipng."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = pathlib.Path(folder, "in.png"), pathlib.Path(folder, "out.png")
        source.write_bytes(png)
        subprocess.run(["zopflipng", "-y", "-m", str(source), str(target)], check=True, capture_output=True)
        return target.read_bytes()


def packed(data):
    """Gzip-compressed as tightly as Debian's zopfli does it."""
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder, "data")
        source.write_bytes(data)
        return subprocess.run(["zopfli", "--gzip", "-c", str(source)], check=True,
                              capture_output=True).stdout


def minified(text, terser):
    """The same script, as small as terser (from npm) makes it."""
    return subprocess.run(["node", terser, "--compress", "--mangle", "--ecma", "2020"], input=text,
                          check=True, capture_output=True, text=True).stdout


def picture(path):
    data = path.read_bytes()
    if path.suffix == ".bmp":
        data, mime = recompressed(bmp_to_png(data)), "image/png"
    else:
        mime = MIME[path.suffix]
    width, height = size(data)
    return {"src": data_url(data, mime), "width": width, "height": height}


def describe(core):
    """The program as the core describes it."""
    # (the WebAssembly handed over: emscripten's glue would fetch it, which Node.js cannot)
    script = ("require(process.argv[1])({ wasmBinary: require('fs').readFileSync("
              "process.argv[1].replace(/\\.js$/, '.wasm')) }).then((m) => "
              "process.stdout.write(m.cwrap('schimatios_program', 'string', [])()))")
    out = subprocess.run(["node", "-e", script, str(pathlib.Path(core).resolve())],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def startup(program):
    """The form the program starts on: the page shows it before the core has compiled."""
    form = next(f for f in program["forms"] if f["name"] == program["startup"])
    return {"name": program["startup"], "form": form, "texts": program["texts"], "timings": program["timings"],
            "desk": program["desk"]}


def style(text, program):
    """The style sheet with the core's measures written in: the printed page's, the focus
    ring's colour. A measure it names that the core does not give stops the build."""
    desk = program["desk"]
    first = next(f for f in program["forms"] if f["name"] == program["startup"])
    values = dict(program["printedPage"], focusRing=program["focusRing"], **program["boxLook"],
                  titleBar=desk["titleBar"], minScale=desk["minScale"], deskMargins=2 * desk["margin"],
                  startupWidth=first["px"][0], startupHeight=first["px"][1] + desk["titleBar"])

    def value(match):
        if match.group(1) not in values:
            raise SystemExit("style.css: the core gives no " + match.group(1))
        return str(values[match.group(1)])

    return re.sub(r"@(\w+)@", value, text)


IMPORT = re.compile(r'^import \{([^}]*)\} from "\./([\w-]+\.js)";\n', re.M)
DECLARATION = re.compile(r"^(?:export )?(?:async )?(?:function|class|const|let) (\w+)", re.M)


def bundle(folder, entry):
    """The page's runtime modules as one script: each module after the ones it imports,
    its import lines and export words taken out, all in one function so that the entry
    may wait at its top level. Every module's top-level names must differ."""
    order, seen = [], set()

    def visit(name, path):
        if name in path:
            raise SystemExit("modules import each other: " + " -> ".join(path + [name]))
        if name in seen:
            return
        text = (folder / name).read_text(encoding="utf-8")
        for match in IMPORT.finditer(text):
            visit(match.group(2), path + [name])
        seen.add(name)
        order.append((name, text))

    visit(entry, [])
    owners = {}
    parts = []
    for name, text in order:
        for declared in DECLARATION.findall(text):
            if declared in owners:
                raise SystemExit("%s declares %s, as %s does" % (name, declared, owners[declared]))
            owners[declared] = name
        body = IMPORT.sub("", text)
        body = re.sub(r"^export ", "", body, flags=re.M)
        # The file carries the code, not its commentary (that is in the modules): whole-
        # line comments, indentation and empty lines go. (No template literal spans lines.)
        if "`" in body and re.search(r"`[^`]*\n[^`]*`", body):
            raise SystemExit(name + ": a template literal spans lines")
        body = "\n".join(line.strip() for line in body.split("\n")
                         if line.strip() and not line.strip().startswith("//"))
        parts.append("// %s\n%s" % (name, body))
    return '(async function () {\n"use strict";\n' + "\n".join(parts) + "})();\n"


def site(html, page, icons, version, folder, name):
    """The same page as an installable web app for a static web server: index.html with a
    manifest, its icons and a service worker that keeps everything for use offline."""
    folder.mkdir(parents=True, exist_ok=True)
    for name in SITE_ICONS:
        shutil.copyfile(icons / name, folder / name)
    html = html.replace("img-src data:", "img-src data: 'self'")
    html = html.replace("connect-src data:", "connect-src data:; manifest-src 'self'; worker-src 'self'")
    head = (page / "site-head.html").read_text(encoding="utf-8").replace("@PROGRAM@", html_escape(name))
    html = re.sub(r'<link rel="icon" href="data:,">.*\n', "", html).replace("<title>", head + "<title>")
    (folder / "index.html").write_text(html, encoding="utf-8")
    (folder / "manifest.webmanifest").write_text(
        (page / "manifest.webmanifest").read_text(encoding="utf-8"), encoding="utf-8")
    # A new page is a new cache: the worker's name for it changes with the page.
    digest = hashlib.sha256(html.encode("utf-8")).hexdigest()[:12]
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@CACHE@", "schimatios-%s-%s" % (version, digest))
    worker = worker.replace("@FILES@", json.dumps(["./", "index.html", "manifest.webmanifest"] + SITE_ICONS))
    (folder / "sw.js").write_text(worker, encoding="utf-8")


SITE_ICONS = ["icon192.png", "icon512.png", "icon-maskable512.png"]


def static_window(program, pictures):
    """The form the program starts on, written into the page as the runtime builds it (its
    window, title bar, client area and controls, each at its design rectangle in --u, one
    design pixel at the page's scale), so that the browser paints it before any script has
    run; the runtime then takes it over. Its buttons show their pictures' three-times
    versions, which the page carries here only (the runtime finds them here)."""
    form = next(f for f in program["forms"] if f["name"] == program["startup"])
    desk, texts = program["desk"], program["texts"]
    u = lambda n: "calc(%s * var(--u))" % n
    box = lambda c: "left:%s;top:%s;width:%s;height:%s" % tuple(u(v) for v in c["px"])
    colour = lambda rgb: "#%06x" % rgb
    w, h = form["px"]
    height = h + desk["titleBar"]
    out = ['<section class="window" data-form="%s" data-static role="region" aria-labelledby="caption-%s" '
           'style="width:%s;left:max(%dpx,calc(50vw - %s));top:max(%dpx,calc(50vh - %s))">'
           % (form["name"], form["name"], u(w), desk["margin"], u(w / 2), desk["margin"], u(height / 2)),
           '<header class="titlebar"><h1 class="caption" id="caption-%s">%s</h1>'
           '<button type="button" class="close" tabindex="-1" title="%s" aria-label="%s"></button></header>'
           % (form["name"], html_escape(form["caption"]), html_escape(texts["closeWindow"]), html_escape(texts["closeWindow"])),
           '<div class="client" style="background:%s;width:%s;height:%s">' % (colour(form["backColor"]), u(w), u(h)),
           '<canvas data-surface aria-hidden="true" style="width:%s;height:%s"></canvas>' % (u(w), u(h))]
    for c in form["controls"]:
        data = 'data-control="%s" data-left="%d" data-top="%d" data-width="%d" data-height="%d" style="%s' % (
            html_escape(c["name"]), *c["px"], box(c))
        if c["kind"] == "label":
            out.append('<div class="label" id="%s-%s" %s;background:%s;color:%s">%s</div>' % (
                form["name"], html_escape(c["name"]), data, colour(c["backColor"]), colour(c["foreColor"]),
                html_escape(c["text"])))
        elif c["kind"] == "button":
            p = pictures[c["picture"]]
            out.append('<button type="button" class="button" %s"%s><img alt="" decoding="sync" src="%s" '
                       'data-picture="%s" style="width:%s;height:%s"><span class="heard">%s</span></button>' % (
                           data, ' title="%s"' % html_escape(c["toolTip"]) if c["toolTip"] else "",
                           p.pop("large", p["src"]), html_escape(c["picture"]), u(p["width"]), u(p["height"]),
                           html_escape(c["accessibleName"])))
        else:
            raise SystemExit("the form the program starts on has a %s: the page writes labels and buttons" % c["kind"])
    out.append("</div></section>")
    return "".join(out)


def html_escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def main():
    parser = argparse.ArgumentParser()
    for name in ("page", "core", "font", "pictures", "qr", "terser", "version", "output"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--icons")
    parser.add_argument("--site")
    args = parser.parse_args()
    page = pathlib.Path(args.page)
    pictures = {}
    for p in sorted(pathlib.Path(args.pictures).iterdir()):
        if p.suffix not in MIME or "@" in p.stem:
            continue
        pictures[p.name] = picture(p)
        # One sharp version for every larger scale: three times the design, brought down
        # to size by the browser. (The desktop's two-times versions stay out of the file.)
        large = p.with_name(p.stem + "@3x.png")
        if large.exists():
            pictures[p.name]["large"] = data_url(large.read_bytes(), "image/png")
    # Nothing inside a <script> may close it early.
    def script(text):
        return text.replace("</script", "<\\/script")

    html = (page / "index.html").read_text(encoding="utf-8")
    program = describe(args.core)
    html = html.replace("/*STYLE*/", style((page / "style.css").read_text(encoding="utf-8"), program))
    html = html.replace("/*FONT*/", data_url(pathlib.Path(args.font).read_bytes(), "font/woff2"))
    # The core: its WebAssembly gzip-compressed and carried as base64 in an element that is
    # not a script (nothing to parse), inflated by the page with the browser's
    # DecompressionStream; emscripten's glue, minified.
    core = pathlib.Path(args.core)
    wasm = base64.b64encode(packed(core.with_suffix(".wasm").read_bytes())).decode("ascii")
    html = html.replace("/*CORE_WASM*/", wasm)
    html = html.replace("/*CORE*/", script(minified(core.read_text(encoding="utf-8"), args.terser)))
    html = html.replace("<!--STARTUP-->", static_window(program, pictures))
    html = html.replace("/*PICTURES*/", json.dumps(pictures))
    html = html.replace("/*STARTUP*/", json.dumps(startup(program), ensure_ascii=False))
    # The QR code generator as npm ships it, a script of its own: the page's code uses it.
    qr = pathlib.Path(args.qr)
    if not qr.exists():
        raise SystemExit("%s is missing: run scripts/install-deps web" % qr)
    html = html.replace("/*QR*/", script(minified(qr.read_text(encoding="utf-8"), args.terser)))
    html = html.replace("/*RUNTIME*/", script(minified(bundle(page, "program.js"), args.terser)))
    html = html.replace("@VERSION@", args.version)
    # The page's own words, the core's.
    texts = program["texts"]
    for name, key in (("@PROGRAM@", "program"), ("@DESCRIPTION@", "description"), ("@ENDED@", "ended"),
                      ("@START_AGAIN@", "startAgain")):
        html = html.replace(name, html_escape(texts[key]))
    pathlib.Path(args.output).write_text(html, encoding="utf-8")
    if args.site:
        site(html, page, pathlib.Path(args.icons), args.version, pathlib.Path(args.site), texts["program"])


if __name__ == "__main__":
    main()
