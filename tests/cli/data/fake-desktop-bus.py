#!/usr/bin/python3
# Stands in for a desktop's idle services on a private session bus, then runs a command there
# for some seconds and ends it. Idle time counts from this program's start (nobody types).
#   fake-desktop-bus.py [--mutter] [--freedesktop] [--inhibited] [--locked] SECONDS COMMAND...
import subprocess
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

START = time.monotonic()


def idle_ms():
    return int((time.monotonic() - START) * 1000)


class MutterIdleMonitor(dbus.service.Object):
    @dbus.service.method("org.gnome.Mutter.IdleMonitor", out_signature="t")
    def GetIdletime(self):
        return idle_ms()


class FreedesktopScreenSaver(dbus.service.Object):
    def __init__(self, bus, path, idle_time, locked):
        super().__init__(bus, path)
        self.idle_time = idle_time
        self.locked = locked

    @dbus.service.method("org.freedesktop.ScreenSaver", out_signature="u")
    def GetSessionIdleTime(self):
        if not self.idle_time:
            raise dbus.exceptions.DBusException("not supported", name="org.freedesktop.DBus.Error.NotSupported")
        return idle_ms() // 1000

    @dbus.service.method("org.freedesktop.ScreenSaver", out_signature="b")
    def GetActive(self):
        return self.locked


class GnomeSessionManager(dbus.service.Object):
    @dbus.service.method("org.gnome.SessionManager", in_signature="u", out_signature="b")
    def IsInhibited(self, flags):
        return (flags & 8) != 0


def main():
    options = []
    arguments = sys.argv[1:]
    while arguments[0].startswith("--"):
        options.append(arguments.pop(0))
    seconds, command = float(arguments[0]), arguments[1:]

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    names = []
    if "--mutter" in options:
        names.append(dbus.service.BusName("org.gnome.Mutter.IdleMonitor", bus))
        MutterIdleMonitor(bus, "/org/gnome/Mutter/IdleMonitor/Core")
    if "--freedesktop" in options or "--locked" in options:
        names.append(dbus.service.BusName("org.freedesktop.ScreenSaver", bus))
        FreedesktopScreenSaver(bus, "/org/freedesktop/ScreenSaver", "--freedesktop" in options, "--locked" in options)
    if "--inhibited" in options:
        names.append(dbus.service.BusName("org.gnome.SessionManager", bus))
        GnomeSessionManager(bus, "/org/gnome/SessionManager")

    child = subprocess.Popen(command)
    loop = GLib.MainLoop()

    def end():
        child.terminate()
        child.wait()
        loop.quit()

    GLib.timeout_add(int(seconds * 1000), end)
    loop.run()


main()
