"""The children of a test script: none outlives it, and each is stopped by its PID."""

import ctypes
import signal
import subprocess

_PR_SET_PDEATHSIG = 1


def die_with_parent():
    """For a child's preexec_fn: the child gets SIGTERM when this script ends, even when the test
    runner kills the script outright."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def start(command, environment, **options):
    """subprocess.Popen of the command in the environment, reading nothing unless options give
    stdin, and dying with this script unless options give a preexec_fn of their own."""
    options.setdefault("stdin", subprocess.DEVNULL)
    options.setdefault("preexec_fn", die_with_parent)
    return subprocess.Popen(command, env=environment, **options)


def stop(process, kill=False):
    """Stops a child by its PID: SIGTERM, or SIGKILL at once with kill, and SIGKILL after 10 s."""
    if kill:
        process.kill()
    else:
        process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_on_termination():
    """Turns SIGTERM into an exception, so that the cleanup in every `with` block runs."""

    def handler(signum, frame):
        raise SystemExit(128 + signum)

    signal.signal(signal.SIGTERM, handler)
