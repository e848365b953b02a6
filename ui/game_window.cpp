#include "game_window.h"

#include "caption_label.h"
#include "game_timer.h"
#include "line_widget.h"
#include "look_on_qt.h"
#include "menus.h"
#include "picture.h"
#include "picture_box.h"
#include "pictures.h"
#include "playfield.h"
#include "twips.h"

#include "window_design.h"
#include "window_look.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

namespace ui {

using game::Control;
namespace look = game::look;

GameWindow::GameWindow()
{
    setObjectName(QStringLiteral("frmBafik"));
    setWindowTitle(QString::fromUtf8(game::design::caption));
    setWindowIcon(gameIcon());
    // A fixed single border: no maximise box, no resizing. Windows draws a sizing frame around
    // any window that lacks the fixed-size hint, fixed size or not.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    playfield_ = new Playfield(
        {.size = QSize(toPixels(game::design::clientWidth), toPixels(game::design::clientHeight)),
         .background = QString::fromUtf8(look::background),
         .cursor = QString::fromUtf8(look::cursor)},
        this);
    playfield_->setObjectName(QStringLiteral("playfield"));
    setCentralWidget(playfield_);
    buildLabels();
    buildPictures();
    buildLines();
    applyStackingOrder();
    buildMenus();
    buildTimers();
    // The window takes its size from the fixed client area under the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void GameWindow::setEvents(game::WindowEvents& events) { events_ = &events; }

void GameWindow::buildLabels()
{
    for (const game::LabelDesign& row : game::design::labels()) {
        const game::LabelLook& look = look::label(row.name);
        auto* label = new CaptionLabel(playfield_);
        label->setObjectName(QString::fromUtf8(game::name(row.name)));
        label->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        label->setText(QString::fromUtf8(row.caption));
        label->setFont(tahoma(look.fontPixels, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, qtColour(look.colour));
        label->setPalette(palette);
        label->setAlignment(qtAlignment(look.alignment));
        if (look.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        // Text starts just inside the frame, as on a classic Windows label.
        label->setIndent(look.border ? 1 : 0);
        label->setVisible(row.visible);
        connect(label, &CaptionLabel::clicked, this, [this, name = row.name] { clicked(name); });
        if (look.reportsMouseMoves) {
            label->setMouseTracking(true);
            connect(label, &CaptionLabel::mouseMoved, this,
                    [this, name = row.name] { mouseMoved(name); });
        }
        addControl(row.name, label);
    }
}

void GameWindow::buildPictures()
{
    for (const game::PictureDesign& row : game::design::pictures()) {
        const game::PictureLook& look = look::picture(row.name);
        auto* box = new PictureBox(playfield_);
        box->setObjectName(QString::fromUtf8(game::name(row.name)));
        box->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        if (look.picture)
            box->setPicture(Picture(QString::fromUtf8(look.picture)));
        box->setVisible(row.visible);
        box->setEnabled(row.enabled);
        box->setAccessibleName(QString::fromUtf8(look.accessibleName));
        connect(box, &PictureBox::clicked, this, [this, name = row.name] { clicked(name); });
        addControl(row.name, box);
    }
}

void GameWindow::buildLines()
{
    for (const game::LineDesign& row : game::design::lines()) {
        const QLine line(toPixels(QPoint(row.x1, row.y1)), toPixels(QPoint(row.x2, row.y2)));
        auto* widget =
            new LineWidget(line, look::lineWidthPixels, qtColour(look::lineColour), playfield_);
        widget->setObjectName(QString::fromUtf8(game::name(row.name)));
        addControl(row.name, widget);
    }
}

// The playfield draws its controls, and repaints them where the window operations change them.
void GameWindow::addControl(Control name, QWidget* control)
{
    control->setUpdatesEnabled(false);
    controls_[name] = control;
}

void GameWindow::applyStackingOrder()
{
    const auto order = game::design::stackingOrder();
    // Raising from the bottom up leaves the first of the list on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        control(*it).raise();
}

void GameWindow::buildMenus()
{
    menuItems_ = ui::buildMenus(*menuBar());
    for (const auto& [name, item] : menuItems_)
        connect(item, &QAction::triggered, this, [this, name = name] { clicked(name); });
    // The menus have no letters of their own: F10 opens the first, as Windows and the Linux
    // desktops teach, besides a lone Alt.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &GameWindow::openFirstMenu);
}

void GameWindow::buildTimers()
{
    for (const game::TimerDesign& row : game::design::timers()) {
        auto* timer = new GameTimer(row.interval, row.enabled, this);
        timer->setObjectName(QString::fromUtf8(game::name(row.name)));
        connect(timer, &GameTimer::tick, this, [this, name = row.name] { ticked(name); });
        timers_[row.name] = timer;
    }
}

// Checked when the input runs: input kept back behind a notice may find its control out of reach.
void GameWindow::clicked(Control control)
{
    input_.offer([this, control] {
        if (events_ && game::reachable(*this, control))
            events_->click(control);
    });
}

void GameWindow::mouseMoved(Control control)
{
    input_.offer([this, control] {
        if (events_ && game::reachable(*this, control))
            events_->mouseMove(control);
    });
}

void GameWindow::ticked(game::Timer timer)
{
    input_.run([this, timer] {
        if (events_)
            events_->timer(timer);
    });
}

// What a lone Alt does, and then the first menu opens.
void GameWindow::openFirstMenu() { menuBar()->setActiveAction(menuBar()->actions().constFirst()); }

namespace {

template <typename Wanted, typename Found>
Wanted& found(Found* control, const char* kind, const char* name)
{
    auto* wanted = qobject_cast<Wanted*>(control);
    if (!wanted)
        qFatal("the game window has no %s %s", kind, name);
    return *wanted;
}

} // namespace

bool GameWindow::isVisible(Control control) const { return !this->control(control).isHidden(); }

bool GameWindow::isEnabled(Control control) const
{
    if (const QAction* item = menuItem(control))
        return item->isEnabled();
    return this->control(control).isEnabled();
}

QWidget& GameWindow::control(Control name) const
{
    const auto it = controls_.find(name);
    return found<QWidget>(it == controls_.end() ? nullptr : it->second, "control",
                          game::name(name));
}

CaptionLabel& GameWindow::label(Control name) const
{
    return found<CaptionLabel>(&control(name), "label", game::name(name));
}

PictureBox& GameWindow::pictureBox(Control name) const
{
    return found<PictureBox>(&control(name), "picture control", game::name(name));
}

QAction* GameWindow::menuItem(Control name) const
{
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

GameTimer& GameWindow::timer(game::Timer name) const
{
    const auto it = timers_.find(name);
    return found<GameTimer>(it == timers_.end() ? nullptr : it->second, "timer", game::name(name));
}

// At a fractional scale Qt asks the window manager for sizes in steps of the scale rounded (two
// pixels at 1.75), which an odd height between equal minimum and maximum does not fit: the window
// would come out a pixel short. Counted from a base of the fixed size itself, it fits.
void GameWindow::showEvent(QShowEvent* event)
{
    setBaseSize(minimumSize());
    QMainWindow::showEvent(event);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // A request that comes while a handler waits on a notice asks nothing and is refused.
    if (input_.isBusy()) {
        event->ignore();
        return;
    }
    closeRefused_ = false;
    input_.run([this] {
        if (events_)
            events_->unload();
    });
    if (closeRefused_) {
        event->ignore();
        return;
    }
    // A closed window is only hidden: its timers would go on playing behind an open About.
    for (auto& [name, timer] : timers_)
        timer->setEnabled(false);
    event->accept();
}

} // namespace ui
