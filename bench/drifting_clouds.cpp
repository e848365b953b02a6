#include "drifting_clouds.h"

#include "nahodne_cislo.h"
#include "twips.h"

#include <QPainter>

namespace bench {

namespace {

// A cloud's size and its tops, in twips, as the game's design has them.
constexpr int cloudTwips = 480;
constexpr std::array<int, 3> topTwips{120, 480, 960};

// A white square with nothing under it to paint first.
class Square : public QWidget {
    Q_OBJECT

public:
    explicit Square(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

} // namespace

DriftingClouds::DriftingClouds(QWidget* playfield, std::uint64_t seed)
    : QObject(playfield), random_(seed)
{
    // The game's start-up: each cloud's left, the wind, then the greeting, which is drawn and
    // not used here.
    constexpr std::array<int, 3> leftRanges{5641, 5321, 5001};
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        auto cloud = std::make_unique<Cloud>();
        cloud->twips = draw(leftRanges[i], 0);
        cloud->square = new Square(playfield);
        cloud->square->setGeometry(ui::toPixels(cloud->twips, topTwips[i], cloudTwips, cloudTwips));
        cloud->mover.setTimerType(Qt::PreciseTimer);
        connect(&cloud->mover, &QTimer::timeout, this, [this, c = cloud.get()] { move(*c); });
        clouds_[i] = std::move(cloud);
    }
    wind_.setTimerType(Qt::PreciseTimer);
    wind_.setSingleShot(true);
    connect(&wind_, &QTimer::timeout, this, &DriftingClouds::newWind);
    newWind();
    draw(5, 0);
    for (const auto& cloud : clouds_)
        cloud->mover.start(100);
}

int DriftingClouds::draw(int n, int a) { return game::nahodneCislo(random_, n, a); }

// The game's novyVietor: one way for all three, the three steps, the time to the next wind.
void DriftingClouds::newWind()
{
    const int a = draw(2, 0) == 0 ? 1 : -20;
    for (const auto& cloud : clouds_)
        cloud->step = draw(20, a);
    wind_.start(draw(10001, 3000));
}

void DriftingClouds::move(Cloud& cloud)
{
    cloud.twips += cloud.step;
    const int left = ui::toPixels(cloud.twips);
    if (left != cloud.square->x()) {
        cloud.square->move(left, cloud.square->y());
        ++moves_;
    }
}

} // namespace bench

#include "drifting_clouds.moc"
