#pragma once

// The position of the busy window's bar, 0 to 100, and the percentage it
// last saw. Each step crawls one point while the percentage stays; a new
// percentage first puts the bar at the previous one; at 100 it starts over.
struct ProgressBarModel {
    int position = 0;
    int stored = 0;

    void Step(int percent)
    {
        if (position == 100) {
            position = 0;
            stored = 0;
        }
        if (percent == stored)
            position = position < 100 ? position + 1 : 100;
        else
            position = stored;
        stored = percent;
    }
};
