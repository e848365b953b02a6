// The floor under the game's idle: a bare window whose three cloud-sized squares drift as the
// game's three clouds do. Each square has its own precise 100 ms timer and moves by its own step
// in twips, drawn at the pixel its left rounds to, so it is repainted only on the ticks that
// change its pixel, as a cloud is; the common way and the three steps are drawn anew at random
// times 3 to 13 s apart. From the same seed it makes the game's own draws in the game's order
// (game/startup.cpp: the three lefts, the wind, the greeting, then the wind on every wind tick),
// so the squares take the very paths the clouds take in a game started from that seed.
#pragma once

#include "seeded_random.h"

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace bench {

class DriftingClouds : public QObject {
    Q_OBJECT

public:
    DriftingClouds(QWidget* playfield, std::uint64_t seed);

    // How many times a square moved to another pixel.
    int moves() const { return moves_; }

private:
    struct Cloud {
        QWidget* square = nullptr;
        int twips = 0;
        int step = 0;
        QTimer mover;
    };

    int draw(int n, int a);
    void newWind();
    void move(Cloud& cloud);

    game::SeededRandom random_;
    std::array<std::unique_ptr<Cloud>, 3> clouds_;
    QTimer wind_;
    int moves_ = 0;
};

} // namespace bench
