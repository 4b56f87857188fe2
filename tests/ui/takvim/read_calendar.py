#!/usr/bin/env python3
"""Reads a calendar file with the icalendar package and prints what it holds as JSON.

Beside the parsed properties it reports the raw file's shape: the longest physical line in octets,
how many lines are continuations, whether any line ends without CRLF, and how many physical lines are
not whole UTF-8 on their own (a fold that cut a character in two).

Usage: read_calendar.py <file.ics>
"""

import datetime
import json
import sys

import icalendar


def value(prop):
    decoded = prop.dt if hasattr(prop, "dt") else prop
    if isinstance(decoded, datetime.datetime):
        return decoded.isoformat()
    if isinstance(decoded, datetime.date):
        return "date " + decoded.isoformat()
    return str(decoded)


def main(path):
    raw = open(path, "rb").read()
    lines = raw.split(b"\r\n")
    # The file ends with CRLF: nothing may follow the last one.
    bare = lines[-1] != b"" or any(b"\n" in line or b"\r" in line for line in lines)
    broken = 0
    for line in lines:
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            broken += 1

    calendar = icalendar.Calendar.from_ical(raw)
    events = []
    for event in calendar.walk("VEVENT"):
        events.append({name.lower(): value(event[name]) for name in event})
    json.dump({
        "calendar": {name.lower(): value(calendar[name]) for name in calendar},
        "events": events,
        "longestLine": max(len(line) for line in lines),
        "continuations": sum(1 for line in lines if line.startswith(b" ")),
        "bareLineEnds": bare,
        "brokenLines": broken,
    }, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
