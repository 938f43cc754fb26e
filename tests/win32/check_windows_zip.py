#!/usr/bin/env python3
"""Checks the portable zip the Windows build made, here on Linux: its list
of files, what each holds, and that making it again from the same sources,
as another build would, gives the same bytes.

    check_windows_zip.py ZIP FOLDER MAKER EXE TABLE LICENSE README
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

ZIP = FOLDER = MAKER = None
NAMES = ("zorvane.exe", "zorvane.INI", "LICENSE.txt", "README.txt")  # the folder's, in the zip's order
SOURCES = {}  # name in the folder: the file it is made from
READ_ONLY = 0x01  # FILE_ATTRIBUTE_READONLY
PE_HEADER_AT = 0x3C  # where an executable's DOS header keeps the offset of its PE header
LINK_TIME_AFTER_PE = 8  # "PE\0\0", the machine and the section count come first


def read(path):
    with open(path, "rb") as f:
        return f.read()


def link_time(exe):
    data = read(exe)
    (pe,) = struct.unpack_from("<I", data, PE_HEADER_AT)
    if data[pe:pe + 4] != b"PE\0\0":
        raise AssertionError(exe + " is no Windows executable")
    return struct.unpack_from("<I", data, pe + LINK_TIME_AFTER_PE)[0]


class Contents(unittest.TestCase):
    def test_one_folder_with_the_four_files(self):
        with zipfile.ZipFile(ZIP) as archive:
            self.assertEqual(archive.namelist(), [FOLDER + "/"] + [f"{FOLDER}/{name}" for name in NAMES])
            for info in archive.infolist():
                self.assertFalse(info.external_attr & READ_ONLY, info.filename + " unpacks read-only")
            self.assertEqual(archive.read(FOLDER + "/zorvane.exe"), read(SOURCES["zorvane.exe"]))

    def test_text_files_have_windows_line_ends_and_their_sources_text(self):
        with zipfile.ZipFile(ZIP) as archive:
            for name in ("zorvane.INI", "LICENSE.txt", "README.txt"):
                with self.subTest(name):
                    data = archive.read(f"{FOLDER}/{name}")
                    lines = data.split(b"\r\n")
                    self.assertEqual(lines[-1], b"", "the last line ends in CR LF")
                    self.assertFalse([l for l in lines if b"\n" in l or b"\r" in l], "a line ends otherwise")
                    self.assertEqual(data.replace(b"\r\n", b"\n"), read(SOURCES[name]).replace(b"\r\n", b"\n"))
                    data.decode("ascii")  # Notepad reads it in any code page


class Reproducible(unittest.TestCase):
    def test_made_again_from_copies_of_the_sources_the_same_bytes(self):
        """Copies with other times and modes, in another folder, as another
        build would have them."""
        with tempfile.TemporaryDirectory(prefix="zorvane-zip-") as folder:
            copies = []
            for i, (name, source) in enumerate(SOURCES.items()):
                copy = os.path.join(folder, "input-" + name)
                shutil.copyfile(source, copy)
                os.chmod(copy, 0o600 if i % 2 else 0o755)
                os.utime(copy, (1234567890 + i, 1234567890 + i))
                copies.append(copy)
            again = os.path.join(folder, "again.zip")
            subprocess.run([sys.executable, MAKER, again, FOLDER, *copies], check=True)
            self.assertEqual(read(again), read(ZIP))

    def test_the_executable_holds_no_link_time(self):
        self.assertEqual(link_time(SOURCES["zorvane.exe"]), 0)


if __name__ == "__main__":
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    ZIP, FOLDER, MAKER = sys.argv[1:4]
    SOURCES.update(zip(NAMES, sys.argv[4:8]))
    result = unittest.TextTestRunner(verbosity=2).run(unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__]))
    sys.exit(0 if result.wasSuccessful() else 1)
