"""What the suite's Python drivers share: a case goes on past a failed
check, so that one run names every fault it finds, and the driver ends
with the verdict."""

FAULTS = []


def expect(condition, what):
    if not condition:
        FAULTS.append(what)
    return condition


def verdict(case):
    """The driver's exit status, the case's faults printed where it found
    any."""
    if FAULTS:
        print("\n".join(FAULTS))
        return 1
    print("%s: every check holds" % case)
    return 0
