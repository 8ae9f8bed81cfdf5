#ifndef FRED_H
#define FRED_H

// A traced sample class: every construction, copy, destruction and service()
// call prints one line with this object's ID. IDs count 0, 1, 2, ... per
// class in the order objects are made; a copy takes a new ID of its own.
class Fred
{
public:
    Fred();
    Fred(const Fred& other);
    ~Fred();

    void service() const;

private:
    // Assignment would copy the source's ID and leave two objects with one ID.
    Fred& operator=(const Fred&);

    int m_id;
    static int s_nextId;
};

#endif
