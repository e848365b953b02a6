#include "game_window.h"

#include "about_dialog.h"
#include "caption_label.h"
#include "game_timer.h"
#include "game_window_design.h"
#include "line_widget.h"
#include "notice_box.h"
#include "picture_box.h"
#include "playfield.h"
#include "pictures.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <stdexcept>

namespace ui {

namespace {

using game::Control;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

GameWindow::GameWindow(platform::Registry& registry, platform::ProgramFiles& files)
    : registry_(registry), files_(files)
{
    setObjectName(QStringLiteral("frmBafik"));
    setWindowTitle(QString::fromUtf8(design::caption));
    setWindowIcon(gameIcon());
    // A fixed single border: no maximise box, no resizing. Windows draws a sizing frame around
    // any window that lacks the fixed-size hint, fixed size or not.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    playfield_ = new Playfield(this);
    playfield_->setObjectName(QStringLiteral("playfield"));
    setCentralWidget(playfield_);
    buildLabels(playfield_);
    buildPictures(playfield_);
    buildLines(playfield_);
    applyStackingOrder();
    buildMenus();
    buildTimers();
    // The window takes its size from the fixed client area under the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The About dialog has no owner, so nothing else deletes it when the program ends.
GameWindow::~GameWindow()
{
    delete about_;
}

void GameWindow::setEvents(game::WindowEvents& events)
{
    events_ = &events;
}

void GameWindow::buildLabels(QWidget* playfield)
{
    for (const LabelDesign& row : design::labels()) {
        auto* label = new CaptionLabel(playfield);
        label->setObjectName(QString::fromUtf8(game::name(row.name)));
        label->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        label->setText(QString::fromUtf8(row.caption));
        label->setFont(tahoma(row.fontPixels, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, row.colour);
        label->setPalette(palette);
        label->setAlignment(row.alignment);
        if (row.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        // Text starts just inside the frame, as on a classic Windows label.
        label->setIndent(row.border ? 1 : 0);
        label->setVisible(row.visible);
        connect(label, &CaptionLabel::clicked, this, [this, name = row.name] { clicked(name); });
        if (row.reportsMouseMoves) {
            label->setMouseTracking(true);
            connect(label, &CaptionLabel::mouseMoved, this, [this, name = row.name] { mouseMoved(name); });
        }
        addControl(row.name, label);
        placesInTwips_[row.name] = {row.left, row.top};
    }
}

void GameWindow::buildPictures(QWidget* playfield)
{
    for (const PictureDesign& row : design::pictures()) {
        auto* box = new PictureBox(playfield);
        box->setObjectName(QString::fromUtf8(game::name(row.name)));
        box->setGeometry(toPixels(row.left, row.top, row.width, row.height));
        if (row.picture)
            box->setPicture(picture(QString::fromUtf8(row.picture)));
        box->setVisible(row.visible);
        box->setEnabled(row.enabled);
        box->setAccessibleName(QString::fromUtf8(row.accessibleName));
        connect(box, &PictureBox::clicked, this, [this, name = row.name] { clicked(name); });
        addControl(row.name, box);
        placesInTwips_[row.name] = {row.left, row.top};
    }
}

void GameWindow::buildLines(QWidget* playfield)
{
    for (const LineDesign& row : design::lines()) {
        const QLine line(toPixels(QPoint(row.x1, row.y1)), toPixels(QPoint(row.x2, row.y2)));
        auto* widget = new LineWidget(line, design::lineWidthPixels, design::lineColour, playfield);
        widget->setObjectName(QString::fromUtf8(game::name(row.name)));
        addControl(row.name, widget);
    }
}

// The playfield draws its controls, and repaints them where the window operations change them.
void GameWindow::addControl(Control name, QWidget* control)
{
    control->setUpdatesEnabled(false);
    widgets_[name] = control;
}

void GameWindow::applyStackingOrder()
{
    const auto order = design::stackingOrder();
    // Raising from the bottom up leaves the first of the list on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        widget(*it)->raise();
}

void GameWindow::buildMenus()
{
    std::map<QString, QMenu*> menus;
    const auto isMenu = [](const MenuDesign& candidate) {
        for (const MenuDesign& row : design::menus())
            if (row.parent && QLatin1String(row.parent) == QLatin1String(candidate.name))
                return true;
        return false;
    };
    for (const MenuDesign& row : design::menus()) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QMenu* parent = row.parent ? menus.at(QString::fromUtf8(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (isMenu(row)) {
            QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menus[name] = menu;
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            if (row.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        }
        action->setObjectName(name);
        action->setEnabled(row.enabled);
        if (row.control) {
            actions_[*row.control] = action;
            connect(action, &QAction::triggered, this, [this, name = *row.control] { clicked(name); });
        }
    }
    // The menus have no letters of their own: F10 opens the first, as Windows and the Linux
    // desktops teach, besides a lone Alt.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            &GameWindow::openFirstMenu);
}

void GameWindow::buildTimers()
{
    for (const TimerDesign& row : design::timers()) {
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
        if (events_ && reachable(control))
            events_->click(control);
    });
}

void GameWindow::mouseMoved(Control control)
{
    input_.offer([this, control] {
        if (events_ && reachable(control))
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
void GameWindow::openFirstMenu()
{
    menuBar()->setActiveAction(menuBar()->actions().constFirst());
}

namespace {

// An item is out of reach while the submenu that holds it is locked.
bool reachable(const QAction* item)
{
    if (!item->isEnabled())
        return false;
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && !reachable(menu->menuAction()))
            return false;
    return true;
}

} // namespace

bool GameWindow::reachable(Control control) const
{
    if (const QAction* item = action(control))
        return ui::reachable(item);
    const QWidget* shown = widget(control);
    return !shown->isHidden() && shown->isEnabled();
}

QWidget* GameWindow::widget(Control control) const
{
    const auto found = widgets_.find(control);
    if (found == widgets_.end())
        throw std::logic_error(std::string("no such control on the game window: ")
                               + game::name(control));
    return found->second;
}

QLabel* GameWindow::label(Control control) const
{
    auto* label = qobject_cast<QLabel*>(widget(control));
    if (!label)
        throw std::logic_error(std::string("not a label: ") + game::name(control));
    return label;
}

PictureBox* GameWindow::pictureBox(Control control) const
{
    auto* box = qobject_cast<PictureBox*>(widget(control));
    if (!box)
        throw std::logic_error(std::string("not a picture control: ") + game::name(control));
    return box;
}

QAction* GameWindow::action(Control control) const
{
    const auto found = actions_.find(control);
    return found == actions_.end() ? nullptr : found->second;
}

GameTimer* GameWindow::gameTimer(game::Timer timer) const
{
    return timers_.at(timer);
}

void GameWindow::setCaption(Control control, const std::string& caption)
{
    if (QAction* item = action(control)) {
        item->setText(text(caption));
        return;
    }
    QLabel* changed = label(control);
    if (changed->text() != text(caption)) {
        changed->setText(text(caption));
        playfield_->repaintAround(changed->geometry());
    }
}

void GameWindow::setToolTip(Control control, const std::string& tip)
{
    widget(control)->setToolTip(text(tip));
}

void GameWindow::setVisible(Control control, bool visible)
{
    QWidget* shown = widget(control);
    if (shown->isHidden() == visible) {
        shown->setVisible(visible);
        playfield_->repaintAround(shown->geometry());
    }
}

// The last value set, also while the window itself is not on the screen.
bool GameWindow::isVisible(Control control) const
{
    return !widget(control)->isHidden();
}

void GameWindow::setEnabled(Control control, bool enabled)
{
    if (QAction* item = action(control))
        item->setEnabled(enabled);
    else
        widget(control)->setEnabled(enabled);
}

bool GameWindow::isEnabled(Control control) const
{
    if (QAction* item = action(control))
        return item->isEnabled();
    return widget(control)->isEnabled();
}

void GameWindow::setLeft(Control control, int twips)
{
    moveTo(control, {twips, placesInTwips_.at(control).y()});
}

void GameWindow::setTop(Control control, int twips)
{
    moveTo(control, {placesInTwips_.at(control).x(), twips});
}

int GameWindow::left(Control control) const
{
    return placesInTwips_.at(control).x();
}

void GameWindow::moveTo(Control control, QPoint twips)
{
    placesInTwips_.at(control) = twips;
    QWidget* moved = widget(control);
    const QRect before = moved->geometry();
    moved->move(toPixels(twips));
    if (moved->geometry() != before) {
        playfield_->repaintAround(before);
        playfield_->repaintAround(moved->geometry());
    }
}

void GameWindow::copyPicture(Control from, Control to)
{
    PictureBox* box = pictureBox(to);
    box->setPicture(pictureBox(from)->picture());
    playfield_->repaintAround(box->geometry());
}

void GameWindow::setTimerEnabled(game::Timer timer, bool enabled)
{
    gameTimer(timer)->setEnabled(enabled);
}

bool GameWindow::isTimerEnabled(game::Timer timer) const
{
    return gameTimer(timer)->isEnabled();
}

void GameWindow::setTimerInterval(game::Timer timer, int milliseconds)
{
    gameTimer(timer)->setInterval(milliseconds);
}

game::NoticeButton GameWindow::showNotice(const game::Notice& notice)
{
    InputGate::WaitingNotice waiting(input_);
    return ui::showNotice(this, notice, [&waiting] { waiting.answered(); });
}

void GameWindow::refuseClose()
{
    closeRefused_ = true;
}

// Unlike quit(), exit() sends no close events, so no window asks its question again; the
// windows are then destroyed with the program.
void GameWindow::endProgram()
{
    QCoreApplication::exit(0);
}

void GameWindow::showAbout()
{
    if (!about_) {
        about_ = new AboutDialog(registry_, files_);
        about_->show();
    }
    about_->raise();
    about_->activateWindow();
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
