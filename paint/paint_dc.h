// The painters' memory DC: made like a given DC, holding one selection at a
// time; the DC's first object goes back before the DC is deleted, so a
// bitmap selected here can be deleted once the DC is out of scope.
#pragma once

#include <windows.h>

class PaintMemoryDc {
public:
    explicit PaintMemoryDc(HDC like, HGDIOBJ object = nullptr) : dc_(CreateCompatibleDC(like))
    {
        if (object)
            select(object);
    }
    ~PaintMemoryDc()
    {
        if (dc_ && first_)
            SelectObject(dc_, first_);
        if (dc_)
            DeleteDC(dc_);
    }
    PaintMemoryDc(const PaintMemoryDc &) = delete;
    PaintMemoryDc &operator=(const PaintMemoryDc &) = delete;
    HDC get() const { return dc_; }
    void select(HGDIOBJ object)
    {
        if (!dc_)
            return;
        HGDIOBJ old = SelectObject(dc_, object);
        if (!first_)
            first_ = old;
    }

private:
    HDC dc_;
    HGDIOBJ first_ = nullptr;
};
