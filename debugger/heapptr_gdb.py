# gdb pretty-printer for every HeapPtr<T>: an owning pointer shows the
# address it holds and its object's fields, an empty one `empty`. Load it
# with `source /path/to/heapptr_gdb.py` (or that line in ~/.gdbinit).
#
# It reads m_ptr straight from the value and never calls operator*, so it
# works where an optimised build keeps the pointer in a register and gdb
# cannot take its address to call a member.
import re

import gdb
import gdb.printing


class HeapPtrPrinter:
    def __init__(self, value):
        self.pointer = value["m_ptr"]

    def to_string(self):
        if int(self.pointer) == 0:
            return "empty"
        return "owning " + hex(int(self.pointer))

    def children(self):
        if int(self.pointer) == 0:
            return
        target = self.pointer.dereference()
        # The object's own fields, its bases included, as gdb would show
        # them under `print *p`; static members belong to no one object.
        for field in target.type.strip_typedefs().fields():
            if not field.is_base_class and not hasattr(field, "bitpos"):
                continue
            yield field.name, target[field]


def build_printer():
    printer = gdb.printing.RegexpCollectionPrettyPrinter("HeapPtr")
    printer.add_printer("HeapPtr", "^HeapPtr<.*>$", HeapPtrPrinter)
    return printer


gdb.printing.register_pretty_printer(gdb.current_objfile(), build_printer(), replace=True)
