"""The one deadline loop of the scripts. The program, the X server and the buses do what they
are asked in their own time; a script sees it done only by looking again."""

import time


def wait_for(observe, done=bool, what="", timeout=5, interval=0.05, last=repr, processes=()):
    """Calls observe() until done(observation) holds and returns that observation.

    Observes at least once, however late. Raises AssertionError naming `what` and the last
    observation, as last(observation) writes it, once `timeout` seconds have passed, or as soon
    as one of `processes`, pairs of a name and a Popen that the observation needs, has ended.
    """
    deadline = time.monotonic() + timeout
    while True:
        observation = observe()
        if done(observation):
            return observation
        for name, process in processes:
            if process.poll() is not None:
                raise AssertionError(f"{name} ended (status {process.returncode}) before {what}; "
                                     f"last {last(observation)}")
        if time.monotonic() > deadline:
            raise AssertionError(f"not seen within {timeout} s: {what}; last {last(observation)}")
        time.sleep(interval)
