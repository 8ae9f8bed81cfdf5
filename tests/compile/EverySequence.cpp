// The contract proven for every short sequence of operations (C++20): each
// sequence runs in constant evaluation on up to three pointers and, beside
// them, on a plain model of who owns what; after every operation the two must
// agree. A leak, a use after free or a double delete is the compiler's own
// error; a disagreement is a call to disagrees(), which is not constexpr.
// clang's notes name the sequence, replay()'s argument: two digits per
// operation, its index in `operations` plus 10. The order within an operation
// that only the pointer itself sees (whether it holds the new pointer before
// the old object goes) is left open; the births and deaths are not.
#include "HeapPtr.h"

#include <utility>

namespace
{

// Four (9664 sequences): about three seconds for g++ 12; five are thirty
// times as many.
#ifndef HEAPPTR_SEQUENCE_LENGTH
#define HEAPPTR_SEQUENCE_LENGTH 4
#endif
constexpr int length = HEAPPTR_SEQUENCE_LENGTH;
constexpr int slots = 3;

// What happened to the objects: serials handed out (1, 2, ...), which live
// (a bit each), the one last released, and the births (serial) and deaths
// (50 + serial) of the latest operations, in order, two digits each. The real
// objects report here; the model keeps one of its own.
struct World
{
    int born = 0;
    unsigned alive = 0;
    int released = 0;
    int events = 0;

    constexpr int bear()
    {
        alive |= 1u << ++born;
        events = events * 100 + born;
        return born;
    }
    constexpr void bury(int serial)
    {
        if (serial == 0)
            return;
        alive &= ~(1u << serial);
        events = events * 100 + 50 + serial;
    }
};

constexpr bool operator==(const World& a, const World& b)
{
    return a.born == b.born && a.alive == b.alive && a.released == b.released &&
           a.events == b.events;
}

// The pointee: a serial of its own, a copy's new, and a value that a copy
// keeps, so that a copy, its original and a stranger are told apart.
class Object
{
public:
    constexpr explicit Object(World& world)
        : m_world(&world), m_serial(world.bear()), m_value(m_serial)
    {
    }
    constexpr Object(const Object& other)
        : m_world(other.m_world), m_serial(m_world->bear()), m_value(other.m_value)
    {
    }
    Object& operator=(const Object&) = delete;
    constexpr ~Object() { m_world->bury(m_serial); }

