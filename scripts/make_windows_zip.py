#!/usr/bin/env python3
"""Writes the portable zip for Windows users: one folder holding the
program, the starter zone table as its settings file, the licence and a
short README, the text files with Windows line ends.

    make_windows_zip.py OUTPUT FOLDER EXE TABLE LICENSE README

The bytes depend on the inputs' contents only: every entry has the same
fixed time and attributes, and the entries come in a fixed order, so two
builds of one source give the same file.
"""
import os
import sys
import zipfile

# The earliest time a zip can hold; no build's clock or file times get in.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)
MS_DOS = 0  # the system the entries' attributes are written for
FOLDER_ATTRIBUTES = 0x10  # FILE_ATTRIBUTE_DIRECTORY
FILE_ATTRIBUTES = 0x20  # FILE_ATTRIBUTE_ARCHIVE: writable, so the settings file can be saved
COMPRESSION_LEVEL = 9


def windows_lines(data):
    """The text with every line ending in CR LF, whatever it ended in."""
    return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")


def entry(name, attributes):
    info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
    info.create_system = MS_DOS
    info.external_attr = attributes
    info.compress_type = zipfile.ZIP_DEFLATED if not name.endswith("/") else zipfile.ZIP_STORED
    return info


def contents(exe, table, license_text, readme):
    """(name in the folder, bytes), in the archive's order."""
    def read(path):
        with open(path, "rb") as f:
            return f.read()
    return [
        ("zorvane.exe", read(exe)),
        ("zorvane.INI", windows_lines(read(table))),
        ("LICENSE.txt", windows_lines(read(license_text))),
        ("README.txt", windows_lines(read(readme))),
    ]


def main():
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    output, folder = sys.argv[1:3]
    files = contents(*sys.argv[3:7])
    partial = output + ".part"  # a build stopped halfway leaves no zip that looks whole
    with zipfile.ZipFile(partial, "w") as archive:
        archive.writestr(entry(folder + "/", FOLDER_ATTRIBUTES), b"")
        for name, data in files:
            archive.writestr(entry(f"{folder}/{name}", FILE_ATTRIBUTES), data, compresslevel=COMPRESSION_LEVEL)
    os.replace(partial, output)


if __name__ == "__main__":
    main()
