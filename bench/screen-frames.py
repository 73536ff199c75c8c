#!/usr/bin/python3
"""Counts the frames that reach an Xvfb screen: Xvfb started with -fbdir keeps the screen in an
XWD file, which this reads every 5 ms for the given seconds, counting how often a sample of its
rows (every 16th) changed. Prints the count.

    screen-frames.py XVFB_SCREEN_FILE SECONDS
"""
import mmap
import struct
import sys
import time


def main():
    path, seconds = sys.argv[1], float(sys.argv[2])
    with open(path, "rb") as file:
        screen = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", screen[:100])
        header, height, bytes_per_line, colours = fields[0], fields[5], fields[12], fields[19]
        start = header + colours * 12
        rows = [start + y * bytes_per_line for y in range(0, height, 16)]

        def digest():
            return hash(b"".join(screen[row:row + bytes_per_line] for row in rows))

        frames, last, end = 0, digest(), time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(0.005)
            now = digest()
            if now != last:
                frames += 1
                last = now
    print(frames)


if __name__ == "__main__":
    main()
