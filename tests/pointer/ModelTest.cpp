// Drives several pointers through long random sequences of every operation
// and checks them, after each step, against a plain model of who owns what.
#include "HeapPtr.h"
#include "TrackedTest.h"

#include <cstdint>
#include <random>
#include <sstream>
#include <utility>

namespace
{

// Few slots, so that the two picked in a step coincide about one time in four and the
// self-operations come up often.
const int kSlots = 4;
const int kSteps = 3000;

// What the model knows about one slot: whether a pointer lives there, and
// which object (id and value) it owns, if any.
struct SlotModel
{
    bool exists = false;
    bool owns = false;
    // Id and value count only while owns is true. Steps that empty a slot clear owns alone and
    // leave the old numbers standing.
    int id = -1;
    int value = 0;
};

// Does each operation twice, on the real pointers and in the model, which works out the result by
// itself. The caller runs step() and then mismatch(), so a difference is caught at the step that
// made it.
class ModelDriver
{
public:
    explicit ModelDriver(std::uint32_t seed) : m_random(seed) {}

    ~ModelDriver()
    {
        for (HeapPtr<Tracked>*& slot : m_slots)
            delete slot;
    }

    // The slots are owning raw pointers, so a copied driver would delete them a second time.
    ModelDriver(const ModelDriver&) = delete;
    ModelDriver& operator=(const ModelDriver&) = delete;

    // Performs one random operation and describes it.
    std::string step()
    {
        // All three numbers are drawn whatever the operation, and a skipped step has drawn them
        // too. The sequence depends on the seed alone, so a failing seed and step can be run
        // again.
        const int i = pick(kSlots);
        const int j = pick(kSlots);
        const int value = pick(1000); // for a new object, if the step makes one
        std::ostringstream what;
        switch (pick(11))
        {
        case 0:
            what << "construct " << i << " from a new object";
            replaceSlot(i, new HeapPtr<Tracked>(new Tracked(value)), owning(value));
            break;
        case 1:
            what << "construct " << i << " from null";
            replaceSlot(i, new HeapPtr<Tracked>(nullptr), SlotModel{true, false, -1, 0});
            break;
        case 2:
            if (!m_model[j].exists)
                return "skip";
            what << "copy-construct " << i << " from " << j;
            // Works for i == j too: the new pointer and its model are both made from slot j before
            // replaceSlot deletes the old one.
            replaceSlot(i, new HeapPtr<Tracked>(*m_slots[j]), copyOf(j));
            break;
        case 3:
            if (!m_model[i].exists || !m_model[j].exists)
                return "skip";
            what << "copy-assign " << j << " to " << i;
            {
                // Self-assignment makes no object, so copyOf must not be called for it: it would
                // use up an id, and every later object would seem to have the wrong one.
                const SlotModel after = i == j ? m_model[i] : copyOf(j);
                *m_slots[i] = *m_slots[j];
                m_model[i] = after;
            }
            break;
        case 4:
            if (!m_model[i].exists)
                return "skip";
            what << "assign " << i << " a new object";
            *m_slots[i] = new Tracked(value);
            m_model[i] = owning(value);
            break;
        case 5:
            if (!m_model[i].exists)
                return "skip";
            what << "assign " << i << " null";
            *m_slots[i] = nullptr;
            m_model[i].owns = false;
            break;
        case 6:
            if (!m_model[i].exists)
                return "skip";
            // The model stays as it is: assigning the pointer already held must neither delete the
            // object nor make another.
            what << "assign " << i << " its own pointer";
            *m_slots[i] = m_slots[i]->get();
            break;
        case 7:
            if (!m_model[i].exists)
                return "skip";
            what << "release " << i << " and delete";
            // An empty slot releases null, which delete accepts, so no test of owns is needed.
            delete m_slots[i]->release();
            m_model[i].owns = false;
            break;
        case 8:
            if (!m_model[j].exists)
                return "skip";
            what << "move-construct " << i << " from " << j;
            {
                HeapPtr<Tracked>* const fresh = new HeapPtr<Tracked>(std::move(*m_slots[j]));
                // Saved before owns is cleared. With i == j, slot j is already empty when
                // replaceSlot deletes it, so the object lives on in fresh under the same id.
                const SlotModel moved = m_model[j];
                m_model[j].owns = false;
                replaceSlot(i, fresh, moved);
            }
            break;
        case 9:
            if (!m_model[i].exists || !m_model[j].exists)
                return "skip";
            what << "move-assign " << j << " to " << i;
            *m_slots[i] = std::move(*m_slots[j]);
            // A self-move keeps its object. Without this test the model would mark the slot empty.
            if (i != j)
            {
                m_model[i] = m_model[j];
                m_model[j].owns = false;
            }
            break;
        default:
            what << "destroy " << i;
            // The slot itself goes, unlike an assignment of null, which leaves an empty HeapPtr in
            // place. For a slot that has none this deletes null and changes nothing.
            replaceSlot(i, nullptr, SlotModel());
            break;
        }
        return what.str();
    }

