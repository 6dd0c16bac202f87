"""Debian's screen reader, Orca, headless beside an XServer, and what it said.

ScreenReader starts, for the length of a `with` block, an AccessibilityBus (a private session
bus, the accessibility bus and its registry), the openbox window manager, which Orca needs to
learn which window is active, speech-dispatcher in Debian's default configuration with espeak-ng
on a null audio driver, and Orca
itself under orca_launcher.py, all with a private HOME and XDG_RUNTIME_DIR and an in-memory
GSettings; it stops each one by its PID. Programs made by its program() run on that bus with
Qt's accessibility on. spoken() reads the "SPEECH OUTPUT" lines of Orca's debug file: each one
is one utterance sent to the speech server; synthesised() reads speech-dispatcher's log for what
it handed espeak-ng after its symbol dictionaries.
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import time

from .atspi import AccessibilityBus
from .processes import start, stop
from .waiting import wait_for

LAUNCHER = pathlib.Path(__file__).resolve().parent / "orca_launcher.py"
TIMEOUT = 20
# What Orca writes once it listens to the accessibility bus.
READY = "ORCA: Starting ATSPI registry."
# One utterance: the text between quotes, then the voice, which is left out.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*)?$")

# Debian's own configuration, as a user has it, with its symbol dictionaries, which turn the signs
# left in a text into words of the language, or drop them; then only what a headless run needs:
# its log, detailed enough to hold what the output module receives, and no sound card.
DEBIAN_SPEECHD_CONF = pathlib.Path("/etc/speech-dispatcher/speechd.conf")
HEADLESS_SPEECHD_CONF = """\
LogLevel 5
LogDir "{log_dir}"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""
# What speech-dispatcher hands espeak-ng, after its symbol dictionaries, one message a line.
SYNTHESISED = re.compile(r"Command sent to output module: \|<speak>(.*?)</speak>\|")


def speechd_conf(log_dir):
    """Debian's speechd.conf with the log and the audio of a headless run in place of its own."""
    lines = []
    for line in DEBIAN_SPEECHD_CONF.read_text().splitlines():
        words = line.split()
        if words and words[0] in ("LogLevel", "LogDir", "AudioOutputMethod", "DefaultModule"):
            continue
        if words and words[0] == "Include":
            # Relative to the configuration's folder, which is Debian's.
            line = f'Include "{DEBIAN_SPEECHD_CONF.parent / words[1].strip(chr(34))}"'
        lines.append(line)
    return "\n".join(lines) + "\n" + HEADLESS_SPEECHD_CONF.format(log_dir=log_dir)


class ScreenReader:
    """Orca with everything it needs, beside an XServer, for a `with` block."""

    def __init__(self, server, log_dir, language=""):
        """Orca speaks `language` ("de"), or English for an empty one."""
        self.server = server
        self.language = language
        self.log_dir = pathlib.Path(log_dir)
        self.debug_file = self.log_dir / "orca-debug.log"
        self.bus = AccessibilityBus(server)
        self._home = None
        self._environment = None
        self._processes = []
        self._logs = []

    def __enter__(self):
        try:
            self.log_dir.mkdir(parents=True, exist_ok=True)
            self.bus.__enter__()
            self._home = tempfile.TemporaryDirectory(prefix="velmora-orca-home-")
            home = pathlib.Path(self._home.name)
            self._environment = self._private_environment(home)
            # libao reads its driver from the user's file: no sound card, no sound.
            (home / ".libao").write_text("default_driver=null\n")
            speechd = home / "speechd"
            speechd.mkdir()
            (self.log_dir / "speechd").mkdir(exist_ok=True)
            (speechd / "speechd.conf").write_text(speechd_conf(self.log_dir / "speechd"))
            socket = home / "speechd.sock"
            self._start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                              "--config-dir", str(speechd), "--socket-path", str(socket),
                                              "--pid-file", str(home / "speechd.pid")])
            self._wait_for(socket.exists, "speech-dispatcher's socket")
            self._environment["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
            preferences = home / "orca"
            self.debug_file.unlink(missing_ok=True)
            self._start("openbox", ["openbox", "--sm-disable"])
            # -P: the launcher's folder, this package's, must not stand before Orca's own modules.
            self._start("orca", [sys.executable, "-P", str(LAUNCHER), str(self.debug_file), str(preferences)])
            self._wait_for(lambda: READY in self._debug_text(), "Orca listening")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        # Orca ignores SIGTERM while it waits for events; nothing of it needs to be kept.
        for name, process in reversed(self._processes):
            stop(process, kill=name == "orca")
        self._processes = []
        for log in self._logs:
            log.close()
        self._logs = []
        self.bus.__exit__(*exc)
        if self._home is not None:
            self._home.cleanup()
            self._home = None
        return False

    def _private_environment(self, home):
        """The session's environment with the private HOME, its settings in memory, for Orca."""
        environment = self.bus.environment()
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        environment.update(HOME=str(home), GSETTINGS_BACKEND="memory", XDG_CONFIG_HOME=str(home / ".config"),
                           XDG_DATA_HOME=str(home / ".local" / "share"), XDG_CACHE_HOME=str(home / ".cache"),
                           LANGUAGE=self.language, LC_ALL="C.UTF-8")
        return environment

    def _start(self, name, command):
        log = open(self.log_dir / f"{name}.log", "w")
        self._logs.append(log)
        process = start(command, self._environment, stdout=log, stderr=subprocess.STDOUT)
        self._processes.append((name, process))
        return process

    def _wait_for(self, condition, what):
        wait_for(condition, what=f"{what} (the logs are in {self.log_dir})", timeout=TIMEOUT,
                 processes=self._processes)

    def _debug_text(self):
        try:
            return self.debug_file.read_text(encoding="utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def program(self, path, log_dir, **environment):
        """A Program on the X server and the accessibility bus, as AccessibilityBus.program, with
        the same private HOME and settings as Orca."""
        private = {name: self._environment[name] for name in
                   ("HOME", "GSETTINGS_BACKEND", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME")}
        return self.bus.program(path, log_dir, **{**private, **environment})

    def spoken(self):
        """Everything Orca has said so far, one utterance a line."""
        return [match.group(1) for match in map(UTTERANCE.search, self._debug_text().splitlines()) if match]

    def synthesised(self):
        """Everything speech-dispatcher has handed espeak-ng so far, one message a line."""
        try:
            log = (self.log_dir / "speechd" / "speech-dispatcher.log").read_text(encoding="utf-8", errors="replace")
        except FileNotFoundError:
            return []
        return [match.group(1) for match in SYNTHESISED.finditer(log)]

    def mark(self):
        """Where what Orca says from now on begins in spoken()."""
        return len(self.spoken())

    def wait_until_quiet(self, quiet=1.0, timeout=TIMEOUT):
        """Waits until neither Orca nor speech-dispatcher has had anything new for `quiet` seconds:
        Orca answers for each key the program hands it only once it has dealt with it, and a
        key still unanswered when the program ends is leaked by Qt's AT-SPI bridge."""
        def observe():
            now = (len(self.spoken()), len(self.synthesised()))
            if now != observe.counts:
                observe.counts, observe.since = now, time.monotonic()
            return time.monotonic() - observe.since
        observe.counts, observe.since = None, time.monotonic()
        wait_for(observe, lambda still: still >= quiet, "Orca falling quiet", timeout)

    def wait_to_say(self, since, condition, what, timeout=TIMEOUT):
        """Waits until the utterances from `since` on make condition(list) true and returns them."""
        return wait_for(lambda: self.spoken()[since:], condition, f"Orca saying {what}", timeout,
                        last=lambda said: f"it said: {said}")
