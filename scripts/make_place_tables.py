#!/usr/bin/env python3
"""Writes the tz database's place tables (zone1970.tab and iso3166.tab) as
two C++ string literals, without their comments, for a program that runs
where no tz database is installed. The program reads them with the same
parser as the installed tables.

    scripts/make_place_tables.py ZONE1970_TAB ISO3166_TAB OUTPUT
"""
import sys

DELIMITER = "tab"  # the raw strings' delimiter: )tab" must not be in the data


def data_lines(path):
    with open(path, encoding="utf-8") as table:
        lines = [line.rstrip("\n") for line in table if line.strip() and not line.startswith("#")]
    for line in lines:
        if ")" + DELIMITER + '"' in line:
            sys.exit(f"{path}: a line holds the literal's end: {line}")
    return "\n".join(lines) + "\n"


def main():
    zones, countries, output = sys.argv[1:4]
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made by scripts/make_place_tables.py from the tz database; not to be edited.\n")
        out.write(f'constexpr std::string_view kZone1970Tab = R"{DELIMITER}(' + data_lines(zones) + f'){DELIMITER}";\n')
        out.write(f'constexpr std::string_view kIso3166Tab = R"{DELIMITER}(' + data_lines(countries) + f'){DELIMITER}";\n')


if __name__ == "__main__":
    main()
