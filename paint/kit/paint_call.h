// One call as the auction painters draw it, in a cell of a DC: what the
// auction grid and the match rooms' auctions hand to paint_call
// (paint/paint_auction.h).
#pragma once

#include <windows.h>

struct CallPaint {
    HDC dc;
    RECT cell;
    int level;   // 0 for pass, double, redouble and the asked call
    int strain;  // 1-4 spades..clubs, 0 or 5 notrump; level 0: 1 pass, 2 double,
                 // 3 redouble; 6 the call being asked ("?")
    int mode;    // 1 a call of the auction, 2 the same in the bold call font
};
