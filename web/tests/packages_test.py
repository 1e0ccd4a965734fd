#!/usr/bin/env python3
"""The packages the web build writes, read back as a platform and a repository read
them: each a zip with index.html at its root and only relative links in it; the SCORM
manifests' required elements, their launch file inside the zip; the description in IEEE
LOM with what a repository asks (title, description, language, subject, age range,
licence); a teacher's prepared lesson."""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

BUILD = pathlib.Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build/web")
PACKAGER = pathlib.Path(__file__).resolve().parent.parent / "package.py"
LOM = "{http://ltsc.ieee.org/xsd/LOM}"
SCORM = {  # the content-packaging namespace, the SCORM namespace, its version, the type's attribute
    "scorm12": ("http://www.imsproject.org/xsd/imscp_rootv1p1p2", "http://www.adlnet.org/xsd/adlcp_rootv1p2",
                "1.2", "scormtype"),
    "scorm2004": ("http://www.imsglobal.org/xsd/imscp_v1p1", "http://www.adlnet.org/xsd/adlcp_v1p3",
                  "2004 3rd Edition", "scormType"),
}


def read(kind):
    with zipfile.ZipFile(BUILD / ("schimatios-%s.zip" % kind)) as z:
        return {name: z.read(name) for name in z.namelist()}


class Packages(unittest.TestCase):
    # (the program's description, as the core wrote it into the page)
    description = re.search(r'<meta name="description" content="ΣΧΗμάτιος: (.*?)">',
                            (BUILD / "schimatios.html").read_text(encoding="utf-8")).group(1)

    def test_every_package_holds_the_page_at_its_root_with_relative_links_only(self):
        page = (BUILD / "schimatios.html").read_bytes()
        for kind in ("scorm12", "scorm2004", "plain"):
            with self.subTest(kind):
                files = read(kind)
                self.assertEqual(files["index.html"], page)
                self.assertTrue(all("/" not in name for name in files), sorted(files))
                links = re.findall(rb'(?:src|href)="([^"]*)"', files["index.html"])
                self.assertTrue(links)
                outside = [l for l in links if re.match(rb"^(?:[a-z]+:)?//|^/", l) and not l.startswith(b"data:")]
                self.assertEqual(outside, [])

    def test_the_scorm_manifests_launch_the_page(self):
        for kind, (cp, adlcp, version, scormtype) in SCORM.items():
            with self.subTest(kind):
                files = read(kind)
                root = ET.fromstring(files["imsmanifest.xml"])
                self.assertEqual(root.tag, "{%s}manifest" % cp)
                self.assertTrue(root.get("identifier"))
                self.assertEqual(root.findtext("{%s}metadata/{%s}schema" % (cp, cp)), "ADL SCORM")
                self.assertEqual(root.findtext("{%s}metadata/{%s}schemaversion" % (cp, cp)), version)
                self.assertIn(root.findtext("{%s}metadata/{%s}location" % (cp, adlcp)), list(files))
                organizations = root.find("{%s}organizations" % cp)
                organization = organizations.find("{%s}organization" % cp)
                self.assertEqual(organizations.get("default"), organization.get("identifier"))
                self.assertEqual(organization.findtext("{%s}title" % cp), "ΣΧΗμάτιος")
                item = organization.find("{%s}item" % cp)
                resources = {r.get("identifier"): r for r in root.iter("{%s}resource" % cp)}
                sco = resources[item.get("identifierref")]
                self.assertEqual(sco.get("{%s}%s" % (adlcp, scormtype)), "sco")
                self.assertEqual(sco.get("type"), "webcontent")
                self.assertIn(sco.get("href"), list(files))
                for f in sco.iter("{%s}file" % cp):
                    self.assertIn(f.get("href"), list(files))

    def test_the_description_is_what_a_repository_asks(self):
        for kind in ("scorm12", "scorm2004", "plain"):
            with self.subTest(kind):
                lom = ET.fromstring(read(kind)["metadata.xml"])
                self.assertEqual(lom.tag, LOM + "lom")
                text = lambda path: lom.findtext(path.replace("/", "/" + LOM).join([LOM, ""]))  # noqa: E731
                self.assertEqual(text("general/title/string"), "ΣΧΗμάτιος")
                self.assertEqual(text("general/description/string"), self.description)
                self.assertEqual(text("general/language"), "el")
                self.assertEqual(text("educational/language"), "el")
                self.assertRegex(text("educational/typicalAgeRange/string"), r"^\d+-\d+$")
                self.assertIn("MIT", text("rights/description/string"))
                self.assertEqual(text("classification/purpose/value"), "discipline")
                self.assertIn("Γεωμετρία", [e.text for e in lom.iter(LOM + "string")])

    def test_a_prepared_lesson_opens_its_link_and_is_named_by_the_teacher(self):
        link = 'schimatios:1/τρίγωνο/Α=50/Γ=60/β=5"><script>'
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder) / "lesson.zip"
            subprocess.run([sys.executable, PACKAGER, "--page", BUILD / "schimatios.html", "--kind", "scorm12",
                            "--link", link, "--title", "Τρίγωνο", "--output", out], check=True)
            with zipfile.ZipFile(out) as z:
                page = z.read("index.html").decode("utf-8")
                manifest = ET.fromstring(z.read("imsmanifest.xml"))
        metas = re.findall(r'<meta name="schimatios-link" content="([^"]*)">', page)
        self.assertEqual(metas, ['schimatios:1/τρίγωνο/Α=50/Γ=60/β=5&quot;&gt;&lt;script&gt;'])
        cp = SCORM["scorm12"][0]
        self.assertEqual([t.text for t in manifest.iter("{%s}title" % cp)], ["Τρίγωνο", "Τρίγωνο"])


if __name__ == "__main__":
    unittest.main()
