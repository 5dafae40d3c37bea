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

// The font, pen, brush and text colour of a DC at construction, put back at
// the end of the scope: a painter that selects objects into a DC it was
// given leaves the DC as it found it.
class PaintDcSelection {
public:
    explicit PaintDcSelection(HDC dc)
        : dc_(dc), font_(GetCurrentObject(dc, OBJ_FONT)), pen_(GetCurrentObject(dc, OBJ_PEN)),
          brush_(GetCurrentObject(dc, OBJ_BRUSH)), color_(GetTextColor(dc))
    {
    }
    ~PaintDcSelection()
    {
        SelectObject(dc_, font_);
        SelectObject(dc_, pen_);
        SelectObject(dc_, brush_);
        SetTextColor(dc_, color_);
    }
    PaintDcSelection(const PaintDcSelection &) = delete;
    PaintDcSelection &operator=(const PaintDcSelection &) = delete;

private:
    HDC dc_;
    HGDIOBJ font_, pen_, brush_;
    COLORREF color_;
};

// The whole state of a DC saved at construction (SaveDC) and put back at the
// end of the scope (RestoreDC): for a painter that changes more of the DC
// than its selected objects (modes, clipping, alignment).
class PaintSavedDc {
public:
    explicit PaintSavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~PaintSavedDc()
    {
        if (saved_)
            RestoreDC(dc_, saved_);
    }
    PaintSavedDc(const PaintSavedDc &) = delete;
    PaintSavedDc &operator=(const PaintSavedDc &) = delete;

private:
    HDC dc_;
    int saved_;
};

// One object selected into a DC for a scope; the previous one goes back.
class PaintSelected {
public:
    PaintSelected(HDC dc, HGDIOBJ object) : dc_(dc), old_(object ? SelectObject(dc, object) : nullptr) {}
    ~PaintSelected()
    {
        if (old_)
            SelectObject(dc_, old_);
    }
    PaintSelected(const PaintSelected &) = delete;
    PaintSelected &operator=(const PaintSelected &) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};
