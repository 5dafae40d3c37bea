// The records' doubly linked lists (prev and next members): an element
// appended after last, or taken out of first..last (its own links are left
// as they were).
#pragma once

template <class T> void list_append(T *&first, T *&last, T *e)
{
    e->prev = last;
    if (last)
        last->next = e;
    else
        first = e;
    last = e;
}

template <class T> void list_unlink(T *&first, T *&last, T *e)
{
    if (e->prev)
        e->prev->next = e->next;
    else
        first = e->next;
    if (e->next)
        e->next->prev = e->prev;
    else
        last = e->prev;
}
