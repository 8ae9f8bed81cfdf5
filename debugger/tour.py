# The guided tour of the demonstration, run by gdb (debugger/Tour.cmake
# starts it): steps through runDemonstration() one statement at a time and,
# after each, prints the statement as demo/main.cpp has it, the transcript
# lines it caused, numbered as the README numbers them, and what each pointer
# holds, by class and ID: the heap reuses addresses, so an address would not
# tell Freds 2, 3 and 4 apart. In a terminal it waits for Enter after each
# statement; otherwise it runs straight through.
import os
import re
import sys
import tempfile

import gdb

FUNCTION = "runDemonstration"
interactive = sys.stdin.isatty()


def statements_of(path, first_line):
    """The statements of the function whose name is on `first_line`, as
    (line, text) pairs, and the line of its closing brace."""
    with open(path) as source:
        lines = source.read().split("\n")
    found = []
    text, start = "", None
    number = first_line
    while not lines[number - 1].startswith("{"):
        number += 1
    for number in range(number + 1, len(lines) + 1):
        line = lines[number - 1]
        if line.startswith("}"):
            return found, number
        code = re.sub(r"//.*", "", line).strip()
        if not code:
            continue
        if start is None:
            start = number
        text = (text + " " + code).strip()
        if text.endswith(";"):
            found.append((start, text))
            text, start = "", None
    raise gdb.GdbError("%s: the body of %s() has no end" % (path, FUNCTION))


def pointers_of(frame):
    """The HeapPtr locals of the frame's function, in declaration order."""
    block = frame.block()
    while block.function is None:
        block = block.superblock
    found = [symbol for symbol in block
             if symbol.is_variable and (symbol.type.strip_typedefs().name or "").startswith("HeapPtr<")]
    return sorted(found, key=lambda symbol: symbol.line)


def holding(frame, symbol, line):
    if symbol.line >= line:
        return "%s (not made yet)" % symbol.name
    pointer = symbol.value(frame)["m_ptr"]
    if int(pointer) == 0:
        return "%s (empty)" % symbol.name
    target = pointer.dereference()
    return "%s -> %s %d" % (symbol.name, target.type.strip_typedefs().name, int(target["m_id"]))


class Transcript:
    """The program's output, which goes to a file, read line by line as it
    grows; the tour flushes the program's C streams after each statement so
    that a line shows under the statement that wrote it."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.count = 0
        self.pending = ""

    def new_lines(self):
        if gdb.selected_inferior().pid:
            gdb.parse_and_eval("(int) fflush(0)")
        with open(self.path, "rb") as output:
            output.seek(self.offset)
            data = output.read().decode()
        self.offset += len(data.encode())
        self.pending += data
        *complete, self.pending = self.pending.split("\n")
        result = []
        for line in complete:
            self.count += 1
            result.append("   transcript %d: %s" % (self.count, line))
        return result


def show(header, lines):
    print(header)
    for line in lines:
        print(line.rstrip())
    sys.stdout.flush()
    if interactive:
        input("   (Enter: the next statement) ")


def tour():
    gdb.execute("set pagination off")
    gdb.execute("set confirm off")
    # The tour says where it is itself: no stop or breakpoint messages.
    gdb.execute("set suppress-cli-notifications on")
    handle, path = tempfile.mkstemp(prefix="heapptr-tour-")
    os.close(handle)
    try:
        transcript = Transcript(path)
        gdb.execute("break %s" % FUNCTION, to_string=True)
        gdb.execute("run > '%s'" % path, to_string=True)
        frame = gdb.selected_frame()
        function = frame.function()
        statements, closing = statements_of(function.symtab.fullname(), function.line)
        pointers = pointers_of(frame)
        name = os.path.basename(function.symtab.filename)
        print("The demonstration, %s, one statement at a time: each statement, the transcript lines it" % name)
        print("causes, and what each pointer holds then.%s\n" % (" Enter goes on." if interactive else ""))
        line = frame.find_sal().line
        while True:
            ending = line == closing
            here = [text for start, text in statements if start == line]
            if interactive and any("cin" in text for text in here):
                print("   (the next statement reads a line: press Enter for the program, then again for the tour)")
            gdb.execute("next", to_string=True)
            frame = gdb.selected_frame()
            returned = frame.function() is None or frame.function().name != function.name
            after = closing + 1 if returned else frame.find_sal().line
            lines = transcript.new_lines()
            if ending:
                states = ["   " + ", ".join(symbol.name for symbol in pointers) + ": destroyed"]
            else:
                states = ["   " + ", ".join(holding(frame, symbol, after) for symbol in pointers)]
            if ending:
                show("%s:%d  end of scope" % (name, line), lines + states)
            for start, text in statements:
                if line <= start < after:
                    show("%s:%d  %s" % (name, start, text), (lines if start == line else []) + states)
            if returned:
                break
            line = after
        # The program ends as it would alone, and gdb says how.
        gdb.execute("continue", to_string=True)
        rest = transcript.new_lines()
        if rest:
            show("after %s() returned" % FUNCTION, rest)
    finally:
        os.remove(path)


tour()
