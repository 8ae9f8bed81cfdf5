#ifndef WILSON_H
#define WILSON_H

// A traced sample class: every construction, copy, destruction and service()
// call prints one line with this object's ID. IDs count 0, 1, 2, ... per
// class in the order objects are made; a copy takes a new ID of its own.
class Wilson
{
public:
    Wilson();
    Wilson(const Wilson& other);
    ~Wilson();

    void service() const;

private:
    // Assignment would copy the source's ID and leave two objects with one ID.
    Wilson& operator=(const Wilson&);

    int m_id;
    static int s_nextId;
};

#endif
