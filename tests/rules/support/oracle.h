#pragma once

#include <QString>

// The soaks' own account of the score rules, written from the rules and not from the code under
// test: what a play earns, what the score panel says and when the clock runs. A soak checks the
// game against it after every input.
struct ScoreOracle {
    int points = 0;
    int chain = 1;    // what the next play earns
    int gametime = 0; // seconds counted
    int tensec = 0;   // seconds since the clock last took a point
    bool clockRuns = false;
    bool paused = false;

    // Ranks 1 (two) to 13 (ace) lie on a closed ring: ace is next to king and to two.
    static bool neighbours(int rank, int other) {
        const int apart = (rank - other + 13) % 13;
        return apart == 1 || apart == 12;
    }

    static QString scorePanel(int mode, int points) {
        if (mode == 0)
            return QStringLiteral("$ ") + QString::number(points);
        if (mode == 1)
            return QString::number(points);
        return QString(); // no score: the panel is never written
    }

    void deal(bool saveScore) {
        chain = 1;
        clockRuns = true;
        if (!saveScore) {
            points = 0;
            gametime = 0;
        }
    }

    void draw() {
        points -= 5;
        chain = 1;
    }

    // A card played onto the waste; the peak tops earn 10, 20 and 30 on top.
    void play(bool peakTop, int topsBefore) {
        points += chain;
        ++chain;
        if (peakTop)
            points += 10 * (topsBefore + 1);
    }

    // One second of the timer, delivered only while it runs; standard mode counts nothing.
    void second(int mode) {
        if (!clockRuns || mode == 1)
            return;
        ++gametime;
        if (++tensec == 10) {
            tensec = 0;
            --points;
        }
    }

    void pause(bool on) {
        paused = on;
        clockRuns = !on;
    }
};