    // Empty when the pointers and the objects agree with the model, and
    // get(), -> and * all reach the same object.
    std::string mismatch() const
    {
        std::ostringstream problem;
        std::set<int> owned;
        for (int s = 0; s < kSlots; ++s)
        {
            const SlotModel& want = m_model[s];
            if (want.exists != (m_slots[s] != nullptr))
                problem << "slot " << s << " existence differs; ";
            if (!want.exists || m_slots[s] == nullptr)
                continue;
            const Tracked* held = m_slots[s]->get();
            if (want.owns != (held != nullptr))
                problem << "slot " << s << (want.owns ? " lost its object; " : " owns too much; ");
            else if (held != nullptr && (held->id() != want.id || held->value() != want.value))
                problem << "slot " << s << " holds object " << held->id() << " (value "
                        << held->value() << "), model says " << want.id << "; ";
            // Tried only on an owning slot, as -> and * require an object.
            if (held != nullptr && m_slots[s]->operator->() != held)
                problem << "slot " << s << ": -> reaches another object; ";
            if (held != nullptr && &**m_slots[s] != held)
                problem << "slot " << s << ": * reaches another object; ";
            // Insertion fails when an earlier slot held the same id, which means two pointers own
            // one object.
            if (held != nullptr && !owned.insert(held->id()).second)
                problem << "object " << held->id() << " is shared; ";
        }
        // Compares the sets, not their sizes, so one leak and one early delete can't cancel out. A
        // leaked id is alive but not owned; one deleted early is owned but not alive.
        if (Tracked::liveIds() != owned)
            problem << Tracked::liveIds().size() << " objects alive, " << owned.size()
                    << " owned (a leak or an early delete); ";
        return problem.str();
    }

private:
    // Gives 0 to n - 1. The remainder is taken unsigned, since a large random number turned into
    // an int first could be negative.
    int pick(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }

    // A slot owning the object the step makes, which takes the next id.
    SlotModel owning(int value) { return SlotModel{true, true, m_nextId++, value}; }

    SlotModel copyOf(int j)
    {
        // An empty source makes an empty copy, and no id is used.
        return m_model[j].owns ? owning(m_model[j].value) : SlotModel{true, false, -1, 0};
    }

    void replaceSlot(int i, HeapPtr<Tracked>* fresh, const SlotModel& model)
    {
        delete m_slots[i];
        m_slots[i] = fresh;
        m_model[i] = model;
    }

    std::mt19937 m_random;
    // Pointers to HeapPtrs, so that a slot can be without one (null) as well as have an empty one.
    // All start null, as the model's exists starts false.
    HeapPtr<Tracked>* m_slots[kSlots] = {};
    SlotModel m_model[kSlots];
    // Must keep step with Tracked's own numbering: one id for each object made or copied, none for
    // a move, a swap of owner or a delete.
    int m_nextId = 0;
};

class HeapPtrModelTest : public TrackedTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(HeapPtrModelTest, RandomOperationsKeepOwnershipExact)
{
    const std::uint32_t seed = GetParam();
    {
        ModelDriver driver(seed);
        for (int step = 0; step < kSteps; ++step)
        {
            const std::string what = driver.step();
            const std::string problem = driver.mismatch();
            ASSERT_EQ(problem, "") << "seed " << seed << ", step " << step << " (" << what << ")";
        }
    }
    // The inner block has destroyed the driver by now, and with it all slots, so an object still
    // alive has lost its owner.
    EXPECT_EQ(Tracked::liveIds(), std::set<int>()) << "seed " << seed << ": leaked at the end";
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeapPtrModelTest, ::testing::Values(1u, 2u, 3u, 42u, 20261220u));

} // namespace
