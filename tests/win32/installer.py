"""The Windows installer as a user meets it, in the build's Wine session: msiexec installs
bmi-VERSION-x64.msi quietly for the machine, the program, its Start-menu shortcut and its entry in
Apps & features are there, the installed bmi.exe answers --version, and uninstalling leaves none of
them behind. An installer of a later version, made here from the same source (so with the same
upgrade code), replaces the installed one.
  installer.py WINE.SH SESSION_DIR   (the rest comes from the environment, see below)"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import unittest

WINE = sys.argv[1:3]  # wine.sh and the session's folder
PREFIX = os.path.join(WINE[1], "prefix")
MSI = os.environ["BMI_MSI"]
STAGE = os.environ["BMI_MSI_STAGE"]  # bmi.exe and bmi.ico, as the build gave them to wixl
SOURCE = os.environ["BMI_MSI_SOURCE"]
WIXL = os.environ["BMI_WIXL"]
VERSION = os.environ["BMI_VERSION"]
PUBLISHER = os.environ["BMI_PUBLISHER"]
LATER_VERSION = "1.0.1.0"  # Windows Installer compares the first three fields only

INSTALLED_DIR = os.path.join(PREFIX, "drive_c", "Program Files", "BMI calculator")
# A per-machine install puts the shortcut into the Start menu of all users; Wine's msi resolves
# ProgramMenuFolder to the installing user's Start menu even then, so either place counts.
SHORTCUTS = [os.path.join(PREFIX, "drive_c", *folder, "Microsoft", "Windows", "Start Menu",
                          "Programs", "BMI calculator.lnk")
             for folder in (["ProgramData"], ["users", pwd.getpwuid(os.getuid()).pw_name, "AppData",
                                               "Roaming"])]
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def wine(*arguments, **options):
    options.setdefault("capture_output", True)
    return subprocess.run([*WINE, *arguments], timeout=240, **options)


def windows_path(path):
    """The path on Wine's Z: drive, which maps the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def product_code(msi):
    table = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True,
                           check=True).stdout
    for line in table.splitlines():
        name, _, value = line.partition("\t")
        if name == "ProductCode":
            return value
    raise AssertionError(f"{msi} has no ProductCode")


def uninstall_entry(code):
    """The values of the product's key in Apps & features, or None when there is none."""
    result = wine("reg", "query", f"{UNINSTALL}\\{code}")
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.decode("utf-8", "replace").splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


class Installer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="bmi-msi-")
        # The later installer: the same source, bmi.exe and icon, a higher version.
        cls.later = os.path.join(cls.scratch, f"bmi-{LATER_VERSION}-x64.msi")
        subprocess.run([WIXL, "--arch", "x64", "-D", f"Version={LATER_VERSION}",
                        "-D", f"Publisher={PUBLISHER}", "-D", "Program=bmi.exe",
                        "-D", "Icon=bmi.ico", "-o", cls.later, SOURCE],
                       cwd=STAGE, check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def setUp(self):
        # A run that failed half-way may have left either product installed.
        self.addCleanup(self.msiexec, "/x", self.later, check=False)
        self.addCleanup(self.msiexec, "/x", MSI, check=False)
        self.msiexec("/x", MSI, check=False)
        self.msiexec("/x", self.later, check=False)

    def msiexec(self, action, msi, check=True):
        result = wine("msiexec", action, windows_path(msi), "/qn")
        if check:
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def assertInstalled(self, msi, version):
        code = product_code(msi)
        with open(os.path.join(STAGE, "bmi.exe"), "rb") as built, \
                open(os.path.join(INSTALLED_DIR, "bmi.exe"), "rb") as installed:
            self.assertEqual(installed.read(), built.read(), "the installed bmi.exe")
        self.assertEqual(os.listdir(INSTALLED_DIR), ["bmi.exe"])
        shortcuts = [path for path in SHORTCUTS if os.path.exists(path)]
        self.assertEqual(len(shortcuts), 1, f"not one shortcut among {SHORTCUTS}")
        with open(shortcuts[0], "rb") as link:
            shortcut = link.read()
        # A shell link (its header size and class id) whose target is the installed program and
        # whose icon is the installer's copy of the program's icon.
        self.assertEqual(shortcut[:20], bytes.fromhex("4c000000 01140200 00000000 c0000000 00000046"))
        flags = int.from_bytes(shortcut[20:24], "little")
        self.assertTrue(flags & 0x40, "the shortcut has no icon location")
        text = "".join(shortcut[start:].decode("utf-16-le", "replace") for start in (0, 1))
        text += shortcut.decode("latin-1")
        self.assertIn("C:\\Program Files\\BMI calculator\\bmi.exe", text)
        icon = f"C:\\windows\\Installer\\{code}\\bmi.ico"
        self.assertIn(icon, text)
        with open(os.path.join(STAGE, "bmi.ico"), "rb") as built, \
                open(os.path.join(PREFIX, "drive_c", *icon.split("\\")[1:]), "rb") as copy:
            self.assertEqual(copy.read(), built.read(), "the shortcut's icon")
        entry = uninstall_entry(code)
        self.assertIsNotNone(entry, f"no entry {code} in Apps & features")
        self.assertEqual(entry.get("DisplayName"), "BMI calculator")
        self.assertEqual(entry.get("DisplayVersion"), version)
        self.assertEqual(entry.get("Publisher"), PUBLISHER)

    def assertNothingLeft(self, *msis):
        self.assertFalse(os.path.exists(INSTALLED_DIR), os.listdir(os.path.dirname(INSTALLED_DIR)))
        for shortcut in SHORTCUTS:
            self.assertFalse(os.path.exists(shortcut), shortcut)
        for msi in msis:
            code = product_code(msi)
            self.assertIsNone(uninstall_entry(code))
            self.assertFalse(os.path.exists(os.path.join(PREFIX, "drive_c", "windows", "Installer",
                                                         code)))

    def test_installs_for_the_machine_runs_and_uninstalls_without_a_trace(self):
        self.msiexec("/i", MSI)
        self.assertInstalled(MSI, VERSION)
        answer = os.path.join(self.scratch, "version.txt")
        with open(answer, "wb") as out:
            status = wine(r"C:\Program Files\BMI calculator\bmi.exe", "--version", stdout=out,
                          stderr=subprocess.DEVNULL, capture_output=False).returncode
        self.assertEqual(status, 0)
        with open(answer, "rb") as out:
            self.assertEqual(out.read(), f"bmi {VERSION}\r\n".encode())
        self.msiexec("/x", MSI)
        self.assertNothingLeft(MSI)

    def test_a_later_version_replaces_the_installed_one(self):
        self.msiexec("/i", MSI)
        self.msiexec("/i", self.later)
        self.assertIsNone(uninstall_entry(product_code(MSI)), "the earlier version stays")
        self.assertInstalled(self.later, LATER_VERSION)
        self.msiexec("/x", self.later)
        self.assertNothingLeft(MSI, self.later)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
