#pragma once

// How each top corner of a card control is rounded by the repaint of all corners: in the table
// colour where no card of the row above lies beneath it, in the colours of the card back where
// it overlaps a card of the row above.
enum class CornerPaint { Table, Back };

struct TopCorners {
    CornerPaint left;
    CornerPaint right;
};

// The plan for control 1..52 by the slot it was dealt to, wherever it lies now.
TopCorners topCornersOf(int control);
