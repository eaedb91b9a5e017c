"""Writes a step-through page into a folder of its own, which opens from
file:// as it stands: the viewer's files (viewer/) and a recordings.js
holding the recordings it shows, one script after another. The folder is
written whole or not at all: a page that stood there before is replaced
only once the new one is complete. As a command, it makes one page of
recordings that the runner wrote as scripts, in the order given, as the
build does for its exercises:

    recorder/page.py FOLDER RECORDING.js..."""

import os
import shutil
import sys
import tempfile

import trace_format

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE = os.path.join(os.path.dirname(HERE), "viewer")
RECORDINGS = "recordings.js"
PICTURE = os.path.join(os.path.dirname(HERE), "docs", "memory.svg")


def page_files(page=PAGE):
    """The page's own files: its HTML, styles and scripts, without the
    recordings that a built page holds beside them."""
    return sorted(name for name in os.listdir(page)
                  if name.endswith((".html", ".css", ".js")) and name != RECORDINGS)


def write(folder, traces, page=PAGE):
    """Writes the page for traces (whole, as the runner records them) to
    folder, replacing whatever page stood there."""
    folder = os.path.abspath(folder)
    parent = os.path.dirname(folder)
    os.makedirs(parent, exist_ok=True)
    made = tempfile.mkdtemp(prefix=".%s-" % os.path.basename(folder), dir=parent)
    try:
        for name in page_files(page):
            shutil.copyfile(os.path.join(page, name), os.path.join(made, name))
        # The picture of the array lies in docs, which the committed page in
        # docs/steps names as ../memory.svg; a folder of its own holds a
        # copy, and the page names it there.
        picture = os.path.basename(PICTURE)
        shutil.copyfile(PICTURE, os.path.join(made, picture))
        index = os.path.join(made, "index.html")
        with open(index) as text:
            html = text.read()
        with open(index, "w") as out:
            out.write(html.replace('src="../%s"' % picture, 'src="%s"' % picture))
        with open(os.path.join(made, RECORDINGS), "w") as out:
            out.write("".join(trace_format.as_script(trace) for trace in traces))
        umask = os.umask(0)
        os.umask(umask)
        os.chmod(made, 0o777 & ~umask)
        for name in os.listdir(made):
            os.chmod(os.path.join(made, name), 0o666 & ~umask)
        if os.path.isdir(folder) and not os.path.islink(folder):
            old = tempfile.mkdtemp(prefix=".%s-old-" % os.path.basename(folder), dir=parent)
            os.rename(folder, os.path.join(old, "page"))
            os.rename(made, folder)
            shutil.rmtree(old)
        else:
            os.replace(made, folder)
    except BaseException:
        shutil.rmtree(made, ignore_errors=True)
        raise


def recordings(folder):
    """The recordings a page folder shows, in its order, each whole."""
    with open(os.path.join(folder, RECORDINGS)) as text:
        scripts = text.read().split(trace_format.PREFIX)[1:]
    return [trace_format.from_script(trace_format.PREFIX + script) for script in scripts]


def main(arguments):
    if len(arguments) < 2:
        print("usage: page.py FOLDER RECORDING.js...", file=sys.stderr)
        return 2
    traces = []
    for script in arguments[1:]:
        with open(script) as text:
            traces.append(trace_format.from_script(text.read()))
    write(arguments[0], traces)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
