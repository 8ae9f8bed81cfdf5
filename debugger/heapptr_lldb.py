# lldb formatter for every HeapPtr<T>: an owning pointer shows the address it
# holds and its object's fields, an empty one `empty`. Load it with
# `command script import /path/to/heapptr_lldb.py` (or that line in
# ~/.lldbinit).
#
# It reads m_ptr straight from the value and never calls operator*, so it
# works where an optimised build keeps the pointer in a register.
import lldb

TYPE_PATTERN = "^HeapPtr<.+>$"


def held(value):
    return value.GetNonSyntheticValue().GetChildMemberWithName("m_ptr")


def summary(value, internal_dict):
    pointer = held(value).GetValueAsUnsigned(0)
    if pointer == 0:
        return "empty"
    return "owning 0x%x" % pointer


class HeapPtrChildren:
    """The fields of the owned object, as `p *p` shows them; none when empty."""

    def __init__(self, value, internal_dict):
        self.value = value
        self.target = None

    def update(self):
        pointer = held(self.value)
        self.target = pointer.Dereference() if pointer.GetValueAsUnsigned(0) != 0 else None
        return False

    def num_children(self):
        return self.target.GetNumChildren() if self.target is not None else 0

    def get_child_index(self, name):
        return self.target.GetIndexOfChildWithName(name) if self.target is not None else -1

    def get_child_at_index(self, index):
        return self.target.GetChildAtIndex(index) if self.target is not None else None

    def has_children(self):
        return self.target is not None and self.target.MightHaveChildren()


def __lldb_init_module(debugger, internal_dict):
    debugger.HandleCommand('type summary add -x "%s" -F %s.summary -e -w heapptr' % (TYPE_PATTERN, __name__))
    debugger.HandleCommand('type synthetic add -x "%s" -l %s.HeapPtrChildren -w heapptr' % (TYPE_PATTERN, __name__))
    debugger.HandleCommand("type category enable heapptr")
