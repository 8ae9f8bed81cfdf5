#ifndef WIDGET_H
#define WIDGET_H

#include "HeapPtr.h"

#include <string>

// The pimpl idiom: what a Widget holds is defined in Widget.cpp alone, so
// changing it rebuilds one file. HeapPtr makes the copies deep. The
// constructors (which destroy the Impl if they throw) and every member that
// copies, assigns or destroys it are defined in Widget.cpp, where Impl is
// complete; elsewhere HeapPtr refuses to compile that code.
class Widget
{
public:
    explicit Widget(const std::string& label);
    Widget(const Widget& other);
    Widget& operator=(const Widget& other);
    ~Widget();

    const std::string& label() const;
    void relabel(const std::string& label);

private:
    struct Impl;
    HeapPtr<Impl> m_impl;
};

#endif
