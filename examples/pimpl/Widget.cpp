/*
 * Each Widget owns a separate Impl through m_impl, so relabelling a copy leaves its source
 * unchanged.
 */
#include "Widget.h"

struct Widget::Impl
{
    explicit Impl(const std::string& text) : label(text) {}

    std::string label;
};

Widget::Widget(const std::string& label) : m_impl(new Impl(label)) {}

Widget::Widget(const Widget& other) : m_impl(other.m_impl) {}

Widget& Widget::operator=(const Widget& other)
{
    // Needs no self-assignment test: HeapPtr's copy assignment returns early for itself.
    m_impl = other.m_impl;
    return *this;
}

Widget::~Widget() {}

const std::string& Widget::label() const
{
    return m_impl->label;
}

void Widget::relabel(const std::string& label)
{
    m_impl->label = label;
}