    constexpr int serial() const { return m_serial; }
    constexpr int value() const { return m_value; }

private:
    World* m_world;
    int m_serial;
    int m_value;
};

using Ptr = HeapPtr<Object>;

enum class Kind
{
    ConstructNew,
    ConstructNull,
    CopyConstruct,
    MoveConstruct,
    CopyAssign,
    MoveAssign,
    AssignNew,
    AssignHeld,
    AssignNull,
    ReleaseThenDelete,
    Swap,
    Destroy
};

// A plain array that a constexpr function can return, indexed by int.
template <typename Item, unsigned size> struct Table
{
    Item item[size];

    constexpr Item& operator[](int index) { return item[index]; }
    constexpr const Item& operator[](int index) const { return item[index]; }
};

struct Operation
{
    Kind kind;
    int to;
    int from;
};

constexpr bool binary(Kind kind)
{
    return kind == Kind::CopyConstruct || kind == Kind::MoveConstruct || kind == Kind::CopyAssign ||
           kind == Kind::MoveAssign || kind == Kind::Swap;
}

constexpr bool constructs(Kind kind)
{
    return kind == Kind::ConstructNew || kind == Kind::ConstructNull ||
           kind == Kind::CopyConstruct || kind == Kind::MoveConstruct;
}

// Every kind on every slot, and every pair of slots, a slot with itself
// included (self-assignment, self-move, self-swap), but for constructing
// from itself: written into `list` unless it is null, and counted.
constexpr int listOperations(Operation* list)
{
    int count = 0;
    for (int kind = 0; kind <= static_cast<int>(Kind::Destroy); ++kind)
        for (int to = 0; to < slots; ++to)
            for (int from = 0; from < slots; ++from)
                if (binary(static_cast<Kind>(kind))
                        ? !(constructs(static_cast<Kind>(kind)) && from == to)
                        : from == to)
                {
                    if (list != nullptr)
                        list[count] = Operation{static_cast<Kind>(kind), to, from};
                    ++count;
                }
    return count;
}

constexpr int operationCount = listOperations(nullptr);

constexpr Table<Operation, operationCount> listOperations()
{
    Table<Operation, operationCount> list{};
    listOperations(list.item);
    return list;
}

constexpr Table<Operation, operationCount> operations = listOperations();

// Which slots hold a pointer: all an operation's applying depends on. Slots
// are taken in order (a pointer is first made in slot 0, then 1, then 2), so
// that sequences that differ only by their slots' names run once.
struct Slots
{
    bool exists[slots] = {};
    int used = 0;
};

constexpr bool applies(const Slots& s, const Operation& operation)
{
    if (constructs(operation.kind))
        return !s.exists[operation.to] && operation.to <= s.used &&
               (!binary(operation.kind) || s.exists[operation.from]);
    return s.exists[operation.to] && s.exists[operation.from];
}

constexpr Slots after(Slots s, const Operation& operation)
{
    if (constructs(operation.kind))
    {
        s.exists[operation.to] = true;
        if (operation.to == s.used)
            ++s.used;
    }
    else if (operation.kind == Kind::Destroy)
        s.exists[operation.to] = false;
    return s;
}

struct Sequence
{
    int size = 0;
    int operation[length] = {};
};

// The sequence as the notes print it: two digits per operation.
constexpr unsigned long long code(const Sequence& sequence)
{
    unsigned long long digits = 0;
    for (int step = 0; step < sequence.size; ++step)
        digits = digits * 100 + static_cast<unsigned long long>(sequence.operation[step] + 10);
    return digits;
}

constexpr Sequence decode(unsigned long long digits)
{
    Sequence sequence;
    for (unsigned long long rest = digits; rest != 0; rest /= 100)
        ++sequence.size;
    for (int step = sequence.size - 1; step >= 0; --step, digits /= 100)
        sequence.operation[step] = static_cast<int>(digits % 100) - 10;
    return sequence;
}

// Each sequence of `size` operations that extends `sequence` (its first
// `sequence.size` ones), passed to visit.
template <typename Visit>
constexpr void extend(Sequence& sequence, const Slots& s, int size, Visit& visit)
{
    if (sequence.size == size)
    {
        visit(sequence);
        return;
    }
    for (int index = 0; index < operationCount; ++index)
        if (applies(s, operations[index]))
        {
            sequence.operation[sequence.size++] = index;
            extend(sequence, after(s, operations[index]), size, visit);
            --sequence.size;
        }
}

template <typename Visit> constexpr void everySequence(Sequence sequence, int size, Visit& visit)
{
    Slots s;
    for (int step = 0; step < sequence.size; ++step)
        s = after(s, operations[sequence.operation[step]]);
    extend(sequence, s, size, visit);
}

// The model: what each slot holds, by serial (0: empty), and the value of
// that object.
struct Held
{
    bool exists = false;
    int serial = 0;
    int value = 0;
};

struct Model
{
    Held slot[slots];
    World world;

    constexpr Held copyOf(const Held& source)
    {
        return Held{true, source.serial != 0 ? world.bear() : 0, source.value};
    }

    constexpr void apply(const Operation& operation)
    {
        Held& to = slot[operation.to];
        Held& from = slot[operation.from];
        const bool self = operation.to == operation.from;
        switch (operation.kind)
        {
        case Kind::ConstructNew:
            to.exists = true;
            to.serial = to.value = world.bear();
            break;
        case Kind::ConstructNull:
            to = Held{true, 0, 0};
            break;
        case Kind::CopyConstruct:
            to = copyOf(from);
            break;
        case Kind::MoveConstruct:
            to = from;
            from = Held{true, 0, 0};
            break;
        case Kind::CopyAssign: // the old object goes first
            if (!self)
            {
                world.bury(to.serial);
                to = copyOf(from);
            }
            break;
        case Kind::MoveAssign:
            if (!self)
            {
                world.bury(to.serial);
                to = from;
                from = Held{true, 0, 0};
            }
            break;
        case Kind::AssignNew: // the new object is made before the call
        {
            const int serial = world.bear();
            world.bury(to.serial);
            to = Held{true, serial, serial};
            break;
        }
        case Kind::AssignHeld:
            break;
        case Kind::AssignNull:
            world.bury(to.serial);
            to = Held{true, 0, 0};
            break;
        case Kind::ReleaseThenDelete:
            world.released = to.serial;
            world.bury(to.serial);
            to = Held{true, 0, 0};
            break;
        case Kind::Swap:
        {
            const Held held = to;
            to = from;
            from = held;
            break;
        }
        case Kind::Destroy:
            world.bury(to.serial);
            to = Held{};
            break;
        }
    }
};

// The real pointers, made with new so that a slot can be empty of one.
struct Real
{
    Ptr* slot[slots] = {};
    World world;

