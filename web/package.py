#!/usr/bin/env python3
"""The browser edition packed for the places teachers put lessons: a SCORM package
(1.2 or 2004) for a school's learning platform, and a plain zip for a repository of
learning objects or an offline player. Each holds the one file as index.html, at the
root, and its description in IEEE LOM (metadata.xml), the form SCORM manifests and the
Greek repositories read.

A teacher's prepared lesson: --link opens that figure with its bars set instead of the
menu (any form of a link the program copies), --title names it on the platform.

    web/package.py --kind scorm12 --link 'schimatios:1/τρίγωνο/Α=50' --title 'Τρίγωνο' \\
        --output τρίγωνο.zip
"""
import argparse
import html as html_lib
import pathlib
import re
import xml.etree.ElementTree as ET
import zipfile

LOM = "http://ltsc.ieee.org/xsd/LOM"
MANIFESTS = {
    "scorm12": {"cp": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
                "adlcp": "http://www.adlnet.org/xsd/adlcp_rootv1p2", "schemaversion": "1.2",
                "scormtype": "scormtype"},
    "scorm2004": {"cp": "http://www.imsglobal.org/xsd/imscp_v1p1",
                  "adlcp": "http://www.adlnet.org/xsd/adlcp_v1p3", "schemaversion": "2004 3rd Edition",
                  "scormtype": "scormType"},
}
# Who the program is for and what it is about, as a repository files it: pupils of the
# last years of primary school and of the gymnasium, mathematics, geometry.
AGE_RANGE = "10-15"
SUBJECT = ("Μαθηματικά", "Γεωμετρία")
KEYWORDS = ("γεωμετρία", "σχήματα", "περίμετρος", "εμβαδόν", "γωνίες")
LICENCE = "Ελεύθερο λογισμικό, άδεια MIT· οι άδειες όσων περιέχει γράφονται μέσα στο index.html."


def described(page):
    """The program's name, its description and its version, as the page carries them."""
    title = html_lib.unescape(re.search(r"<title>(.*?)</title>", page).group(1))
    description = html_lib.unescape(re.search(r'<meta name="description" content="(.*?)">', page).group(1))
    version = re.search(r"ΣΧΗμάτιος ([\d.]+), browser edition", page).group(1)
    return title, description.split(": ", 1)[-1], version


def with_link(page, link):
    """The page opening on `link` where it has no link of its own."""
    meta = '<meta name="schimatios-link" content="%s">' % html_lib.escape(link, quote=True)
    return page.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n' + meta, 1)


def langstring(parent, tag, text, language="el"):
    element = ET.SubElement(parent, tag)
    ET.SubElement(element, "string", language=language).text = text
    return element


def vocabulary(parent, tag, value):
    element = ET.SubElement(parent, tag)
    ET.SubElement(element, "source").text = "LOMv1.0"
    ET.SubElement(element, "value").text = value


def lom(title, description, version):
    root = ET.Element("lom", xmlns=LOM)
    general = ET.SubElement(root, "general")
    langstring(general, "title", title)
    ET.SubElement(general, "language").text = "el"
    langstring(general, "description", description)
    for word in KEYWORDS:
        langstring(general, "keyword", word)
    life = ET.SubElement(root, "lifeCycle")
    langstring(life, "version", version, "x-none")
    vocabulary(life, "status", "final")
    technical = ET.SubElement(root, "technical")
    ET.SubElement(technical, "format").text = "text/html"
    ET.SubElement(technical, "location").text = "index.html"
    educational = ET.SubElement(root, "educational")
    vocabulary(educational, "interactivityType", "active")
    vocabulary(educational, "learningResourceType", "simulation")
    vocabulary(educational, "intendedEndUserRole", "learner")
    vocabulary(educational, "context", "school")
    langstring(educational, "typicalAgeRange", AGE_RANGE, "x-none")
    ET.SubElement(educational, "language").text = "el"
    rights = ET.SubElement(root, "rights")
    vocabulary(rights, "cost", "no")
    vocabulary(rights, "copyrightAndOtherRestrictions", "yes")
    langstring(rights, "description", LICENCE)
    classification = ET.SubElement(root, "classification")
    vocabulary(classification, "purpose", "discipline")
    path = ET.SubElement(classification, "taxonPath")
    langstring(path, "source", "Μαθήματα")
    for entry in SUBJECT:
        langstring(ET.SubElement(path, "taxon"), "entry", entry)
    return root


def manifest(kind, title, version):
    m = MANIFESTS[kind]
    ET.register_namespace("", m["cp"])
    ET.register_namespace("adlcp", m["adlcp"])
    cp = lambda tag: "{%s}%s" % (m["cp"], tag)  # noqa: E731
    root = ET.Element(cp("manifest"), identifier="schimatios", version=version)
    metadata = ET.SubElement(root, cp("metadata"))
    ET.SubElement(metadata, cp("schema")).text = "ADL SCORM"
    ET.SubElement(metadata, cp("schemaversion")).text = m["schemaversion"]
    ET.SubElement(metadata, "{%s}location" % m["adlcp"]).text = "metadata.xml"
    organizations = ET.SubElement(root, cp("organizations"), default="schimatios-lessons")
    organization = ET.SubElement(organizations, cp("organization"), identifier="schimatios-lessons")
    ET.SubElement(organization, cp("title")).text = title
    item = ET.SubElement(organization, cp("item"), identifier="schimatios-item", identifierref="schimatios-sco")
    ET.SubElement(item, cp("title")).text = title
    resources = ET.SubElement(root, cp("resources"))
    resource = ET.SubElement(resources, cp("resource"), {
        "identifier": "schimatios-sco", "type": "webcontent", "href": "index.html",
        "{%s}%s" % (m["adlcp"], m["scormtype"]): "sco"})
    for name in ("index.html", "metadata.xml"):
        ET.SubElement(resource, cp("file"), href=name)
    return root


def xml_bytes(root):
    ET.indent(root)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = pathlib.Path(__file__).resolve().parent
    parser.add_argument("--page", default=here.parent / "build" / "web" / "schimatios.html")
    parser.add_argument("--kind", choices=["scorm12", "scorm2004", "plain"], required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--link", help="the figure the package opens on, as the program copies it")
    parser.add_argument("--title", help="the lesson's name on the platform (the program's name if not given)")
    args = parser.parse_args()

    page = pathlib.Path(args.page).read_text(encoding="utf-8")
    title, description, version = described(page)
    if args.link:
        page = with_link(page, args.link)
    files = {"index.html": page.encode("utf-8"), "metadata.xml": xml_bytes(lom(args.title or title, description, version))}
    if args.kind != "plain":
        files["imsmanifest.xml"] = xml_bytes(manifest(args.kind, args.title or title, version))
    # The same bytes for the same input: fixed dates, a fixed order.
    with zipfile.ZipFile(args.output, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for name in sorted(files):
            z.writestr(zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0)), files[name],
                       compress_type=zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