    constexpr void apply(const Operation& operation)
    {
        Ptr*& to = slot[operation.to];
        Ptr*& from = slot[operation.from];
        switch (operation.kind)
        {
        case Kind::ConstructNew:
            to = new Ptr(new Object(world));
            break;
        case Kind::ConstructNull:
            to = new Ptr;
            break;
        case Kind::CopyConstruct:
            to = new Ptr(static_cast<const Ptr&>(*from));
            break;
        case Kind::MoveConstruct:
            to = new Ptr(std::move(*from));
            break;
        case Kind::CopyAssign:
            *to = static_cast<const Ptr&>(*from);
            break;
        case Kind::MoveAssign:
            *to = std::move(*from);
            break;
        case Kind::AssignNew:
            *to = new Object(world);
            break;
        case Kind::AssignHeld:
            *to = to->get();
            break;
        case Kind::AssignNull:
            *to = nullptr;
            break;
        case Kind::ReleaseThenDelete:
        {
            Object* const taken = to->release();
            world.released = taken != nullptr ? taken->serial() : 0;
            delete taken;
            break;
        }
        case Kind::Swap: // the member one way round, the free function the other
            if (operation.to <= operation.from)
                to->swap(*from);
            else
                swap(*to, *from);
            break;
        case Kind::Destroy:
            delete to;
            to = nullptr;
            break;
        }
    }
};

void disagrees() {} // not constexpr: calling it is the error

constexpr void expect(bool agrees)
{
    if (!agrees)
        disagrees();
}

constexpr void compare(const Real& real, const Model& model)
{
    expect(real.world == model.world);
    for (int index = 0; index < slots; ++index)
    {
        const Held& held = model.slot[index];
        expect((real.slot[index] != nullptr) == held.exists);
        if (!held.exists)
            continue;
        const Ptr& pointer = *real.slot[index];
        expect(static_cast<bool>(pointer) == (held.serial != 0));
        expect((pointer.get() == nullptr) == (held.serial == 0));
        if (pointer.get() != nullptr)
        {
            expect(pointer->serial() == held.serial);
            expect((*pointer).value() == held.value);
            expect(&*pointer == pointer.get());
        }
    }
}

// One sequence, checked after each operation (so each of its beginnings is
// proven too), then every pointer left destroyed: nothing may live after.
constexpr void replay(unsigned long long digits)
{
    const Sequence sequence = decode(digits);
    Real real;
    Model model;
    for (int step = 0; step < sequence.size; ++step)
    {
        real.world.events = model.world.events = 0;
        real.world.released = model.world.released = 0;
        const Operation& operation = operations[sequence.operation[step]];
        real.apply(operation);
        model.apply(operation);
        compare(real, model);
    }
    for (int index = 0; index < slots; ++index)
    {
        real.world.events = 0;
        delete real.slot[index];
        real.slot[index] = nullptr;
    }
    expect(real.world.alive == 0);
}

// The proof is split by the sequences' first operations, so that each part
// is a constant evaluation of its own, within the compilers' step limits.
constexpr int prefixLength = length > 1 ? length - 1 : length;

struct CountPrefixes
{
    int count = 0;
    constexpr void operator()(const Sequence&) { ++count; }
};

constexpr int countPrefixes()
{
    CountPrefixes counter;
    everySequence(Sequence{}, prefixLength, counter);
    return counter.count;
}

constexpr int prefixCount = countPrefixes();

struct CollectPrefixes
{
    Table<unsigned long long, prefixCount> codes{};
    int count = 0;
    constexpr void operator()(const Sequence& sequence) { codes[count++] = code(sequence); }
};

constexpr Table<unsigned long long, prefixCount> collectPrefixes()
{
    CollectPrefixes collector;
    everySequence(Sequence{}, prefixLength, collector);
    return collector.codes;
}

constexpr Table<unsigned long long, prefixCount> prefixes = collectPrefixes();

// Replays each sequence, and notes the kinds of operation it used (a bit
// each), so that a kind no sequence reaches is seen.
struct Replay
{
    unsigned used = 0;
    constexpr void operator()(const Sequence& sequence)
    {
        replay(code(sequence));
        for (int step = 0; step < sequence.size; ++step)
            used |= 1u << static_cast<int>(operations[sequence.operation[step]].kind);
    }
};

constexpr unsigned proveFrom(unsigned long long prefix)
{
    Replay replayer;
    everySequence(decode(prefix), length, replayer);
    return replayer.used;
}

template <int part> constexpr unsigned proven = proveFrom(prefixes[part]);

template <int... part> constexpr unsigned kindsUsed(std::integer_sequence<int, part...>)
{
    const unsigned used[] = {proven<part>...};
    unsigned all = 0;
    for (const unsigned one : used)
        all |= one;
    return all;
}

constexpr unsigned everyKind = (1u << (static_cast<int>(Kind::Destroy) + 1)) - 1;
static_assert(kindsUsed(std::make_integer_sequence<int, prefixCount>{}) == everyKind,
              "every sequence agrees with the model, and every kind of operation is in one");

} // namespace
